// The loading screen: real progress, the 15-frame "99%" hold, "Done", and
// reloading the level with the level number kept.
#include "boot/loading_text.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "progress/game_data.h"
#include "support/progress_world.h"

namespace {

using kravok::loading_text;
using testing_support::ProgressWorld;

// A scene load can destroy the panel while a test still holds it, so the fields are Refs, which
// can be tested before use as the frame loop below does with the label.
struct Panel {
    engine::Ref<loading_text> loading;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Image> bar_bg;
    engine::Ref<engine::GameObject> hidden;
};

// A loading panel like the menu's: inactive until a sender shows it.
Panel build_panel(engine::World& w, bool survives_scene_loads = false) {
    Panel p;
    engine::GameObject& screen = w.create_object("menu_panel");
    engine::GameObject& panel = w.create_object("loading_panel");
    auto& loading = panel.add_component<loading_text>();
    loading.percentage_loaded =
        &w.create_object("pct", &panel.transform()).add_component<engine::Text>();
    loading.loading_bar =
        &w.create_object("bar", &panel.transform()).add_component<engine::Image>();
    loading.loading_bar_bg =
        &w.create_object("bg", &panel.transform()).add_component<engine::Image>();
    // The null entry makes showing the panel also pass over an empty slot in the list of things to
    // hide.
    loading.objs = {&screen, nullptr};
    panel.set_active(false);
    if (survives_scene_loads) w.dont_destroy_on_load(panel);
    return {&loading, loading.percentage_loaded, loading.loading_bar, loading.loading_bar_bg,
            &screen};
}

// Shows the panel first and then names the method to run on it. The empty default argument serves
// start_loading_loaded, which is sent without a scene name.
void send(const Panel& p, const char* message, engine::MessageArg arg = {}) {
    p.loading->game_object().set_active(true);
    p.loading->game_object().send_message(message, arg, engine::Receiver::Required);
}

class LoadingText : public ::testing::Test {
  protected:
    // Declared before w, which is a reference into it. The panel below is filled by the scene
    // builders, so it always stands for the one built last.
    ProgressWorld pw;
    testing_support::TestWorld& w = pw.world();
    Panel panel;

    void SetUp() override {
        w.scenes().register_scene(
            {"main_menu", 1, [this](engine::World& world) { panel = build_panel(world); }, {}});
        // Two preparation steps: the load reports 0.45 after the first.
        w.scenes().register_scene({"1",
                                   2,
                                   [](engine::World& world) { world.create_object("level"); },
                                   {[](engine::World&) {}, [](engine::World&) {}}});
        w.scenes().load("main_menu");
        w.run_frames(1);
    }
};

TEST_F(LoadingText, ShowingThePanelHidesTheScreenBehindIt) {
    EXPECT_TRUE(panel.hidden->active_self());
    // Set by hand, so that finding it false afterwards proves that showing the panel resets it.
    panel.loading->loaded = true;
    send(panel, "start_loading", std::string("1"));
    EXPECT_FALSE(panel.hidden->active_self());
    EXPECT_FALSE(panel.loading->loaded);
}

// Frame by frame: the label as scaled by 1/0.9, the bar as reported, the
// hold at "99%" for 15 frames, then "Done" and the scene.
TEST_F(LoadingText, ShowsProgressHoldsAt99ThenActivates) {
    send(panel, "start_loading", std::string("1"));
    struct Seen {
        std::string label;
        float bar;
        float bar_bg;
    };
    std::vector<Seen> seen;
    // The cap of 100 samples turns a load that never finishes into a failed assertion instead of
    // an endless loop.
    while (w.scenes().active_name() == "main_menu" && seen.size() < 100) {
        w.run_frames(1);
        // In the frame that activates the level the menu's panel is gone, so that frame adds no
        // sample.
        if (panel.label)
            seen.push_back(
                {panel.label->text(), panel.bar->fill_amount(), panel.bar_bg->fill_amount()});
    }
    ASSERT_EQ(w.scenes().active_name(), "1");
    // 0 before the first preparation step, 0.45 after it, then the loaded
    // 0.9 held for 15 frames, then "Done".
    ASSERT_EQ(seen.size(), 2u + 15u + 1u);
    EXPECT_EQ(seen[0].label, "0%");
    // The label shows 0.45 / 0.9 = 0.5, while the bar keeps the reported 0.45.
    EXPECT_EQ(seen[1].label, "50%");
    EXPECT_EQ(seen[1].bar, 0.45f);
    EXPECT_EQ(seen[1].bar_bg, 0.45f);
    int holds = 0;
    for (const Seen& s : seen) {
        if (s.label == "99%") {
            ++holds;
            // During the hold the bar stands at a fixed 0.98, not at the reported 0.9.
            EXPECT_EQ(s.bar, 0.98f);
            EXPECT_EQ(s.bar_bg, 0.98f);
        }
    }
    EXPECT_EQ(holds, 15);
    EXPECT_EQ(seen.back().label, "Done");
    EXPECT_EQ(seen.back().bar, 1.0f);
    EXPECT_EQ(seen[seen.size() - 2].label, "99%");
}

TEST_F(LoadingText, ReloadingTheLevelKeepsTheChosenLevel) {
    kravok::game_data::Instance(w).level_no = 4;
    // Takes the place of the level registered in SetUp, because the reload has to be sent to a
    // panel inside the level itself.
    w.scenes().register_scene(
        {"1", 2, [this](engine::World& world) { panel = build_panel(world); }, {}});
    w.scenes().load("1");
    w.run_frames(1);
    const int first_handle = w.scenes().active_handle();
    send(panel, "start_loading_loaded");
    w.run_frames(30);
    EXPECT_EQ(w.scenes().active_name(), "1");
    // The scene's name is the same before and after, so only a higher handle proves that it was
    // really loaded again.
    EXPECT_GT(w.scenes().active_handle(), first_handle);
    EXPECT_EQ(kravok::game_data::Instance(w).level_no, 4);
}

// The hold counter is never reset: a panel that outlives its scene skips
// the hold on its second load.
TEST_F(LoadingText, ASecondLoadFromTheSamePanelSkipsTheHold) {
    Panel kept = build_panel(w, true);
    send(kept, "start_loading", std::string("1"));
    w.run_frames(30);
    ASSERT_EQ(w.scenes().active_name(), "1");
    // The fifteen held frames leave the counter at its limit, and it stays there for the second
    // load.
    EXPECT_EQ(kept.loading->counter, 15);
    // Hidden first, so that the send below really shows the panel again.
    kept.loading->game_object().set_active(false);
    send(kept, "start_loading", std::string("main_menu"));
    w.run_frames(3);  // wait, start, loaded at once: "Done"
    EXPECT_EQ(kept.label->text(), "Done");
    w.run_frames(1);
    EXPECT_EQ(w.scenes().active_name(), "main_menu");
}

TEST_F(LoadingText, AnUnknownSceneLeavesThePanelUp) {
    engine::LogCapture log;
    send(panel, "start_loading", std::string("no_such_scene"));
    w.run_frames(30);
    EXPECT_EQ(w.scenes().active_name(), "main_menu");
    EXPECT_TRUE(panel.loading->game_object().active_self());
    EXPECT_EQ(log.count(engine::LogLevel::Error, "no_such_scene"), 1);
    // The sequence has to end after the error and not go on waiting for a load that never began.
    EXPECT_EQ(panel.loading->running_sequence_count(), 0);
}

TEST_F(LoadingText, ASecondRequestWhileLoadingIsRefused) {
    engine::LogCapture log;
    send(panel, "start_loading", std::string("1"));
    // This names another scene than the first request, so arriving in "1" shows that the first
    // load went on undisturbed.
    send(panel, "start_loading", std::string("main_menu"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "already loading"), 1);
    w.run_frames(30);
    EXPECT_EQ(w.scenes().active_name(), "1");
}

}  // namespace
