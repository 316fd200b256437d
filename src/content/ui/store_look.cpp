#include "content/ui/store_look.h"

#include "content/tuning/shop_tuning.h"
#include "content/ui/composed_pictures.h"
#include "content/ui/menu/menu_widgets.h"
#include "menus/store/store1.h"
#include "platform/render/procedural_pictures.h"

namespace content {
namespace {

using engine::Color;
using engine::GuiStyle;
using engine::Rect;

constexpr int kStoreDealWidth = 280;
constexpr int kStoreDealHeight = 190;

GuiStyle store_text_style(int size, Color color, engine::TextAnchor alignment, bool bold = true) {
    GuiStyle s;
    s.font_size = size;
    s.text_color = color;
    s.alignment = alignment;
    s.bold = bold;
    s.wrap = false;
    return s;
}

GuiStyle store_picture_style(std::shared_ptr<const engine::Picture> picture) {
    GuiStyle s;
    s.background = std::move(picture);
    return s;
}

void lay_out_store_deals(kravok::store1& st, const std::array<Deal, 3>& deals, float top,
                         engine::IconGlyph glyph, Color color, bool medic) {
    auto look = panel_with_icon(kStoreDealWidth, kStoreDealHeight, color, glyph, 76, 0.45f);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        const Rect r{140.0f + 360.0f * static_cast<float>(i), top, kStoreDealWidth,
                     kStoreDealHeight};
        if (medic) {
            st.medi_pack_screen_btn[i] = store_picture_style(look);
            st.medi_pack_screen_btnR[i] = r;
            st.medi_pack_deal[i] = deals[i].count;
            st.medi_prices[i] = deals[i].price;
        } else {
            st.air_strike_screen_btn[i] = store_picture_style(look);
            st.air_strike_screen_btnR[i] = r;
            st.air_strike_pack_deal[i] = deals[i].count;
            st.air_strike_prices[i] = deals[i].price;
        }
    }
}

}  // namespace

void style_store_screen(kravok::store1& st, const ShopTuning& shop) {
    st.store_bg = engine::make_gradient_picture(64, 64, Color::hex(0x1d2430), Color::hex(0x0f1217));
    st.captions = {{{40, 30, 600, 70}, "STORE"},
                   {{140, 140, 1000, 40}, "MEDIC PACKS: full health in a fight"},
                   {{140, 410, 1000, 40}, "AIR STRIKES: every enemy on screen down"}};
    st.caption_style = store_text_style(30, Color::white(), engine::TextAnchor::MiddleLeft);
    st.total_coins_labelR = {840, 30, 400, 70};
    st.balance_style = store_text_style(46, menu::colors::gold, engine::TextAnchor::MiddleRight);
    st.price_style = store_text_style(32, menu::colors::gold, engine::TextAnchor::LowerCenter);
    st.deal_style = store_text_style(30, Color::white(), engine::TextAnchor::UpperCenter);
    lay_out_store_deals(st, shop.medic_deals, 190, engine::IconGlyph::Medic, Color::hex(0x2f6b45),
                        true);
    lay_out_store_deals(st, shop.air_strike_deals, 460, engine::IconGlyph::Star,
                        Color::hex(0x30507a), false);
    st.play_btn = store_picture_style(
        panel_with_icon(240, 90, menu::colors::play, engine::IconGlyph::Play, 60));
    st.play_btnR = {1000, 680, 240, 90};
    st.back_btn = store_picture_style(
        panel_with_icon(240, 90, menu::colors::quiet, engine::IconGlyph::Back, 60));
    st.back_btnR = {40, 680, 240, 90};

    st.not_coin_main_bg = engine::make_solid_picture(8, 8, menu::colors::dim);
    st.not_coin_bg =
        engine::make_rounded_panel(500, 300, 24, menu::colors::box, Color(1, 1, 1, 0.3f), 3);
    st.not_coin_bgR = {390, 250, 500, 300};
    st.prompt_textR = {390, 290, 500, 80};
    st.prompt_style = store_text_style(36, menu::colors::gold, engine::TextAnchor::MiddleCenter);
    st.ok_btn = store_picture_style(
        panel_with_icon(200, 80, menu::colors::play, engine::IconGlyph::Check, 54));
    st.ok_btnR = {540, 430, 200, 80};
}

}  // namespace content
