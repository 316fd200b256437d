/*
 * Fills a store1 with what it needs to draw itself: pictures, text styles, rectangles, captions
 * and deals; nothing is drawn here. style_store_screen is the way in: it sets the heading, balance
 * and section texts, then has lay_out_store_deals fill one row for medic packs and one for air
 * strikes, and last lay_out_not_enough_coins fill the popup. Counts and prices come from
 * ShopTuning and are taken at the call, so a later change there needs another call. The screen's
 * own rectangles are written directly as top left and size, while the popup's come from canvas
 * constants and are converted.
 */
#include "content/ui/store_look.h"

#include "content/tuning/shop_tuning.h"
#include "content/ui/composed_pictures.h"
#include "content/ui/menu/menu_widgets.h"
#include "content/ui/not_enough_coins.h"
#include "menus/store/store1.h"
#include "platform/render/icons.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/button_looks.h"

namespace content {
namespace {

using engine::Color;
using engine::GuiStyle;
using engine::Rect;

// The store is laid out in the menu's canvas units (1280 x 720, y down).
constexpr int kStoreDealWidth = 280;
constexpr int kStoreDealHeight = 171;
constexpr engine::Vec2 kStoreCentre{640, 360};
// The focus ring's width, in the pictures' pixels.
constexpr int kStoreRingWidth = 5;

// A rectangle given as the canvas gives it (centre from the screen's
// centre, y up) as the store gives it (top left, y down).
Rect store_rect_from_canvas(engine::Vec2 centre, engine::Vec2 size) {
    // A 400 x 200 box centred at {0, 50} lands at x = 640 - 200 = 440 and y = 360 - 50 - 100 =
    // 210. Subtracting the centre's y flips the axis; half the size then moves from the centre to
    // the top left corner.
    return {kStoreCentre.x + centre.x - size.x / 2, kStoreCentre.y - centre.y - size.y / 2, size.x,
            size.y};
}

// The keys' ring round a button drawn from a `width` x `height` panel with
// corners of `radius`: the same rounding, so it hugs the button.
std::shared_ptr<const engine::Picture> store_ring(int width, int height, float radius) {
    // The fill is clear, so the ring can lie over the button without hiding its picture.
    return engine::make_rounded_panel(width, height, radius, Color::clear(), Color::white(),
                                      kStoreRingWidth);
}

GuiStyle store_text_style(int size, Color color, engine::TextAnchor alignment, bool bold = true) {
    GuiStyle s;
    s.font_size = size;
    s.text_color = color;
    s.alignment = alignment;
    s.bold = bold;
    // Text stays on one line, so a longer text needs a wider rectangle or a smaller font.
    s.wrap = false;
    return s;
}

// A button drawn from a panel_with_icon picture of `width` x `height`.
GuiStyle store_picture_style(std::shared_ptr<const engine::Picture> picture, int width,
                             int height) {
    GuiStyle s;
    s.background = std::move(picture);
    // The ring's rounding is worked out from the height, so `width` and `height` must be the ones
    // the picture was made with.
    s.focus_ring = store_ring(width, height, panel_corner_radius(height));
    return s;
}

void lay_out_store_deals(kravok::store1& st, const std::array<Deal, 3>& deals, float top,
                         engine::IconGlyph glyph, Color color, bool medic) {
    // One picture serves the whole row: the styles share it through the pointer, and each gets a
    // ring of its own.
    auto look = panel_with_icon(kStoreDealWidth, kStoreDealHeight, color, glyph, 72, 0.45f);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        // The cards start at x 140, 500 and 860. Each is 280 wide, which leaves gaps of 80 and
        // ends the row at 1140, as far from the right edge of the 1280 layout as 140 is from the
        // left.
        const Rect r{140.0f + 360.0f * static_cast<float>(i), top, kStoreDealWidth,
                     kStoreDealHeight};
        // The two kinds of deal live in parallel arrays of store1. Index i must mean the same deal
        // in the style, rectangle, count and price, so all four are written together.
        if (medic) {
            st.medi_pack_screen_btn[i] =
                store_picture_style(look, kStoreDealWidth, kStoreDealHeight);
            st.medi_pack_screen_btnR[i] = r;
            st.medi_pack_deal[i] = deals[i].count;
            st.medi_prices[i] = deals[i].price;
        } else {
            st.air_strike_screen_btn[i] =
                store_picture_style(look, kStoreDealWidth, kStoreDealHeight);
            st.air_strike_screen_btnR[i] = r;
            st.air_strike_pack_deal[i] = deals[i].count;
            st.air_strike_prices[i] = deals[i].price;
        }
    }
}

void lay_out_not_enough_coins(kravok::store1& st) {
    namespace look = not_enough_coins;
    namespace popup = menu::popup_look;
    st.not_coin_main_bg = engine::make_solid_picture(8, 8, menu::colors::dim);
    const auto box_w = static_cast<int>(look::kBox.x);
    const auto box_h = static_cast<int>(look::kBox.y);
    // The popup tints a white panel with its colour, border and all.
    st.not_coin_bg =
        engine::make_rounded_panel(box_w, box_h, popup::kCornerRadius, menu::colors::box,
                                   menu::colors::box * popup::border, popup::kBorderWidth);
    st.not_coin_bgR = store_rect_from_canvas({}, look::kBox);
    st.prompt_text = look::kTitle;
    // kTitleFromTop runs from the box's top edge down to the title's centre. Half the box's height
    // less that distance gives the centre in canvas units, where y points up.
    st.prompt_textR =
        store_rect_from_canvas({0, look::kBox.y / 2 - popup::kTitleFromTop},
                               {look::kBox.x - popup::kTitleInset, popup::kTitleHeight});
    st.prompt_style =
        store_text_style(popup::kTitleFont, menu::colors::gold, engine::TextAnchor::MiddleCenter);
    st.prompt_hint = look::kHint;
    st.prompt_hintR = store_rect_from_canvas(look::kHintAt, look::kHintSize);
    st.prompt_hint_style =
        store_text_style(look::kHintFont, Color::white(), engine::TextAnchor::MiddleCenter, false);
    st.ok_caption = look::kOk;
    const auto ok_w = static_cast<int>(look::kOkSize.x);
    const auto ok_h = static_cast<int>(look::kOkSize.y);
    // Unlike the play and back buttons, this one carries a caption, so it starts as a text style
    // and then gets its background and ring.
    st.ok_btn = store_text_style(look::kOkFont, Color::white(), engine::TextAnchor::MiddleCenter);
    st.ok_btn.background =
        engine::make_rounded_panel(ok_w, ok_h, menu::kButtonCornerRadius, menu::colors::play,
                                   engine::button_look::lightened(menu::colors::play, 0.55f), 3);
    st.ok_btn.focus_ring = store_ring(ok_w, ok_h, menu::kButtonCornerRadius);
    st.ok_btnR = store_rect_from_canvas(look::kOkAt, look::kOkSize);
}

}  // namespace

void style_store_screen(kravok::store1& st, const ShopTuning& shop) {
    st.store_bg = engine::make_gradient_picture(64, 64, Color::hex(0x1d2430), Color::hex(0x0f1217));
    // Each heading stands 45 above its row of cards: 126 and 171 for the medic packs, 369 and 414
    // for the air strikes. To move a section, change its caption, its owned rectangle and the
    // `top` passed below together.
    st.captions = {{{40, 27, 600, 63}, "STORE"},
                   {{140, 126, 1000, 36}, "MEDIC PACKS: full health in a fight"},
                   {{140, 369, 1000, 36}, "AIR STRIKES: every enemy on screen down"}};
    st.caption_style = store_text_style(27, Color::white(), engine::TextAnchor::MiddleLeft);
    // The coin, then the balance, as on every other screen.
    st.balance_icon = engine::make_icon(engine::IconGlyph::Coin, 64, menu::colors::gold);
    st.balance_iconR = {1040, 32, 56, 56};
    st.total_coins_labelR = {1106, 27, 160, 67};
    st.balance_style = store_text_style(41, menu::colors::gold, engine::TextAnchor::MiddleLeft);
    // Shares the heading's line: the heading is aligned left from 140, this is aligned right and
    // ends at 640 + 500 = 1140, flush with the last card.
    st.medi_ownedR = {640, 126, 500, 36};
    st.air_strike_ownedR = {640, 369, 500, 36};
    st.owned_style = store_text_style(25, menu::colors::gold, engine::TextAnchor::MiddleRight);
    // Fits between the back button, which ends at 280, and the play button, which starts at 1000,
    // with 20 to spare on each side.
    st.bought_noticeR = {300, 621, 680, 72};
    st.bought_notice_style =
        store_text_style(36, menu::colors::gold, engine::TextAnchor::MiddleCenter);
    st.price_style = store_text_style(29, menu::colors::gold, engine::TextAnchor::LowerCenter);
    st.deal_style = store_text_style(27, Color::white(), engine::TextAnchor::UpperCenter);
    lay_out_store_deals(st, shop.medic_deals, 171, engine::IconGlyph::Medic, Color::hex(0x2f6b45),
                        true);
    lay_out_store_deals(st, shop.air_strike_deals, 414, engine::IconGlyph::Star,
                        Color::hex(0x30507a), false);
    st.play_btn = store_picture_style(
        panel_with_icon(240, 81, menu::colors::play, engine::IconGlyph::Play, 56), 240, 81);
    st.play_btnR = {1000, 612, 240, 81};
    st.back_btn = store_picture_style(
        panel_with_icon(240, 81, menu::colors::quiet, engine::IconGlyph::Back, 56), 240, 81);
    st.back_btnR = {40, 612, 240, 81};
    lay_out_not_enough_coins(st);
}

}  // namespace content
