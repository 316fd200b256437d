#pragma once
// An in-level screen on its own: IngameGui and the level controller on an
// object tagged "Ingamegui", every panel a hidden stand-in, labels for the
// figures, a loading panel that records what it is asked to load and a
// main camera that counts clicks.

#include <string>
#include <vector>

#include "level/ingame_gui.h"
#include "level/state/game_manager.h"
#include "level_fixture.h"
#include "platform/ui/text.h"
#include "progress/game_data.h"

namespace level_test {

// The loading panel and the main camera's sound bank, as far as the screen
// can tell.
struct Recorder : engine::Component {
    std::vector<std::string> calls;
    static void register_messages(engine::MessageTable& t) {
        t.on("start_loading", &Recorder::start_loading);
        t.on("start_loading_loaded", &Recorder::start_loading_loaded);
        t.on("Click", &Recorder::Click);
    }
    void start_loading(std::string scene) { calls.push_back("load " + scene); }
    void start_loading_loaded() { calls.push_back("reload"); }
    void Click() { calls.push_back("click"); }
};

struct IngameScreen : LevelWorld {
    explicit IngameScreen(int level_no = 3) {
        kravok::game_data::Instance(world()).level_no = level_no;
        engine::GameObject& object = world().create_object("ingame gui");
        object.set_tag("Ingamegui");
        manager = &object.add_component<kravok::GameManager>();
        gui = &object.add_component<kravok::IngameGui>();
        for (auto [field, name] : panels()) *field = &panel(name);
        gui->ingame_panel->set_active(true);
        gui->controls->set_active(true);
        for (auto [field, name] : labels())
            *field = &world().create_object(name).add_component<engine::Text>();
        engine::GameObject& camera = world().create_object("camera");
        camera.set_tag("MainCamera");
        clicks = &camera.add_component<Recorder>();
        loading = &gui->loading_panel->add_component<Recorder>();
        world().run_frames(1);
    }

    bool shown(const engine::Ref<engine::GameObject>& p) const {
        return p.get() && p->active_self();
    }
    int click_count() const {
        return static_cast<int>(std::count(clicks->calls.begin(), clicks->calls.end(), "click"));
    }
    // Won in `seconds` with `enemies` counted by the level.
    void win(float seconds, int enemies) {
        manager->total_enemies = enemies;
        gui->time_remain = seconds;
        gui->game_ended(true);
    }

    kravok::IngameGui* gui = nullptr;
    kravok::GameManager* manager = nullptr;
    Recorder* clicks = nullptr;
    Recorder* loading = nullptr;

    std::vector<std::pair<engine::Ref<engine::GameObject>*, const char*>> panels() const {
        kravok::IngameGui& g = *gui;
        return {{&g.ingame_panel, "ingame_panel"},
                {&g.level_fail_panel, "level_fail_panel"},
                {&g.level_success_panel, "level_success_panel"},
                {&g.loading_panel, "loading_panel"},
                {&g.pause_panel, "pause_panel"},
                {&g.help_panel, "help_panel"},
                {&g.rate_us_panel, "rate_us_panel"},
                {&g.share_us_panel, "share_us_panel"},
                {&g.want_to_rate, "want_to_rate"},
                {&g.doubled_panel, "doubled_panel"},
                {&g.share_added_coins, "share_added_coins"},
                {&g.adv_panel, "adv_panel"},
                {&g.controls, "controls"}};
    }
    std::vector<std::pair<engine::Ref<engine::Text>*, const char*>> labels() const {
        kravok::IngameGui& g = *gui;
        return {{&g.game_end_total_coins, "coins"},
                {&g.game_end_total_time, "time"},
                {&g.game_end_enemies_killed, "enemies"},
                {&g.double_coins_text, "doubled"},
                {&g.time_remain_text, "clock"}};
    }
};

// For fixtures: a screen of level `Level` per test.
template <int Level = 3>
class IngameScreenTest : public ::testing::Test, public IngameScreen {
  protected:
    IngameScreenTest() : IngameScreen(Level) {}
};

}  // namespace level_test
