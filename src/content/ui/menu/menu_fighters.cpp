// The fighter selection panel "Weapon_Selection": browse the fighters (the
// stage behind shows each), buy a locked one at its price, buy upgrade
// levels with what each does in a fight beside it, and play.
#include <string>
#include <vector>

#include "content/tuning/shop_tuning.h"
#include "content/ui/menu/affordable_look.h"
#include "content/ui/menu/menu_keys.h"
#include "content/ui/menu/menu_screens.h"
#include "content/ui/menu/menu_widgets.h"
#include "content/ui/not_enough_coins.h"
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
#include "platform/ui/button_navigation.h"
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
// An upgrade row's bar: its back, and the fill inset in it.
constexpr engine::Vec2 kBarAt{-10, 0};
constexpr engine::Vec2 kBarBack{200, 22};
constexpr engine::Vec2 kBarFill{194, 16};
// A row in steps (the knives) splits the bar's length into one slot a
// level, this far apart.
constexpr float kStepGap = 8;

// The ring starts on the shown fighter's PLAY (his BUY while he is
// locked), so Return from level selection goes on to the fight the level
// was chosen for; the arrows browse from there. A purchase that opens the
// fighter moves the ring from the BUY that went to his PLAY.
class play_first : public engine::Component {
  public:
    Ref<weapon_selection> panel;
    Ref<menu::panel_keys> keys;
    // By entry number; entry 0 is not used.
    std::vector<Ref<engine::Button>> play{Ref<engine::Button>()};
    std::vector<Ref<engine::Button>> buy{Ref<engine::Button>()};

    void on_enable() override { point_keys(); }
    // Late, after whatever browsed or bought this frame (the stage's run-off
    // browses in its own update), so the keys never start a frame on a
    // button that went.
    void late_update() override { point_keys(); }

    void after_purchase() {
        point_keys();
        menu::panel_keys* k = keys.get();
        engine::Button* first = k ? k->first.get() : nullptr;
        if (!first || !first->is_active_and_enabled()) return;
        if (engine::ButtonNavigator* n = navigator()) n->focus(first);
    }

  private:
    void point_keys() {
        weapon_selection* w = panel.get();
        menu::panel_keys* k = keys.get();
        if (!w || !k || w->current_weapon < 1 || w->current_weapon >= static_cast<int>(play.size()))
            return;
        const auto entry = static_cast<std::size_t>(w->current_weapon);
        engine::Button* p = play[entry].get();
        const Ref<engine::Button> before = k->first;
        k->first = p && p->is_active_and_enabled() ? play[entry] : buy[entry];
        // The canvas's keys took the panel's first button while it is on top.
        engine::ButtonNavigator* n = navigator();
        if (n && n->first == before) n->first = k->first;
    }
    engine::ButtonNavigator* navigator() {
        if (!navigator_)
            for (engine::GameObject* o = &game_object(); o && !navigator_; o = o->parent_object())
                navigator_ = o->get_component<engine::ButtonNavigator>();
        return navigator_.get();
    }
    Ref<engine::ButtonNavigator> navigator_;
};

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

const engine::Color kBarBackColor(0, 0, 0, 0.55f);

engine::Image& upgrade_bar(engine::World& world, engine::Transform& row) {
    engine::create_image(world, row, "bar_back", {0.5f, 0.5f}, kBarAt, kBarBack, kBarBackColor);
    engine::Image& fill = engine::create_image(world, row, "upgrade_bar", {0.5f, 0.5f}, kBarAt,
                                               kBarFill, menu::colors::gold);
    fill.set_type(engine::ImageType::Filled);
    return fill;
}

// The bar of a row in steps: a dark slot a level along the bar's length,
// and in each the gold pip that shows once the level is bought, so the
// row reads like the bars above it with the steps still to buy in view.
std::vector<Ref<engine::GameObject>> upgrade_steps(engine::World& world, engine::Transform& row,
                                                   int steps) {
    std::vector<Ref<engine::GameObject>> pips(1);  // entry 0 is not used
    const float n = static_cast<float>(steps);
    const float slot = (kBarBack.x - kStepGap * (n - 1)) / n;
    const float inset = kBarBack.y - kBarFill.y;
    for (int i = 1; i <= steps; ++i) {
        const engine::Vec2 at{
            kBarAt.x - kBarBack.x / 2 + slot / 2 + (slot + kStepGap) * static_cast<float>(i - 1),
            kBarAt.y};
        engine::create_image(world, row, "step_back", {0.5f, 0.5f}, at, {slot, kBarBack.y},
                             kBarBackColor);
        pips.emplace_back(&engine::create_image(world, row, "pip", {0.5f, 0.5f}, at,
                                                {slot - inset, kBarFill.y}, menu::colors::gold)
                               .game_object());
    }
    return pips;
}

// On an upgrade button: "MAX" in its place shows only once it is gone (a
// button the coins do not cover is seen through).
class max_once_gone : public engine::Component {
  public:
    Ref<engine::GameObject> max;
    void on_enable() override { show_max(false); }
    void on_disable() override { show_max(true); }

  private:
    void show_max(bool shown) {
        if (engine::GameObject* m = max.get()) m->set_active(shown);
    }
};

// The upgrade button with its price as the caption, and "MAX" in its place
// once the last level is bought.
void upgrade_button(engine::World& world, engine::Transform& row, kravok::inventory& inv) {
    engine::Text& max =
        engine::create_label(world, row, "MAX", {0.5f, 0.5f}, {190, 0}, {120, 50}, 24);
    max.color = menu::colors::gold;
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
    auto& look = b.game_object().add_component<menu::affordable_look>();
    look.button = &b;
    look.price = &price;
    look.caption = &price;
    b.game_object().add_component<max_once_gone>().max = &max.game_object();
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
        // Knives in steps, one a knife, in place of a bar.
        auto& pips = line.game_object().add_component<kravok::clip_size_controller>();
        pips.weapon_number = fighter;
        pips.initial_value = row.initial_value;
        pips.final_value = row.final_value;
        pips.upgrade_prices = row.upgrade_prices;
        pips.blips = upgrade_steps(s.world, r, row.final_value);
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
                                  Ref<engine::GameObject> popup, play_first& focus) {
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
    Ref<play_first> focus_ref(&focus);
    engine::Button& buy = menu::button(
        s.world, locked.transform(), "BUY", {0.5f, 0.5f}, {kEntryColumnX, -160}, {300, 90},
        menu::colors::play,
        [ref, price_ref, focus_ref] {
            if (weapon_selection* w = ref.get()) w->buy_weapon(price_ref.get());
            if (play_first* f = focus_ref.get()) f->after_purchase();
        },
        40);
    auto& look = buy.game_object().add_component<menu::affordable_look>();
    look.button = &buy;
    look.price = &price;
    look.caption = buy.transform().children().front()->game_object().get_component<engine::Text>();
    focus.buy.emplace_back(&buy);
    lock.locked_obj = &locked;

    engine::GameObject& unlocked = menu::panel(s.world, p, "unlocked");
    unlocked.set_active(false);
    float y = kUpgradeRowsTop;
    for (const UpgradeRow& row : s.shop.upgrades) {
        build_upgrade_row(s, unlocked.transform(), row, fighter, y, popup);
        y -= kUpgradeRowStep;
    }
    focus.play.emplace_back(&menu::button(
        s.world, unlocked.transform(), "PLAY", {0.5f, 0.5f}, {kEntryColumnX, -185}, {300, 80},
        menu::colors::play,
        [ref] {
            if (weapon_selection* w = ref.get()) w->next_pressed();
        },
        40));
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

    namespace broke_look = not_enough_coins;
    menu::Popup broke =
        menu::popup(s.world, s.canvas, "not_enough_coins", broke_look::kBox, broke_look::kTitle);
    engine::create_label(s.world, broke.box, broke_look::kHint, {0.5f, 0.5f}, broke_look::kHintAt,
                         broke_look::kHintSize, broke_look::kHintFont);
    Ref<engine::GameObject> broke_ref(&broke.root);
    menu::back_button(menu::button(
        s.world, broke.box, broke_look::kOk, {0.5f, 0.5f}, broke_look::kOkAt, broke_look::kOkSize,
        menu::colors::play,
        [broke_ref] {
            if (engine::GameObject* p = broke_ref.get()) p->set_active(false);
        },
        broke_look::kOkFont));
    broke.root.set_active(false);
    w.not_enough_coinobj = &broke.root;

    // After the panel's controller, so the entry shown is known when it looks.
    auto& focus = panel.add_component<play_first>();
    focus.panel = &w;
    focus.keys = &keys;
    w.guns.emplace_back();  // entry 0 is not used
    for (int i = 1; i <= w.total_weapons; ++i)
        w.guns.emplace_back(&fighter_entry(s, at, i, &broke.root, focus));

    Ref<weapon_selection> ref = s.fighters;
    menu::icon_button(s.world, at, "Previous Button", engine::IconGlyph::Back, {0.5f, 0.5f},
                      {-470, -40}, 84, menu::colors::action,
                      [ref] { run_off_then_browse(ref, false); });
    menu::icon_button(s.world, at, "Next Button", engine::IconGlyph::Forward, {0.5f, 0.5f},
                      {-40, -40}, 84, menu::colors::action,
                      [ref] { run_off_then_browse(ref, true); });
    menu::back_button(
        menu::button(s.world, at, "BACK", {0, 0}, {130, 60}, {200, 76}, menu::colors::quiet, [ref] {
            if (weapon_selection* p = ref.get()) p->back_pressed();
        }));
}

}  // namespace content
