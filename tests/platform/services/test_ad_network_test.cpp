// The test ad network as an SDK: placements that load in the background,
// listener callbacks in later frames, the TEST AD screens with their
// buttons, the input they take, banners, and offline.
#include "platform/services/test_ad_network.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/input/sdl_input.h"
#include "platform/render/display.h"
#include "platform/services/platform_services.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing_support::TestWorld;

// Turns the callbacks into lines of text in the order they arrive, such as "finish video failed",
// so tests can count exact events. Errors are stored without their detail, so their count covers
// all placements together.
struct Heard : AdNetworkListener {
    std::vector<std::string> events;
    void on_ad_ready(std::string_view p) override { events.push_back("ready " + std::string(p)); }
    void on_ad_start(std::string_view p) override { events.push_back("start " + std::string(p)); }
    void on_ad_finish(std::string_view p, AdShowResult r) override {
        events.push_back("finish " + std::string(p) + " " + to_string(r));
    }
    void on_ad_error(std::string_view) override { events.push_back("error"); }
    // Matches whole entries, not parts of them: "ready video" does not count "ready rewarded".
    int count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

// The same load time, failure rate and never-ready flag go to all three placements. The defaults
// load in two seconds and never fail, which the waits of 2.5 seconds in the tests rely on.
TestAdNetworkSettings settings(double load = 2, double fail = 0, bool never = false) {
    TestAdNetworkSettings s;
    s.placements = {{"video", AdPlacementKind::Interstitial, load, fail, never},
                    {"rewarded", AdPlacementKind::Rewarded, load, fail, never},
                    {"banner", AdPlacementKind::Banner, load, fail, never}};
    return s;
}

// The network is given the address of `heard`, so this struct must stay where it was built; don't
// copy or move it. The three service pointers refer to services added to `world`.
struct NetworkWorld {
    TestWorld world;
    PlatformServices* phone;
    SdlInput* input;
    TestAdNetwork* network;
    Heard heard;

    explicit NetworkWorld(TestAdNetworkSettings s = settings()) {
        SdlInputOptions in;
        // Keeps gamepads attached to the machine out of the input, which is then driven by the
        // script.
        in.read_pads = false;
        input = &world.add_service<SdlInput>(in);
        // Game code asks the world for the `Input` interface, not for `SdlInput`, so the service
        // has to be findable under that type as well. `GameReader` below depends on it.
        world.expose_service_as<Input>(*input);
        phone = &world.add_service<PlatformServices>(world);
        // Pinned, so that loading doesn't depend on the network of the machine running the tests.
        phone->set_internet_reachable(true);
        network = &world.add_service<TestAdNetwork>(std::move(s));
        network->add_listener(&heard);
    }
};

TEST(TestAdNetwork, PlacementsBecomeReadyAfterTheirLoadTime) {
    NetworkWorld w;
    EXPECT_FALSE(w.network->is_ready("video"));  // not started yet
    w.network->initialize("app", false);
    // Loading takes two seconds: not ready at 1.5, ready at 2.5. An id that isn't in the settings
    // is simply never ready.
    w.world.run_seconds(1.5f);
    EXPECT_FALSE(w.network->is_ready("video"));
    w.world.run_seconds(1.0f);
    EXPECT_TRUE(w.network->is_ready("video"));
    EXPECT_TRUE(w.network->is_ready("banner"));
    EXPECT_FALSE(w.network->is_ready("unknown"));
    EXPECT_EQ(w.heard.count("ready video"), 1);
    EXPECT_EQ(w.network->app_id(), "app");
}

TEST(TestAdNetwork, NothingIsReadyOfflineNeverReadyOrAlwaysFailing) {
    const struct {
        const char* name;
        TestAdNetworkSettings s;
        bool online;
        int errors_at_least;
    } cases[] = {
        {"offline", settings(), false, 0},
        {"never ready", settings(2, 0, true), true, 0},
        {"every load fails", settings(1, 1.0), true, 2},
    };
    // Zero for `errors_at_least` sets no demand. In the failing case a load takes one second, so
    // five seconds leave room for repeated attempts over three placements, and two errors show
    // that failures are reported.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkWorld w(c.s);
        // Set before `initialize`, so the network is already offline when loading would begin.
        w.phone->set_internet_reachable(c.online);
        w.network->initialize("app", false);
        // More than twice the two-second load time, so an ad that was merely slow would have shown
        // up.
        w.world.run_seconds(5);
        EXPECT_FALSE(w.network->is_ready("video"));
        EXPECT_FALSE(w.network->is_ready("rewarded"));
        EXPECT_GE(w.heard.count("error"), c.errors_at_least);
        // Back online, an offline network loads as usual.
        if (std::string(c.name) == "offline") {
            w.phone->set_internet_reachable(true);
            // The network isn't initialised again: the return of the connection is enough for
            // loading to go on, and 2.5 seconds cover a full load.
            w.world.run_seconds(2.5f);
            EXPECT_TRUE(w.network->is_ready("video"));
        }
    }
}

TEST(TestAdNetwork, AnInterstitialClosesAfterFiveSecondsAndLoadsAgain) {
    NetworkWorld w;
    w.network->initialize("app", false);
    w.world.run_seconds(2.5f);
    w.network->show("video");
    EXPECT_TRUE(w.network->full_screen_ad_showing());
    // Showing uses up the loaded ad, so the placement must load again before its next show.
    EXPECT_FALSE(w.network->is_ready("video"));
    EXPECT_EQ(w.heard.count("start video"), 0);  // heard in a later frame
    w.world.run_frames(1);
    EXPECT_EQ(w.heard.count("start video"), 1);
    // With the frame before it this makes a little over 4.5 seconds, short of the five after which
    // the ad can be closed. The press that follows must have no effect.
    w.world.run_seconds(4.5f);
    EXPECT_FALSE(w.network->close_available());
    w.network->press_close();
    EXPECT_TRUE(w.network->full_screen_ad_showing());
    // Brings the ad past 5.1 seconds, so the same press now closes it.
    w.world.run_seconds(0.6f);
    w.network->press_close();
    EXPECT_FALSE(w.network->full_screen_ad_showing());
    w.world.run_frames(1);
    EXPECT_EQ(w.heard.count("finish video finished"), 1);
    // The placement reloads by itself after closing, without another `initialize`, and again needs
    // its two seconds.
    w.world.run_seconds(2.5f);
    EXPECT_TRUE(w.network->is_ready("video"));
}

TEST(TestAdNetwork, ARewardedVideoIsSkippedOrWatchedToTheEnd) {
    // Both ways out start from the same state: one second in, the video can be skipped but not yet
    // closed.
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        NetworkWorld w;
        w.network->initialize("app", false);
        w.world.run_seconds(2.5f);
        w.network->show("rewarded");
        w.world.run_seconds(1);
        EXPECT_TRUE(w.network->skip_available());
        EXPECT_FALSE(w.network->close_available());
        if (skip) {
            w.network->press_skip();
        } else {
            // Together with the first second this is 15.5, past the end of the video. Skipping is
            // then replaced by closing, so the result is "finished" and not "skipped".
            w.world.run_seconds(14.5f);
            EXPECT_FALSE(w.network->skip_available());
            w.network->press_close();
        }
        w.world.run_frames(1);
        EXPECT_EQ(w.heard.count(skip ? "finish rewarded skipped" : "finish rewarded finished"), 1);
    }
}

TEST(TestAdNetwork, ShowingWhatIsNotReadyFinishesFailed) {
    NetworkWorld w;
    w.network->initialize("app", false);
    // No time has passed since `initialize`, so the placement is still loading. The failure comes
    // as a finish event with a failed result, in a later frame like the other callbacks, so a
    // caller waiting for the end of an ad still hears one.
    w.network->show("video");
    EXPECT_FALSE(w.network->full_screen_ad_showing());
    w.world.run_frames(1);
    EXPECT_EQ(w.heard.count("finish video failed"), 1);
}

// What game code reads of the input, frame by frame.
class GameReader : public Component {
  public:
    int z_downs = 0;
    int presses = 0;
    void update() override {
        // Looks the input up each frame and dereferences it unchecked, so the world must already
        // offer an `Input` service. `NetworkWorld` sees to that.
        Input& in = *world().service<Input>();
        if (in.key_down(Key::Z)) ++z_downs;
        if (in.primary_pressed()) ++presses;
    }
};

TEST(TestAdNetwork, WhileAnAdIsUpTheGameGetsNoInputAndItsButtonsTakeTheTouches) {
    NetworkWorld w;
    auto& reader = w.world.create_object("reader").add_component<GameReader>();
    w.network->initialize("app", false);
    w.world.run_seconds(2.5f);
    w.network->show("video");
    // A key and a touch away from the close button, both made while the ad is up; the counters
    // below show that neither reached the game.
    w.input->script().tap(Key::Z);
    w.input->script().touch_down(0, {10, 10});
    w.world.run_frames(2);
    w.input->script().touch_up(0);
    // Long enough for the interstitial's five seconds to pass, so the close button works when it
    // is touched.
    w.world.run_seconds(5);
    EXPECT_EQ(reader.z_downs, 0);
    EXPECT_EQ(reader.presses, 0);
    // A touch on the close button, as a player's finger would.
    const TestAdNetwork::Layout l = w.network->layout(w.input->screen_size());
    // A second finger id, separate from the first touch. The position comes from the layout for
    // the input's own screen size, so it stays right if the panel is rearranged.
    w.input->script().touch_down(1, l.close_button.center());
    w.world.run_frames(1);
    EXPECT_FALSE(w.network->full_screen_ad_showing());
    // The finger is lifted after the ad has gone. The frames that follow would show a press in the
    // game if the touch were handed over halfway.
    w.input->script().touch_up(1);
    w.world.run_frames(2);
    EXPECT_EQ(reader.presses, 0);  // the closing touch stays the ad's
    // Shows that the block ends with the ad: the same key now arrives, and exactly once.
    w.input->script().tap(Key::Z);
    w.world.run_frames(2);
    EXPECT_EQ(reader.z_downs, 1);
}

TEST(TestAdNetwork, ABannerLoadsShowsAndHides) {
    NetworkWorld w;
    w.network->initialize("app", false);
    w.world.run_seconds(2.5f);
    // The callbacks below hold this by reference and run in later frames, so it has to outlive the
    // frames run here.
    std::vector<std::string> said;
    w.network->banner_set_position(BannerAnchor::TopCenter);
    // The banner is shown from inside its own loaded callback, so the network must allow a call
    // back into itself at that point.
    w.network->banner_load(
        "banner",
        [&] {
            said.push_back("loaded");
            w.network->banner_show(
                "banner", [&] { said.push_back("shown"); }, [&] { said.push_back("hidden"); });
        },
        [&](const std::string&) { said.push_back("failed"); });
    // Loading and showing both report through callbacks in later frames, so the chain needs more
    // than one.
    w.world.run_frames(3);
    EXPECT_TRUE(w.network->banner_visible());
    // Follows from the top anchor set above: the strip starts at the screen's upper edge.
    EXPECT_EQ(w.network->layout({1280, 720}).banner.y, 0);
    w.network->banner_hide(true);
    w.world.run_frames(1);
    EXPECT_FALSE(w.network->banner_visible());
    EXPECT_EQ(said, (std::vector<std::string>{"loaded", "shown", "hidden"}));
}

// The screens as drawn: the TEST AD panel over the whole game, the banner
// strip at the bottom centre. KRAVOK_SHOTS=<folder> keeps the frames as PNGs.
TEST(TestAdNetwork, TheScreensAreDrawnOverTheGame) {
    NetworkWorld w;
    DisplayOptions o;
    // Draws without a window, so the test can run on a machine with no screen.
    o.headless = true;
    o.width = 640;
    o.height = 360;
    o.draw_every_frame = true;
    auto& display = w.world.add_service<Display>(o);
    ASSERT_TRUE(display.ok());
    // The pixel checks read `last_frame()`, so finished frames have to be kept.
    display.set_keep_frames(true);
    // The network draws after the display, as the game adds them.
    w.network = &w.world.add_service<TestAdNetwork>(settings());
    w.network->initialize("app", false);
    w.world.run_seconds(2.5f);
    // Null when the variable isn't set, and `keep` then does nothing.
    const char* shots = std::getenv("KRAVOK_SHOTS");
    auto keep = [&](const char* name) {
        if (shots) display.request_screenshot(std::filesystem::path(shots) / name);
    };

    w.network->banner_load("banner", [&] { w.network->banner_show("banner", {}, {}); }, {});
    // Gives the nested load and show time to take effect before a picture is requested. The
    // request comes before the frame it should capture, hence the single frame after `keep`.
    w.world.run_frames(2);
    keep("test_ad_banner.png");
    w.world.run_frames(1);
    // Computed for the display's own 640 by 360, so layout positions can be used directly as pixel
    // positions.
    const TestAdNetwork::Layout l = w.network->layout({640, 360});
    Color banner = display.last_frame()->pixel(static_cast<int>(l.banner.center().x + 100),
                                               static_cast<int>(l.banner.center().y));
    EXPECT_GT(banner.r, 0.8f);
    EXPECT_LT(banner.b, 0.3f);

    w.network->show("rewarded");
    // Well inside the video, so the panel is still up when the frame is read.
    w.world.run_seconds(3);
    keep("test_ad_video.png");
    w.world.run_frames(1);
    // Ten pixels in from the panel's left edge, at half its height. Strong red and green with
    // little blue mean a yellow panel.
    Color panel = display.last_frame()->pixel(static_cast<int>(l.panel.x + 10),
                                              static_cast<int>(l.panel.center().y));
    EXPECT_GT(panel.r, 0.8f);
    EXPECT_GT(panel.g, 0.6f);
    EXPECT_LT(panel.b, 0.3f);
}

TEST(TestAdNetwork, TheSettingsFileIsReadOrRefused) {
    std::string error;
    auto s = TestAdNetworkSettings::parse(
        R"({"placements":[{"id":"video","kind":"interstitial","load_seconds":1,"fail_rate":0.5}]})",
        "test_ad_network.json", &error);
    ASSERT_TRUE(s) << error;
    // One half is exact in binary floating point, so plain equality is fine here.
    EXPECT_EQ(s->placements[0].fail_rate, 0.5);
    // In turn: an unknown kind, a failure rate above 1, an empty id, and an array in place of the
    // object.
    for (const char* bad : {R"({"placements":[{"id":"v","kind":"popup"}]})",
                            R"({"placements":[{"id":"v","kind":"banner","fail_rate":2}]})",
                            R"({"placements":[{"id":"","kind":"banner"}]})", R"([])"}) {
        EXPECT_FALSE(TestAdNetworkSettings::parse(bad, "test_ad_network.json", &error)) << bad;
        EXPECT_EQ(error.rfind("test_ad_network.json", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace engine
