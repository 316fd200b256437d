// Level selection (20 level buttons, open or locked, and the three mission
// badges) and the header bar over the selection screens.
#include <string>

#include "content/ui/menu/menu_keys.h"
#include "content/ui/menu/menu_screens.h"
#include "content/ui/menu/menu_widgets.h"
#include "menus/hub/header_panel.h"
#include "menus/hub/main_menu_1.h"
#include "menus/levels/level_selection_locking.h"
#include "menus/levels/mission_sel_locking.h"
#include "menus/store/show_values.h"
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

constexpr int kLevelColumns = 5;
constexpr engine::Vec2 kLevelButton{140, 84};
constexpr engine::Vec2 kLevelSpacing{170, 100};

// The ring starts on the newest open level, the one a player coming back
// from a win means to play, not on level 1 every time. Added after the
// locks, so their buttons are already open or shut when it looks.
class newest_level_first : public engine::Component {
  public:
    Ref<kravok::level_selection_locking> locks;
    Ref<menu::panel_keys> keys;

    void on_enable() override {
        kravok::level_selection_locking* l = locks.get();
        menu::panel_keys* k = keys.get();
        if (!l || !k) return;
        for (int i = kravok::level_selection_locking::kButtons; i >= 1; --i) {
            engine::GameObject* open = l->unlocked_levels[static_cast<std::size_t>(i)].get();
            if (open && open->active_self()) {
                k->first = open->get_component<engine::Button>();
                return;
            }
        }
    }
};

engine::Vec2 level_grid_spot(int i) {
    const int col = (i - 1) % kLevelColumns;
    const int row = (i - 1) / kLevelColumns;
    return {(static_cast<float>(col) - 2.0f) * kLevelSpacing.x,
            75.0f - static_cast<float>(row) * kLevelSpacing.y};
}

// The locked look of a button: a dark tile with a lock (it cannot be pressed).
engine::GameObject& locked_look(engine::World& world, engine::Transform& parent, engine::Vec2 at,
                                engine::Vec2 size) {
    engine::Image& tile = engine::create_image(world, parent, "locked", {0.5f, 0.5f}, at, size,
                                               engine::Color(0.2f, 0.22f, 0.25f, 0.9f));
    engine::create_image(world, tile.transform(), "lock", {0.5f, 0.5f}, {}, {44, 44},
                         engine::Color(1, 1, 1, 0.6f),
                         engine::make_icon(engine::IconGlyph::Lock, 64));
    return tile.game_object();
}

void build_missions(engine::World& world, engine::Transform& at) {
    engine::GameObject& strip = engine::create_ui_element(world, "missions", at).game_object();
    auto& locks = strip.add_component<kravok::mission_sel_locking>();
    for (int i = 0; i < kravok::mission_sel_locking::kMissions; ++i) {
        const engine::Vec2 spot{(static_cast<float>(i) - 1.0f) * 240.0f, 180};
        engine::Image& open =
            engine::create_image(world, at, "mission_open", {0.5f, 0.5f}, spot, {220, 50},
                                 engine::Color(0.95f, 0.76f, 0.19f, 0.9f));
        engine::create_label(world, open.transform(), "MISSION " + std::to_string(i + 1),
                             {0.5f, 0.5f}, {}, {210, 50}, 24)
            .color = engine::Color::hex(0x1b1b1b);
        locks.mission_unlocked[static_cast<std::size_t>(i)] = &open.game_object();
        engine::GameObject& shut = locked_look(world, at, spot, {220, 50});
        locks.mission_locked[static_cast<std::size_t>(i)] = &shut;
    }
}

}  // namespace

void build_level_panel(MenuScreens& s) {
    engine::GameObject& panel =
        menu::panel(s.world, s.canvas, "level_selection_panel", menu::colors::backdrop);
    auto& keys = panel.add_component<menu::panel_keys>();
    engine::Transform& at = panel.transform();
    s.menu->level_selection_panel = &panel;
    engine::create_label(s.world, at, "SELECT A LEVEL", {0.5f, 0.5f}, {0, 240}, {600, 50}, 34)
        .bold = true;
    build_missions(s.world, at);

    auto& locks = panel.add_component<kravok::level_selection_locking>();
    Ref<kravok::main_menu_1> ref = s.menu;
    for (int i = 1; i <= kravok::level_selection_locking::kButtons; ++i) {
        engine::Button& open = menu::button(
            s.world, at, std::to_string(i), {0.5f, 0.5f}, level_grid_spot(i), kLevelButton,
            menu::colors::action,
            [ref, i] {
                if (kravok::main_menu_1* m = ref.get()) m->level_btn_pressed(i);
            },
            40);
        if (i == 1) menu::focus_first(open);
        locks.unlocked_levels[static_cast<std::size_t>(i)] = &open.game_object();
        locks.locked_levels[static_cast<std::size_t>(i)] =
            &locked_look(s.world, at, level_grid_spot(i), kLevelButton);
    }
    menu::back_button(
        menu::button(s.world, at, "BACK", {0, 0}, {125, 55}, {180, 70}, menu::colors::quiet, [ref] {
            if (kravok::main_menu_1* m = ref.get()) m->back_of_level_selection_pressed();
        }));
    auto& newest = panel.add_component<newest_level_first>();
    newest.locks = &locks;
    newest.keys = &keys;
    panel.set_active(false);
}

void build_header_bar(MenuScreens& s) {
    engine::RectTransform& bar = engine::create_ui_element(s.world, "header_panel", s.canvas);
    bar.anchor_min = {0, 1};
    bar.anchor_max = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.size_delta = {0, 76};
    bar.game_object().add_component<engine::Image>().color = engine::Color(0, 0, 0, 0.55f);
    engine::Transform& at = bar.transform();
    s.menu->header_panel = &bar.game_object();
    kravok::header_panel& h = *s.header;
    h.main_menu_panel = s.menu->main_menu_panel;
    h.adv_panel = s.menu->adv_panel;

    Ref<kravok::header_panel> ref = s.header;
    Ref<kravok::main_menu_1> menu_ref = s.menu;
    menu::icon_button(s.world, at, "Settings Button", engine::IconGlyph::Gear, {0, 0.5f}, {50, 0},
                      60, menu::colors::quiet, [ref] {
                          if (kravok::header_panel* p = ref.get()) p->setting_btn_pressed();
                      });
    menu::icon_button(s.world, at, "Rate Button", engine::IconGlyph::Star, {0, 0.5f}, {120, 0}, 60,
                      menu::colors::quiet, [ref] {
                          if (kravok::header_panel* p = ref.get()) p->rate_us_btn_pressed();
                      });
    menu::button(
        s.world, at, "SHARE", {0, 0.5f}, {235, 0}, {140, 60}, menu::colors::quiet,
        [ref] {
            if (kravok::header_panel* p = ref.get()) p->share_simple();
        },
        22);
    menu::icon_button(s.world, at, "Items Button", engine::IconGlyph::Medic, {1, 0.5f}, {-330, 0},
                      60, menu::colors::play, [menu_ref] {
                          if (kravok::main_menu_1* m = menu_ref.get()) m->nec_open();
                      });
    engine::Text& coins = menu::coin_label(s.world, at, {1, 0.5f}, {-170, 0}, 30);
    auto& counter = coins.game_object().add_component<kravok::show_values>();
    counter.type = kravok::value_type::coins;
    counter.text = &coins;
    s.header_coins = &coins;
    bar.game_object().set_active(false);
}

}  // namespace content
