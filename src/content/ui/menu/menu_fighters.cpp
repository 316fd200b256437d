// The fighter selection panel "Weapon_Selection": browse the fighters (the
// stage behind shows each), buy a locked one at its price, buy upgrade
// levels with what each does in a fight beside it, and play.
#include <string>

#include "content/tuning/shop_tuning.h"
#include "content/ui/menu/menu_keys.h"
#include "content/ui/menu/menu_screens.h"
#include "content/ui/menu/menu_widgets.h"
#include "menus/fighters/clip_size_controller.h"
#include "menus/fighters/guns.h"
#include "menus/fighters/inventory.h"
#include "menus/fighters/weapon_selection.h"
#include "menus/hub/header_panel.h"
#include "menus/hub/main_menu_1.h"
#include "menus/stage/characer_selection_env.h"
#include "menus/stage/character_selection_player_movement.h"
#include "menus/store/purchase_meta.h"
#include "platform/core/engine.h"
#include "platform/render/icons.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {
namespace {

using engine::Ref;
using kravok::weapon_selection;

// The right half of the screen holds the entry; the stage shows the model
// on the left.
constexpr float kEntryColumnX = 330;
constexpr float kUpgradeRowsTop = 105;
constexpr float kUpgradeRowStep = 66;

// Browsing lets the shown model run off first; the panel steps once it
// is there. A second press while it runs is not needed and ignored.
void run_off_then_browse(Ref<weapon_selection> panel, bool next) {
    weapon_selection* p = panel.get();
    if (!p) return;
    auto* env = kravok::characer_selection_env::find(p->world());
    engine::GameObject* model = env ? env->model(p->current_weapon) : nullptr;
    auto* run = model && model->active_in_hierarchy()
                    ? model->get_component<kravok::character_selection_player_movement>()
                    : nullptr;
    if (!run) {
        p->run_away_previous(next ? 1 : 0);
        return;
    }
    if (run->is_running) return;
    if (next) {
        run->run_away_next();
    } else {
        run->run_away_previous();
    }
}

engine::Image& upgrade_bar(engine::World& world, engine::Transform& row) {
    engine::create_image(world, row, "bar_back", {0.5f, 0.5f}, {-10, 0}, {200, 22},
                         engine::Color(0, 0, 0, 0.55f));
    engine::Image& fill = engine::create_image(world, row, "upgrade_bar", {0.5f, 0.5f}, {-10, 0},
                                               {194, 16}, menu::colors::gold);
    fill.set_type(engine::ImageType::Filled);
    return fill;
}

// The upgrade button with its price as the caption, and "MAX" under it
// that shows once the button is gone.
void upgrade_button(engine::World& world, engine::Transform& row, kravok::inventory& inv) {
    engine::create_label(world, row, "MAX", {0.5f, 0.5f}, {190, 0}, {120, 50}, 24).color =
        menu::colors::gold;
    Ref<kravok::inventory> ref(&inv);
    engine::Button& b =
        menu::button(world, row, "", {0.5f, 0.5f}, {190, 0}, {130, 54}, menu::colors::play, [ref] {
            if (kravok::inventory* i = ref.get()) i->upgrade_pressed();
        });
    engine::Text& price =
        *b.transform().children().front()->game_object().get_component<engine::Text>();
    price.font_size = 24;
    inv.upgrade_btn = &b.game_object();
    inv.upgrade_price_text = &price;
}

void build_upgrade_row(MenuScreens& s, engine::Transform& at, const UpgradeRow& row, int fighter,
                       float y, Ref<engine::GameObject> popup) {
    engine::RectTransform& line = engine::create_ui_element(s.world, "row_" + row.name, at);
    line.place({0.5f, 0.5f}, {kEntryColumnX, y}, {560, 64});
    line.game_object().set_active(false);  // the components below wake with their fields set
    engine::Transform& r = line.transform();
    engine::create_label(s.world, r, row.label, {0.5f, 0.5f}, {-210, 10}, {140, 34}, 24,
                         engine::TextAnchor::MiddleLeft)
        .bold = true;
    engine::Text& effect = engine::create_label(s.world, r, "", {0.5f, 0.5f}, {-150, -18},
                                                {260, 26}, 17, engine::TextAnchor::MiddleLeft);
    effect.color = engine::Color(0.8f, 0.9f, 1, 1);

    auto& inv = line.game_object().add_component<kravok::inventory>();
    inv.inventory_name = row.name;
    inv.weapon_number = fighter;
    inv.initial_value = row.initial_value;
    inv.final_value = row.final_value;
    inv.upgrade_prices = row.upgrade_prices;
    inv.not_enough_coinobj = popup;
    inv.effect = row.effect;
    inv.effect_text = &effect;
    if (row.name == kClipsizeUpgrade) {
        // Knives as pips in place of a bar.
        auto& pips = line.game_object().add_component<kravok::clip_size_controller>();
        pips.weapon_number = fighter;
        pips.initial_value = row.initial_value;
        pips.final_value = row.final_value;
        pips.upgrade_prices = row.upgrade_prices;
        pips.blips.emplace_back();
        for (int i = 1; i <= row.final_value; ++i) {
            pips.blips.emplace_back(
                &engine::create_image(s.world, r, "pip", {0.5f, 0.5f},
                                      {-60.0f + 40.0f * static_cast<float>(i - 1), 10}, {30, 30},
                                      menu::colors::gold,
                                      engine::make_icon(engine::IconGlyph::Forward, 64))
                     .game_object());
        }
        upgrade_button(s.world, r, inv);
        pips.upgrade_btn = inv.upgrade_btn;
        pips.upgrade_price_text = inv.upgrade_price_text;
    } else {
        inv.bar_image = &upgrade_bar(s.world, r);
        upgrade_button(s.world, r, inv);
    }
    line.game_object().set_active(true);
}

engine::GameObject& fighter_entry(MenuScreens& s, engine::Transform& at, int fighter,
                                  Ref<engine::GameObject> popup) {
    const FighterOffer& offer = s.shop.fighters[static_cast<std::size_t>(fighter - 1)];
    engine::GameObject& panel = menu::panel(s.world, at, "entry_" + std::to_string(fighter));
    panel.set_active(false);
    engine::Transform& p = panel.transform();
    engine::create_image(s.world, p, "card", {0.5f, 0.5f}, {kEntryColumnX, 0}, {600, 470},
                         engine::Color(0.08f, 0.09f, 0.11f, 0.75f));
    engine::Text& name = engine::create_label(s.world, p, offer.title, {0.5f, 0.5f},
                                              {kEntryColumnX, 200}, {560, 50}, 40);
    name.bold = true;
    engine::create_label(s.world, p, offer.about, {0.5f, 0.5f}, {kEntryColumnX, 155}, {560, 40}, 20)
        .color = engine::Color(0.85f, 0.85f, 0.85f, 1);

    auto& lock = panel.add_component<kravok::guns>();
    lock.this_weapon_no = fighter;

    engine::GameObject& locked = menu::panel(s.world, p, "locked");
    engine::create_image(s.world, locked.transform(), "lock", {0.5f, 0.5f}, {kEntryColumnX, 40},
                         {110, 110}, engine::Color(1, 1, 1, 0.7f),
                         engine::make_icon(engine::IconGlyph::Lock, 64));
    engine::Text& price =
        menu::coin_label(s.world, locked.transform(), {0.5f, 0.5f}, {kEntryColumnX - 10, -60}, 38);
    auto& meta = price.game_object().add_component<kravok::purchase_meta>();
    meta.text_label = &price;
    meta.price = offer.price;
    Ref<weapon_selection> ref = s.fighters;
    Ref<engine::Text> price_ref(&price);
    menu::button(
        s.world, locked.transform(), "BUY", {0.5f, 0.5f}, {kEntryColumnX, -160}, {300, 90},
        menu::colors::play,
        [ref, price_ref] {
            if (weapon_selection* w = ref.get()) w->buy_weapon(price_ref.get());
        },
        40);
    lock.locked_obj = &locked;

    engine::GameObject& unlocked = menu::panel(s.world, p, "unlocked");
    unlocked.set_active(false);
    float y = kUpgradeRowsTop;
    for (const UpgradeRow& row : s.shop.upgrades) {
        build_upgrade_row(s, unlocked.transform(), row, fighter, y, popup);
        y -= kUpgradeRowStep;
    }
    menu::button(
        s.world, unlocked.transform(), "PLAY", {0.5f, 0.5f}, {kEntryColumnX, -185}, {300, 80},
        menu::colors::play,
        [ref] {
            if (weapon_selection* w = ref.get()) w->next_pressed();
        },
        40);
    lock.unlocked_obj = &unlocked;
    return panel;
}

}  // namespace

void build_fighter_panel(MenuScreens& s) {
    // A direct child of the canvas root, where the upgrade rows look for it.
    engine::GameObject& panel = menu::panel(s.world, s.canvas, weapon_selection::kObjectName);
    auto& keys = panel.add_component<menu::panel_keys>();
    panel.set_active(false);
    engine::Transform& at = panel.transform();
    weapon_selection& w = panel.add_component<weapon_selection>();
    s.fighters = &w;
    s.menu->Weapon_Selection = &panel;
    s.header->Weapon_Selection = &panel;
    w.total_weapons = static_cast<int>(s.shop.fighters.size());
    w.total_coins_text = s.header_coins;
    w.level_sel_panel = s.menu->level_selection_panel;
    w.loading_panel = s.loading_panel;

    menu::Popup broke =
        menu::popup(s.world, s.canvas, "not_enough_coins", {560, 320}, "NOT ENOUGH COINS");
    engine::create_label(s.world, broke.box, "Win levels to earn more.", {0.5f, 0.5f}, {0, 20},
                         {500, 40}, 26);
    Ref<engine::GameObject> broke_ref(&broke.root);
    menu::back_button(menu::button(s.world, broke.box, "OK", {0.5f, 0.5f}, {0, -90}, {220, 80},
                                   menu::colors::play, [broke_ref] {
                                       if (engine::GameObject* p = broke_ref.get())
                                           p->set_active(false);
                                   }));
    broke.root.set_active(false);
    w.not_enough_coinobj = &broke.root;

    w.guns.emplace_back();  // entry 0 is not used
    for (int i = 1; i <= w.total_weapons; ++i)
        w.guns.emplace_back(&fighter_entry(s, at, i, &broke.root));

    Ref<weapon_selection> ref = s.fighters;
    menu::icon_button(s.world, at, "Previous Button", engine::IconGlyph::Back, {0.5f, 0.5f},
                      {-470, -40}, 84, menu::colors::action,
                      [ref] { run_off_then_browse(ref, false); });
    keys.first = &menu::icon_button(s.world, at, "Next Button", engine::IconGlyph::Forward,
                                    {0.5f, 0.5f}, {-40, -40}, 84, menu::colors::action,
                                    [ref] { run_off_then_browse(ref, true); });
    menu::back_button(
        menu::button(s.world, at, "BACK", {0, 0}, {130, 60}, {200, 76}, menu::colors::quiet, [ref] {
            if (weapon_selection* p = ref.get()) p->back_pressed();
        }));
}

}  // namespace content
