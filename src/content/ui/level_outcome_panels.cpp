/*
 * Builds the cards that cover the fight when it is paused, lost or won, and the prompts and
 * notices that can follow. Each builder makes a card on the canvas, gives its buttons the name of
 * an operation for the object that carries the IngameGui, and stores the panel's pointer in that
 * IngameGui. The text labels whose figures change go into its fields the same way. Nothing built
 * here decides when a card is shown. The work is split in two halves, pause and fail first,
 * results second, which can be built together or apart.
 */
#include "content/ui/level_outcome_panels.h"

#include "ads/reward_video_interface.h"
#include "combat/hud/controls_help.h"
#include "content/ui/house_ads_ui.h"
#include "content/ui/options/options_screen.h"
#include "content/ui/panel_kit.h"
#include "level/ingame_gui.h"
#include "options/options_menu.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::World;

// Two kWide buttons side by side sit at x = -130 and 130, so 240 wide leaves 20 units between
// them; the kSmall pairs at -120 and 120 are 50 apart.
constexpr Vec2 kWide{240, 76};
constexpr Vec2 kSmall{190, 70};

// The two levels of one card: `panel` is the dimming overlay, which takes the keys and is what
// IngameGui gets, and `at` is the box inside it, which takes the contents and the entrance
// movement. It owns neither.
struct Card {
    GameObject* panel = nullptr;
    Transform* at = nullptr;
};

// The title's centre lies 56 units under the box's top edge, counted from the box's centre: a 520
// high card puts it at 260 - 56 = 204, and a 340 high one at 114.
Card titled_card(World& world, Transform& canvas, const char* name, const char* title, Vec2 size,
                 Color title_color = panel::kGold, float dim = 0.6f) {
    GameObject& overlay = panel::overlay(world, canvas, name, dim);
    engine::RectTransform& box = panel::card(world, overlay.transform(), size);
    panel::caption(world, box.transform(), title, {0, size.y / 2 - 56}, {size.x - 40, 70}, 50,
                   title_color)
        .bold = true;
    return {&overlay, &box.transform()};
}

// A row of the result: what it is, and its figure (the label returned).
engine::Text& figure_row(World& world, Transform& at, const char* what, float y,
                         engine::IconGlyph glyph, Color tint) {
    // Across the row the icon covers -220 to -180, the name -170 to 90 and the figure 80 to 260.
    // The last two boxes overlap by 10 units, but the name is aligned left and the figure right,
    // so short texts stay apart.
    panel::icon(world, at, glyph, {-200, y}, 40, tint);
    engine::create_label(world, at, what, {0.5f, 0.5f}, {-40, y}, {260, 44}, 28,
                         engine::TextAnchor::MiddleLeft);
    engine::Text& value = engine::create_label(world, at, "0", {0.5f, 0.5f}, {170, y}, {180, 44},
                                               32, engine::TextAnchor::MiddleRight);
    value.bold = true;
    return value;
}

void build_success(World& world, Transform& canvas, kravok::IngameGui& gui, GameObject& to) {
    Card c = titled_card(world, canvas, "level_success_panel", "LEVEL COMPLETE", {720, 520});
    gui.game_end_total_coins =
        &figure_row(world, *c.at, "Coins", 110, engine::IconGlyph::Coin, panel::kGold);
    gui.game_end_total_time =
        &figure_row(world, *c.at, "Time", 50, engine::IconGlyph::Play, Color::white());
    gui.game_end_enemies_killed =
        &figure_row(world, *c.at, "Enemies", -10, engine::IconGlyph::Star, Color::white());
    // NEXT and DOUBLE COINS share a row: 260 wide at -140 and 140, they leave 20 units between
    // them.
    Button& next = panel::button(world, *c.at, "NEXT", {-140, -100}, {260, 84}, panel::kGo, to,
                                 "next_btn_pressed", 34);
    // Shown only while a rewarded video is ready; a video watched to the
    // end pays the level's coins again.
    Button& twice = engine::create_button(world, *c.at, "DOUBLE COINS", {0.5f, 0.5f}, {140, -100},
                                          {260, 84}, panel::kGold.with_alpha(1) * 0.8f, 28);
    auto& video = twice.game_object().add_component<kravok::reward_video_interface>();
    video.is_double_coins = true;
    // The click holds a Ref and looks the component up when pressed, so it does nothing if the Ref
    // no longer yields one.
    twice.add_on_click([v = engine::Ref<kravok::reward_video_interface>(&video)] {
        if (kravok::reward_video_interface* r = v.get()) r->double_coins_pressed();
    });
    panel::centre_while_alone(next, twice.game_object());
    panel::button(world, *c.at, "RESTART", {-130, -200}, kWide, panel::kWarm, to,
                  "restart_btn_pressed");
    panel::button(world, *c.at, "HOME", {130, -200}, kWide, panel::kCalm, to, "home_btn_pressed");
    // NEXT takes the focus. With null for the back button, the card is left only through one of
    // its own buttons.
    panel::keys(*c.panel, &next, nullptr);
    panel::pop_in(world, c.at->game_object());
    gui.level_success_panel = c.panel;
}

// RESTART and HOME send the same operations here as on the success and pause cards, so a change to
// how either is handled affects all three.
void build_fail(World& world, Transform& canvas, kravok::IngameGui& gui, GameObject& to) {
    Card c = titled_card(world, canvas, "level_fail_panel", "KNOCKED OUT", {640, 420},
                         Color::hex(0xef5350), 0.7f);
    panel::caption(world, *c.at, "The street got the better of you this time.", {0, 55}, {580, 50},
                   26);
    Button& again = panel::button(world, *c.at, "RESTART", {0, -35}, {300, 84}, panel::kGo, to,
                                  "restart_btn_pressed", 34);
    panel::button(world, *c.at, "HOME", {0, -150}, kWide, panel::kCalm, to, "home_btn_pressed");
    panel::keys(*c.panel, &again, nullptr);
    panel::pop_in(world, c.at->game_object());
    gui.level_fail_panel = c.panel;
}

void build_pause_and_help(World& world, Transform& canvas, kravok::IngameGui& gui, GameObject& to) {
    Card pause = titled_card(world, canvas, "pause_panel", "PAUSED", {560, 600}, Color::white());
    Button& resume = panel::button(world, *pause.at, "RESUME", {0, 130}, {320, 84}, panel::kGo, to,
                                   "resume_pressed", 34);
    panel::button(world, *pause.at, "HELP", {0, 35}, kWide, panel::kCalm, to, "open_help_panel");
    // Made without an operation name, because its click opens the options menu directly. That menu
    // is built further down, so the click is attached there.
    Button& options_button = engine::create_button(world, *pause.at, "OPTIONS", {0.5f, 0.5f},
                                                   {0, -55}, kWide, panel::kCalm, 28);
    panel::button(world, *pause.at, "RESTART", {0, -145}, kWide, panel::kWarm, to,
                  "restart_btn_pressed");
    panel::button(world, *pause.at, "HOME", {0, -235}, kWide, panel::kStop, to, "home_btn_pressed");
    // RESUME is both the first focus and the back button, so going back continues the fight.
    panel::keys(*pause.panel, &resume, &resume);
    panel::slide_in(world, pause.at->game_object(), {0, 600});
    gui.pause_panel = pause.panel;

    Card help =
        titled_card(world, canvas, "help_panel", "CONTROLS", {900, 560}, Color::white(), 0.75f);
    // The keys and buttons in use, as the options screen has bound them.
    panel::caption(world, *help.at, "", {0, 20}, {860, 320}, 25)
        .game_object()
        .add_component<kravok::controls_help>()
        .page = true;
    // BACK sends "resume_help", not RESUME's "resume_pressed": closing the help is a separate
    // operation from resuming the fight.
    Button& back =
        panel::button(world, *help.at, "BACK", {0, -215}, kWide, panel::kGo, to, "resume_help");
    panel::keys(*help.panel, &back, &back);
    panel::pop_in(world, help.at->game_object(), 0.8f);
    gui.help_panel = help.panel;

    // Over the pause card, its BACK leads back to it; the fight stays frozen.
    kravok::options_menu& options = build_options_screen(world, canvas);
    options_button.add_on_click([o = engine::Ref<kravok::options_menu>(&options)] {
        if (kravok::options_menu* m = o.get()) m->open();
    });
}

void build_prompts(World& world, Transform& canvas, kravok::IngameGui& gui, GameObject& to) {
    Card ask = titled_card(world, canvas, "want_to_rate", "ENJOYING KRAVOK?", {640, 340});
    panel::caption(world, *ask.at, "Would you tell others what you think of it?", {0, 30},
                   {580, 50}, 26);
    Button& yes = engine::create_button(world, *ask.at, "YES", {0.5f, 0.5f}, {-120, -80}, kSmall,
                                        panel::kGo, 30);
    Button& no = engine::create_button(world, *ask.at, "NO", {0.5f, 0.5f}, {120, -80}, kSmall,
                                       panel::kStop, 30);
    // Both answers travel as one operation with a number, 1 for yes and 0 for no, which is why
    // these buttons are not made by panel::button. The lambda is copied into each click and
    // carries its own Ref, so it outlives this function.
    auto answer = [to = engine::Ref<GameObject>(&to)](int temp) {
        if (GameObject* o = to.get())
            o->send_message("yes_or_no", temp, engine::Receiver::Required);
    };
    yes.add_on_click([answer] { answer(1); });
    no.add_on_click([answer] { answer(0); });
    panel::keys(*ask.panel, &yes, &no);
    panel::pop_in(world, ask.at->game_object());
    gui.want_to_rate = ask.panel;

    Card rate = titled_card(world, canvas, "rate_us_panel", "RATE US", {640, 340});
    panel::caption(world, *rate.at, "Five stars keep the street fights coming.", {0, 30}, {580, 50},
                   26);
    Button& go_rate = panel::button(world, *rate.at, "RATE", {-120, -80}, kSmall, panel::kGo, to,
                                    "rate_us_pressed");
    Button& later = panel::button(world, *rate.at, "LATER", {120, -80}, kSmall, panel::kCalm, to,
                                  "rate_us_clossed");
    panel::keys(*rate.panel, &go_rate, &later);
    panel::pop_in(world, rate.at->game_object());
    gui.rate_us_panel = rate.panel;

    Card share = titled_card(world, canvas, "share_us_panel", "SHARE", {640, 340});
    panel::caption(world, *share.at, "Share Kravok with a friend and get 100 coins.", {0, 30},
                   {580, 50}, 26);
    Button& go_share =
        panel::button(world, *share.at, "SHARE", {-120, -80}, kSmall, panel::kGo, to, "share_game");
    Button& close = panel::button(world, *share.at, "CLOSE", {120, -80}, kSmall, panel::kCalm, to,
                                  "share_close_btn");
    panel::keys(*share.panel, &go_share, &close);
    panel::pop_in(world, share.at->game_object());
    gui.share_us_panel = share.panel;
}

// A notice that fades in over the result: a line and OK.
GameObject& notice(World& world, Transform& canvas, const char* name, const char* title,
                   GameObject& to, const char* ok_operation, engine::Text** figure) {
    Card c = titled_card(world, canvas, name, title, {560, 300}, panel::kGold, 0.5f);
    engine::Text& line = panel::caption(world, *c.at, "", {0, 10}, {500, 60}, 44, panel::kGold);
    line.bold = true;
    // Written before the function returns, so the caller can use the label straight away; null
    // means the caller has no need of it.
    if (figure) *figure = &line;
    Button& ok = panel::button(world, *c.at, "OK", {0, -90}, kSmall, panel::kGo, to, ok_operation);
    panel::keys(*c.panel, &ok, &ok);
    // The fade works on the overlay's own Image, which must therefore exist: the result is
    // dereferenced unchecked.
    panel::fade_in(world, *c.panel->get_component<engine::Image>());
    return *c.panel;
}

}  // namespace

// Run once per IngameGui: a second run would build another set of cards and overwrite the pointers
// to the first.
void build_level_outcome_panels(World& world, Transform& canvas, kravok::IngameGui& gui) {
    build_level_pause_and_fail_panels(world, canvas, gui);
    build_level_result_panels(world, canvas, gui);
}

void build_level_pause_and_fail_panels(World& world, Transform& canvas, kravok::IngameGui& gui) {
    GameObject& to = gui.game_object();
    build_pause_and_help(world, canvas, gui, to);
    build_fail(world, canvas, gui, to);
}

// Reads nothing the pause half stores, so it can be built later. It belongs after that half, as
// the advertisement panel has to lie over the pause card's dimming.
void build_level_result_panels(World& world, Transform& canvas, kravok::IngameGui& gui) {
    GameObject& to = gui.game_object();
    build_success(world, canvas, gui, to);

    // The advertisement panel, beside the pause and result cards and over
    // their dimming: the house ads' game tile.
    engine::RectTransform& adv = engine::create_ui_element(world, "adv_panel", canvas);
    // Hung from the middle of the right edge, it covers 270 to 30 units in from it. On a canvas
    // 1280 wide it starts at 1010, just clear of the 720 wide success card, which ends at 1000.
    adv.place({1, 0.5f}, {-150, 0}, {240, 300});
    build_native_icon_tile(world, adv.transform(), {0.5f, 0.5f}, {0, 0});
    adv.game_object().set_active(false);
    gui.adv_panel = &adv.game_object();

    build_prompts(world, canvas, gui, to);

    // This line stays empty here; its label goes to IngameGui, since the doubled sum is known only
    // after play.
    engine::Text* doubled = nullptr;
    gui.doubled_panel = &notice(world, canvas, "doubled_panel", "COINS DOUBLED", to,
                                "ok_pressed_doubled", &doubled);
    gui.double_coins_text = doubled;
    engine::Text* bonus = nullptr;
    gui.share_added_coins = &notice(world, canvas, "share_added_coins", "THANKS FOR SHARING", to,
                                    "ok_pressed_share_added_coins", &bonus);
    // A fixed text, so its label is not kept. The 100 also stands in the share prompt's caption,
    // and the two must change together.
    if (bonus) bonus->set_text("+100 coins");
}

}  // namespace content
