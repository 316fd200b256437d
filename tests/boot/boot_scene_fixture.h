#pragma once
// A boot scene as small as the boot needs: the boot component with its
// loading panel (fake progress bar and label), consent dialog and date
// checker, and a main menu that records that it arrived. The main menu can
// be given preparation steps to make its load slow.

#include <string>
#include <vector>

#include "ads/read_date.h"
#include "boot/fake_loading.h"
#include "boot/preloadingscene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_world.h"

namespace testing_support {

struct BootSetup {
    float time_to_load = 1.0f;
    bool date_checker = true;
    int expected_release_year = 2016;
    bool do_not_increase_coins = false;
    bool do_not_alter_date_checker = false;
    bool can_show_direct_rate_us = false;
    int main_menu_preparation_steps = 0;
};

struct BootScene {
    engine::Ref<kravok::preloadingscene> boot;
    engine::Ref<kravok::fake_loading> progress;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> dialog;
    engine::Ref<kravok::read_date> gate;
};

inline void build_boot(engine::World& w, const BootSetup& setup, BootScene& out) {
    engine::GameObject* checker = nullptr;
    if (setup.date_checker) {
        checker = &w.create_object("date_checker");
        auto& gate = checker->add_component<kravok::read_date>();
        gate.expected_year = setup.expected_release_year;
        out.gate = &gate;
    }
    auto& boot = w.create_object("preloadingscene").add_component<kravok::preloadingscene>();
    boot.can_show_direct_rate_us = setup.can_show_direct_rate_us;
    boot.doNotIncreaseCoins = setup.do_not_increase_coins;
    boot.doNotAlterDateChecker = setup.do_not_alter_date_checker;
    boot.date_checker = checker;

    engine::GameObject& panel = w.create_object("loading_panel");
    auto& progress = panel.add_component<kravok::fake_loading>();
    progress.timeToLoad = setup.time_to_load;
    progress.preloadingscene_script = &boot;
    progress.buttonToLoad =
        &w.create_object("bar", &panel.transform()).add_component<engine::Image>();
    progress.PercentageText =
        &w.create_object("label", &panel.transform()).add_component<engine::Text>();
    panel.set_active(false);

    engine::GameObject& dialog = w.create_object("dialog");
    dialog.set_active(false);

    boot.loading_panel = &panel;
    boot.dialog = &dialog;
    out = {&boot,   &progress, progress.PercentageText, progress.buttonToLoad, &panel,
           &dialog, out.gate};
}

// Registers "boot" and "main_menu" and loads the boot.
inline void start_boot(engine::World& w, const BootSetup& setup, BootScene& out) {
    w.scenes().register_scene(
        {"boot", 0, [setup, &out](engine::World& world) { build_boot(world, setup, out); }, {}});
    std::vector<std::function<void(engine::World&)>> steps(setup.main_menu_preparation_steps,
                                                           [](engine::World&) {});
    w.scenes().register_scene({"main_menu", 1,
                               [](engine::World& world) { world.create_object("menu"); },
                               std::move(steps)});
    w.scenes().load("boot");
}

}  // namespace testing_support
