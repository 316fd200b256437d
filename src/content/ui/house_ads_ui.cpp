/*
 * Builds the objects of the house ads in code: the interstitial, the banner, the icon tile, the
 * new games button and the object that carries the release date. The builders create the widgets,
 * add the ad component and wire the clicks to it; what a tap does is left to the component. The
 * pictures come from a HouseAdArt resource in the world, registered by register_house_ad_art or on
 * first use, which draws a picture once and shares it from then on. Running the steps of
 * house_ad_art_preparation beforehand means the builders find their pictures ready.
 */
#include "content/ui/house_ads_ui.h"

#include <memory>
#include <vector>

#include "ads/house/custom_banner_timer.h"
#include "ads/house/custom_interstitial.h"
#include "ads/house/native_icon_ad.h"
#include "ads/house/timer_counter.h"
#include "ads/house/top_new_games.h"
#include "ads/promo/promo_config.h"
#include "ads/promo/read_date_starter.h"
#include "boot/preloadingscene.h"
#include "content/ui/house_ad_art.h"
#include "platform/core/engine.h"
#include "platform/render/icons.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
using PictureRef = std::shared_ptr<const engine::Picture>;

constexpr const char* kArtResource = "HouseAdArt";
// Above every screen of the game, the loading panel included.
constexpr int kInterstitialSortOrder = 100;
constexpr Vec2 kBannerSize{620, 96};
constexpr Vec2 kTileSize{170, 206};

// The built-in games' pictures, each drawn the first time it is asked for:
// by a scene's background load (house_ad_art_preparation), or at the latest
// when a screen with house ads is built.
class HouseAdArt {
  public:
    // The caches take their length from games_, not from the parameter, which has been moved from
    // by then.
    explicit HouseAdArt(std::vector<kravok::HouseGame> games)
        : games_(std::move(games)), posters_(games_.size()), icons_(games_.size()) {}

    // An empty entry means not drawn yet; afterwards the same shared picture is handed out. The
    // index has to be below the number of games given to the constructor.
    PictureRef poster(std::size_t i) const {
        if (!posters_[i])
            posters_[i] = draw_house_poster(games_[i].art, {.title = games_[i].name}, kPosterWidth,
                                            kPosterHeight);
        return posters_[i];
    }
    PictureRef icon(std::size_t i) const {
        if (!icons_[i]) icons_[i] = draw_house_icon(games_[i].art, kIconSize);
        return icons_[i];
    }

  private:
    // Must stay declared before the two caches: members are initialised in this order, and the
    // caches are sized from it.
    std::vector<kravok::HouseGame> games_;
    // Drawing fills the cache of a resource that is otherwise read-only.
    mutable std::vector<PictureRef> posters_;
    mutable std::vector<PictureRef> icons_;
};

// The five built-in games; a configuration without them (a broken
// promo.json) still gets five drawn slots, nameless and without links.
const std::vector<kravok::HouseGame>& built_in_games(engine::World& world) {
    static const std::vector<kravok::HouseGame> unnamed(kravok::kHouseGames);
    const auto& games = kravok::promo_config(world)->house_games;
    // Any other count, too many as well as too few, swaps the whole list for the blank one, so
    // callers can index from 0 to kHouseGames - 1 without a check of their own.
    return games.size() == kravok::kHouseGames ? games : unnamed;
}

std::shared_ptr<const HouseAdArt> art_of(engine::World& world) {
    if (auto art = world.resources().get<HouseAdArt>(kArtResource)) return art;
    // The art is not registered in this world yet, so do it now and ask again; once a scene has
    // prepared it, the first lookup already succeeds.
    register_house_ad_art(world);
    return world.resources().get<HouseAdArt>(kArtResource);
}

engine::RawImage& create_raw_image(engine::World& world, engine::Transform& parent,
                                   std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    engine::RectTransform& rt = engine::create_ui_element(world, std::move(name), parent);
    rt.place(anchor, position, size);
    return rt.game_object().add_component<engine::RawImage>();
}

// A small grey "AD" mark, as stores ask of promotion.
void add_ad_mark(engine::World& world, engine::Transform& parent, Vec2 anchor, Vec2 position) {
    engine::Image& mark = engine::create_image(
        world, parent, "ad_mark", anchor, position, {46, 24}, Color::hex(0x000000, 0.55f),
        engine::make_rounded_panel(46, 24, 6, Color::white()));
    mark.raycast_target = false;
    engine::create_label(world, mark.transform(), "AD", {0.5f, 0.5f}, {}, {46, 24}, 16).bold = true;
}

template <class Tile>
void fill_tile_slots(engine::World& world, Tile& tile) {
    const auto& games = built_in_games(world);
    const auto art = art_of(world);
    // The tiles count their slots from 1 and the games count from 0, so slot 1 gets game 0. Entry
    // 0 of the tile's arrays is left as it is.
    for (int i = 1; i <= kravok::HouseTile::kSlots; ++i) {
        tile.game_images[i] = art->icon(static_cast<std::size_t>(i - 1));
        tile.game_names[i] = games[i - 1].name;
        tile.games_links[i] = games[i - 1].link;
    }
}

// A close button with the countdown sitting on it: the ring and number
// catch the pointer until the countdown has run out and hides them.
engine::GameObject& build_close_with_countdown(engine::World& world, engine::Transform& panel,
                                               kravok::Custom_Interstitial& ad) {
    // Button and countdown share one corner, offset and size, so the ring lies exactly over the
    // button; it is created second to end up on top.
    const Vec2 corner{1, 1}, at{-56, -56}, size{72, 72};
    engine::Image& close =
        engine::create_image(world, panel, "close", corner, at, size, Color::hex(0x000000, 0.6f),
                             engine::make_disc_picture(72, Color::white()));
    engine::create_image(world, close.transform(), "x", {0.5f, 0.5f}, {}, {40, 40}, Color::white(),
                         engine::make_icon(engine::IconGlyph::Close, 64))
        .raycast_target = false;
    auto& button = close.game_object().add_component<engine::Button>();
    // The handler holds a Ref and asks it again at each click, so when the ad is no longer there
    // the click is ignored. The other handlers here follow the same pattern.
    button.add_on_click([ad = engine::Ref<kravok::Custom_Interstitial>(&ad)] {
        if (auto* a = ad.get()) a->UI_Close_btn();
    });

    engine::Image& ring =
        engine::create_image(world, panel, "countdown", corner, at, size, Color::hex(0xffc857),
                             engine::make_disc_picture(72, Color::white(), 8));
    ring.set_type(engine::ImageType::Filled);
    ring.fill_method = engine::FillMethod::Radial360;
    ring.fill_origin = 2;
    engine::create_image(world, ring.transform(), "backing", {0.5f, 0.5f}, {}, {58, 58},
                         Color::hex(0x15181d), engine::make_disc_picture(58, Color::white()))
        .raycast_target = false;
    engine::Text& number =
        engine::create_label(world, ring.transform(), "5", {0.5f, 0.5f}, {}, size, 30);
    number.bold = true;
    auto& countdown = ring.game_object().add_component<kravok::timer_counter>();
    countdown.counter_text = &number;
    // Built switched off; the ad gets this object as its TimerImageObj and can turn it on when a
    // countdown is due.
    ring.game_object().set_active(false);
    return ring.game_object();
}

}  // namespace

void register_house_ad_art(engine::World& world) {
    // The lambda captures its own copy of the game list, so it does not depend on the
    // configuration's list still being there when the resource is made.
    world.resources().add_asset<HouseAdArt>(kArtResource, [games = built_in_games(world)] {
        return std::make_shared<const HouseAdArt>(games);
    });
}

std::vector<std::function<void(engine::World&)>> house_ad_art_preparation() {
    std::vector<std::function<void(engine::World&)>> steps;
    // Two steps for each game, one picture a step, so the caller can spread the drawing out:
    // poster 0, icon 0, poster 1 and so on.
    for (std::size_t i = 0; i < kravok::kHouseGames; ++i) {
        steps.push_back([i](engine::World& world) { art_of(world)->poster(i); });
        steps.push_back([i](engine::World& world) { art_of(world)->icon(i); });
    }
    return steps;
}

kravok::Custom_Interstitial& build_house_interstitial(engine::World& world) {
    engine::Canvas& canvas = engine::create_canvas(world, "HouseAdCanvas");
    canvas.sort_order = kInterstitialSortOrder;
    engine::RectTransform& holder =
        engine::create_ui_element(world, "Custom_Interstitial", canvas.transform());
    holder.stretch();
    auto& ad = holder.game_object().add_component<kravok::Custom_Interstitial>();

    // The panel: the picture over the whole screen; a tap on it opens the game.
    engine::RectTransform& panel_rect =
        engine::create_ui_element(world, "inst_bg", holder.transform());
    panel_rect.stretch();
    auto& picture = panel_rect.game_object().add_component<engine::RawImage>();
    auto& tap = panel_rect.game_object().add_component<engine::Button>();
    tap.add_on_click([ad = engine::Ref<kravok::Custom_Interstitial>(&ad)] {
        if (auto* a = ad.get()) a->open_game();
    });
    engine::Transform& panel = panel_rect.transform();

    engine::Button& install = engine::create_button(world, panel, "INSTALL", {0.5f, 0}, {0, 70},
                                                    {300, 86}, Color::hex(0x3a8a4a), 38);
    install.add_on_click([ad = engine::Ref<kravok::Custom_Interstitial>(&ad)] {
        if (auto* a = ad.get()) a->open_game();
    });
    add_ad_mark(world, panel, {0, 1}, {40, -30});
    engine::Button& privacy = engine::create_button(world, panel, "privacy", {0, 1}, {130, -30},
                                                    {110, 30}, Color::hex(0x000000, 0.55f), 16);
    privacy.add_on_click([ad = engine::Ref<kravok::Custom_Interstitial>(&ad)] {
        if (auto* a = ad.get()) a->open_privacy();
    });
    // Built after the other parts of the panel, so that none of them covers the close button or
    // its countdown.
    ad.TimerImageObj = &build_close_with_countdown(world, panel, ad);
    ad.inst_bg = &picture;

    const auto& games = built_in_games(world);
    const auto art = art_of(world);
    // Slots start at 0 here, unlike in the tiles, so slot and game share one index.
    for (int slot = 0; slot < kravok::Custom_Interstitial::kSlots; ++slot) {
        ad.inst_images[slot] = art->poster(static_cast<std::size_t>(slot));
        ad.links[slot] = games[slot].link;
    }
    return ad;
}

kravok::custom_banner_timer& build_house_banner(engine::World& world,
                                                engine::Transform& canvas_root) {
    engine::RectTransform& holder =
        engine::create_ui_element(world, "custom_banner_timer", canvas_root);
    // Anchored to the bottom centre: half the height plus 8 is 56, so the 96 high strip keeps 8
    // units free beneath it.
    holder.place({0.5f, 0}, {0, kBannerSize.y * 0.5f + 8}, kBannerSize);
    auto& banner = holder.game_object().add_component<kravok::custom_banner_timer>();

    engine::Image& strip = engine::create_image(
        world, holder.transform(), "banner", {0.5f, 0.5f}, {}, kBannerSize, Color::hex(0x1f2630),
        engine::make_rounded_panel(static_cast<int>(kBannerSize.x), static_cast<int>(kBannerSize.y),
                                   16, Color::white(), Color::hex(0x4fd06a), 3));
    auto& tap = strip.game_object().add_component<engine::Button>();
    tap.add_on_click([b = engine::Ref<kravok::custom_banner_timer>(&banner)] {
        if (auto* t = b.get()) t->open_link();
    });
    engine::Transform& at = strip.transform();
    // Positions are centres, measured from the anchor: the icon covers 14 to 90, the name 100 to
    // 400 and the GET button 480 to 600 of the 620 wide strip, so the name box can grow by 80
    // units before it runs into the button.
    banner.icon = &create_raw_image(world, at, "icon", {0, 0.5f}, {52, 0}, {76, 76});
    // Taps on the icon are left to the strip's button, so they open the link too.
    banner.icon->raycast_target = false;
    engine::Text& name = engine::create_label(world, at, "", {0, 0.5f}, {250, 0}, {300, 60}, 28,
                                              engine::TextAnchor::MiddleLeft);
    name.bold = true;
    banner.game_name = &name;
    engine::Button& get = engine::create_button(world, at, "GET", {1, 0.5f}, {-80, 0}, {120, 60},
                                                Color::hex(0x3a8a4a), 28);
    get.add_on_click([b = engine::Ref<kravok::custom_banner_timer>(&banner)] {
        if (auto* t = b.get()) t->open_link();
    });
    add_ad_mark(world, at, {0, 1}, {28, -14});
    // The component gets the strip, not the holder: the strip can then be switched off while the
    // holder and the component on it stay active.
    banner.banner_obj = &strip.game_object();
    fill_tile_slots(world, banner);
    return banner;
}

kravok::native_icon_ad& build_native_icon_tile(engine::World& world, engine::Transform& parent,
                                               Vec2 anchor, Vec2 position) {
    engine::Image& card = engine::create_image(
        world, parent, "native_icon_ad", anchor, position, kTileSize, Color::hex(0x1f2630),
        engine::make_rounded_panel(static_cast<int>(kTileSize.x), static_cast<int>(kTileSize.y), 16,
                                   Color::white(), Color::hex(0xffc857), 3));
    // Here the component sits on the visible card itself, not on a holder as with the banner, so
    // switching the card off switches off its component with it.
    auto& tile = card.game_object().add_component<kravok::native_icon_ad>();
    auto& tap = card.game_object().add_component<engine::Button>();
    tap.add_on_click([t = engine::Ref<kravok::native_icon_ad>(&tile)] {
        if (auto* a = t.get()) a->open_link();
    });
    engine::Transform& at = card.transform();
    // From the top of the 206 high card the icon covers 14 to 142; the name box, placed from the
    // bottom, covers 148 to 200.
    tile.icon = &create_raw_image(world, at, "icon", {0.5f, 1}, {0, -78}, {128, 128});
    tile.icon->raycast_target = false;
    engine::Text& name = engine::create_label(world, at, "", {0.5f, 0}, {0, 32}, {160, 52}, 20);
    name.bold = true;
    tile.game_name = &name;
    engine::Button& sponsored = engine::create_button(world, at, "i", {1, 1}, {-16, -16}, {28, 28},
                                                      Color::hex(0x000000, 0.55f), 18);
    sponsored.add_on_click([t = engine::Ref<kravok::native_icon_ad>(&tile)] {
        if (auto* a = t.get()) a->open_sponsored_link();
    });
    add_ad_mark(world, at, {0, 1}, {30, -16});
    fill_tile_slots(world, tile);
    return tile;
}

kravok::Top_new_games& build_top_new_games_button(engine::World& world, engine::Transform& parent,
                                                  Vec2 anchor, Vec2 position) {
    engine::Button& button = engine::create_button(world, parent, "NEW GAMES", anchor, position,
                                                   {220, 70}, Color::hex(0xc2308f), 28);
    auto& top = button.game_object().add_component<kravok::Top_new_games>();
    button.add_on_click([t = engine::Ref<kravok::Top_new_games>(&top)] {
        if (auto* a = t.get()) a->open_top_new_game();
    });
    return top;
}

void build_release_gate_starter(engine::World& world) {
    auto& gate =
        world.create_object("read_date_starter").add_component<kravok::read_date_starter>();
    const auto promo = kravok::promo_config(world);
    gate.expected_date = promo->release_day;
    gate.expected_month = promo->release_month;
    gate.expected_year = promo->release_year;
    // Handed over as an address, not copied like the three date values, so a change made after
    // this call can still be seen.
    gate.ignore_country = &kravok::preloadingscene::ignore_country;
}

}  // namespace content
