#pragma once
// store1: the store screen, drawn straight onto the screen by the
// immediate-mode GUI while `is_store_selected` is set: the coin balance,
// three medic-pack deals and three air-strike deals, play and back, and a
// "not enough coins" prompt that blocks every deal until its OK. Every
// rectangle is given in a 1280 x 720 reference (the menus' canvas units),
// drawn as large as the window holds it with its shape kept, centred; the
// backdrop and the prompt's dimming reach the window's edges.
//
// The first time a store1 is drawn it freezes time (time scale 0); play and
// back set it to 1 again, and later openings of the same store1 do not
// freeze it again. Inside a level (`is_game_play`) there is no play button,
// and the components of its object hear "refresh_values" after every
// change; play sends them "start_play".
//
// Beside the balance stands a coin; each row of deals says how many of its
// item the player has, and a purchase is told for a moment in words
// ("+3 MEDIC PACKS") while the count and the balance change.
//
// The store is opened with open_store(), the keys' focus on the first deal
// of the shelf asked for (the air strikes when the player ran out of them
// in a fight). A purchase spends from the balance
// stored now, so coins earned or spent elsewhere while the store was
// closed are never lost to an older figure; the new balance and the new
// count are stored together (see purchase.h).

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/picture.h"
#include "platform/render/rect.h"
#include "platform/ui/gui.h"

namespace kravok {

class store1 : public engine::Component {
  public:
    static constexpr int kDeals = 3;
    enum class Shelf { MedicPacks, AirStrikes };

    float native_width = 1280;
    float native_height = 720;
    // The screen has frozen time once already.
    bool called = false;
    int total_coins = 0;
    bool show_not_enough_propmt = false;
    int total_medi_pack = 0;
    int total_air_strike_pack = 0;
    int armour_type_euiped = -1;
    // The balance label's style, the price labels' style, and the style of
    // the count each deal gives ("x3"), drawn over the deal's button too.
    engine::GuiStyle balance_style;
    engine::GuiStyle price_style;
    engine::GuiStyle deal_style;
    bool is_store_selected = false;
    bool is_game_play = false;

    // Over the whole window.
    std::shared_ptr<const engine::Picture> store_bg;
    // Words drawn over the background (the title, the rows' names).
    struct Caption {
        engine::Rect rect;
        std::string text;
    };
    std::vector<Caption> captions;
    engine::GuiStyle caption_style;
    engine::Rect total_coins_labelR;
    std::shared_ptr<const engine::Picture> balance_icon;
    engine::Rect balance_iconR;
    // How many medic packs and air strikes the player has, by their rows.
    std::string owned_prefix = "YOU HAVE ";
    engine::Rect medi_ownedR;
    engine::Rect air_strike_ownedR;
    engine::GuiStyle owned_style;
    // What a purchase brought, told for a moment (real seconds: the store
    // freezes the game's clock).
    std::string medic_noun = "MEDIC PACK";
    std::string air_strike_noun = "AIR STRIKE";
    engine::Rect bought_noticeR;
    engine::GuiStyle bought_notice_style;
    double bought_notice_seconds = 1.5;
    engine::GuiStyle play_btn;
    engine::Rect play_btnR;
    std::array<engine::GuiStyle, kDeals> medi_pack_screen_btn;
    std::array<engine::Rect, kDeals> medi_pack_screen_btnR;
    std::array<int, kDeals> medi_prices{500, 800, 1000};
    std::array<int, kDeals> medi_pack_deal{1, 3, 5};
    std::array<engine::GuiStyle, kDeals> air_strike_screen_btn;
    std::array<engine::Rect, kDeals> air_strike_screen_btnR;
    std::array<int, kDeals> air_strike_prices{500, 800, 1000};
    std::array<int, kDeals> air_strike_pack_deal{1, 3, 5};
    engine::GuiStyle back_btn;
    engine::Rect back_btnR;
    // The prompt's dimming, over the whole window.
    std::shared_ptr<const engine::Picture> not_coin_main_bg;
    std::shared_ptr<const engine::Picture> not_coin_bg;
    engine::Rect not_coin_bgR;
    engine::GuiStyle ok_btn;
    engine::Rect ok_btnR;
    // What the prompt says, over its box: a title, a line under it, and
    // the caption of its OK.
    std::string prompt_text;  // the screen's look sets the words
    engine::Rect prompt_textR;
    engine::GuiStyle prompt_style;
    std::string prompt_hint;
    engine::Rect prompt_hintR;
    engine::GuiStyle prompt_hint_style;
    std::string ok_caption;

    void awake() override;
    void start() override;
    void on_gui() override;

    void set_player_prefs();
    void get_count_of_items();
    // Shows the screen with the stored balance and counts.
    void open_store(Shelf first = Shelf::MedicPacks);
    void buy_medic_pack(int medic_count, int current_price);
    void buy_air_strike_pack(int air_strike_count, int current_price);
    // The purchase notice shown now ("" when none).
    std::string_view bought_notice() const;

  private:
    void close();
    void draw_deals(bool pressable);
    void draw_prompt(engine::Gui& gui);
    void tell_bought(int count, const std::string& noun);

    Shelf first_shelf_ = Shelf::MedicPacks;
    std::string bought_notice_;
    double bought_notice_until_ = -1;
};

}  // namespace kravok
