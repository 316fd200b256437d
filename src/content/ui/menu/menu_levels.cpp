// Level selection (20 level buttons of the mission shown, open or locked,
// and the three mission tabs) and the header bar over the selection
// screens.
#include <algorithm>
#include <array>
#include <string>

#include "content/tuning/level_data.h"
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
#include "platform/ui/button_navigation.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progress/game_data.h"

namespace content {
namespace {

using engine::Ref;

constexpr int kLevelColumns = 5;
constexpr engine::Vec2 kLevelButton{140, 84};
constexpr engine::Vec2 kLevelSpacing{170, 100};
constexpr engine::Vec2 kMissionTab{220, 50};
constexpr float kMissionTabStep = 240;
constexpr float kMissionTabsY = 180;
const engine::Color kShownTab(0.95f, 0.76f, 0.19f, 1);
const engine::Color kOtherTab(0.62f, 0.66f, 0.7f, 1);
const engine::Color kTabText = engine::Color::hex(0x1b1b1b);

int levels_per_mission() {
    return kravok::mission_sel_locking::levels_in_mission;
}

// The level button i of the mission shown stands for.
int level_of_button(int i) {
    return levels_per_mission() * kravok::main_menu_1::mission_no + i;
}

// The mission holding the newest level the player may start: the one a
// player coming back from a win means to go on in.
int mission_of_newest_level(engine::World& world) {
    const int newest =
        std::clamp(kravok::game_data::Instance(world).get_level_no(), 1, kLevelCount);
    const int per = levels_per_mission();
    return per > 0 ? (newest - 1) / per : 0;
}

// Before the locks, so they show the mission it picks.
class open_on_newest_mission : public engine::Component {
  public:
    void on_enable() override {
        kravok::main_menu_1::mission_no = mission_of_newest_level(world());
    }
};

// After the locks: the buttons are numbered for the mission shown, a slot
// past the last level there is holds no button (the levels to come say
// so), the shown mission's tab stands out, and the ring starts on the
// newest open level, the one a player coming back from a win means to
// play, not on the first every time.
class level_page : public engine::Component {
  public:
    Ref<kravok::level_selection_locking> locks;
    Ref<menu::panel_keys> keys;
    std::array<Ref<engine::Text>, kravok::level_selection_locking::kButtons + 1> captions;
    std::array<Ref<engine::Image>, kravok::mission_sel_locking::kMissions> tabs;
    Ref<engine::GameObject> more_to_come;

    void on_enable() override { arrange(); }

    // Shows mission m (an open tab was pressed).
    void show_mission(int m) {
        kravok::main_menu_1::mission_no = m;
        if (kravok::level_selection_locking* l = locks.get()) l->show_open_levels();
        arrange();
        // The ring goes with the page, to its newest open level.
        for (engine::GameObject* o = &game_object(); o; o = o->parent_object()) {
            if (auto* n = o->get_component<engine::ButtonNavigator>()) {
                if (menu::panel_keys* k = keys.get(); k && k->first) n->focus(k->first.get());
                return;
            }
        }
    }

  private:
    void arrange() {
        kravok::level_selection_locking* l = locks.get();
        if (!l) return;
        bool past_the_last = false;
        for (int i = 1; i <= kravok::level_selection_locking::kButtons; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int level = level_of_button(i);
            if (engine::Text* t = captions[k].get()) t->set_text(std::to_string(level));
            if (level <= kLevelCount) continue;
            past_the_last = true;
            for (auto* look : {l->unlocked_levels[k].get(), l->locked_levels[k].get()})
                if (look) look->set_active(false);
        }
        if (engine::GameObject* o = more_to_come.get()) o->set_active(past_the_last);
        for (int m = 0; m < kravok::mission_sel_locking::kMissions; ++m) {
            if (engine::Image* tab = tabs[static_cast<std::size_t>(m)].get())
                tab->color = m == kravok::main_menu_1::mission_no ? kShownTab : kOtherTab;
        }
        point_ring();
    }

    void point_ring() {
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

// The mission tabs: an open one is a button that shows its levels; a
// locked one shows its lock, and one with no levels yet says they are to
// come rather than waiting to be opened.
void build_missions(engine::World& world, engine::Transform& at, level_page& page) {
    engine::GameObject& strip = engine::create_ui_element(world, "missions", at).game_object();
    auto& locks = strip.add_component<kravok::mission_sel_locking>();
    Ref<level_page> page_ref(&page);
    for (int i = 0; i < kravok::mission_sel_locking::kMissions; ++i) {
        const engine::Vec2 spot{(static_cast<float>(i) - 1.0f) * kMissionTabStep, kMissionTabsY};
        engine::Button& open = menu::button(
            world, at, "MISSION " + std::to_string(i + 1), {0.5f, 0.5f}, spot, kMissionTab,
            kShownTab,
            [page_ref, i] {
                if (level_page* p = page_ref.get()) p->show_mission(i);
            },
            24);
        open.transform().children().front()->game_object().get_component<engine::Text>()->color =
            kTabText;
        page.tabs[static_cast<std::size_t>(i)] = open.get_component<engine::Image>();
        locks.mission_unlocked[static_cast<std::size_t>(i)] = &open.game_object();
        // A locked tab keeps its name beside the lock, so the player knows
        // what winning opens.
        engine::GameObject& shut = locked_look(world, at, spot, kMissionTab);
        engine::Transform& lock = *shut.transform().find("lock");
        const bool has_levels = i * levels_per_mission() + 1 <= kLevelCount;
        engine::create_label(world, shut.transform(),
                             has_levels ? "MISSION " + std::to_string(i + 1) : "COMING SOON",
                             {0.5f, 0.5f}, {has_levels ? 20.0f : 0.0f, 0}, kMissionTab, 22)
            .color = engine::Color(1, 1, 1, 0.75f);
        if (has_levels) {
            lock.game_object().get_component<engine::RectTransform>()->anchored_position = {-78, 0};
        } else {
            lock.game_object().set_active(false);
        }
        locks.mission_locked[static_cast<std::size_t>(i)] = &shut;
    }
}

}  // namespace

void build_level_panel(MenuScreens& s) {
    engine::GameObject& panel =
        menu::panel(s.world, s.canvas, "level_selection_panel", menu::colors::backdrop);
    auto& keys = panel.add_component<menu::panel_keys>();
    panel.add_component<open_on_newest_mission>();
    engine::Transform& at = panel.transform();
    s.menu->level_selection_panel = &panel;
    engine::create_label(s.world, at, "SELECT A LEVEL", {0.5f, 0.5f}, {0, 240}, {600, 50}, 34)
        .bold = true;

    auto& locks = panel.add_component<kravok::level_selection_locking>();
    auto& page = panel.add_component<level_page>();
    page.locks = &locks;
    page.keys = &keys;
    build_missions(s.world, at, page);
    Ref<kravok::main_menu_1> ref = s.menu;
    for (int i = 1; i <= kravok::level_selection_locking::kButtons; ++i) {
        engine::Button& open = menu::button(
            s.world, at, std::to_string(i), {0.5f, 0.5f}, level_grid_spot(i), kLevelButton,
            menu::colors::action,
            [ref, i] {
                if (kravok::main_menu_1* m = ref.get()) m->level_btn_pressed(level_of_button(i));
            },
            40);
        if (i == 1) menu::focus_first(open);
        page.captions[static_cast<std::size_t>(i)] =
            open.transform().children().front()->game_object().get_component<engine::Text>();
        locks.unlocked_levels[static_cast<std::size_t>(i)] = &open.game_object();
        locks.locked_levels[static_cast<std::size_t>(i)] =
            &locked_look(s.world, at, level_grid_spot(i), kLevelButton);
    }
    // Where the levels past the last one would stand.
    engine::Text& more = engine::create_label(s.world, at, "MORE LEVELS COMING SOON", {0.5f, 0.5f},
                                              {kLevelSpacing.x, 75}, {480, 60}, 28);
    more.color = engine::Color(1, 1, 1, 0.75f);
    page.more_to_come = &more.game_object();
    menu::back_button(
        menu::button(s.world, at, "BACK", {0, 0}, {125, 55}, {180, 70}, menu::colors::quiet, [ref] {
            if (kravok::main_menu_1* m = ref.get()) m->back_of_level_selection_pressed();
        }));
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
