// The legacy clip player: play and cross-fade by name, lengths, events, and
// custom properties through Animatable.
#include "platform/anim/clip_player.h"

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "platform/anim/animatable.h"
#include "platform/core/log.h"

namespace {

// Stands in for a UI picture with a colour.
class Tint : public engine::Component, public engine::Animatable {
  public:
    // Public so that the tests can read straight back what a clip wrote. It starts at 1, the value
    // of fade_out's first key.
    float alpha = 1;
    // Turns a name into an index, with -1 for a name this component does not offer. Since 0 is the
    // one valid index, the three overrides below ignore theirs.
    int find_animated_property(std::string_view name) const override {
        return name == "alpha" ? 0 : -1;
    }
    // Matches the single value in the alpha keys of the clips below.
    int animated_property_size(int) const override { return 1; }
    // The outer braces make the AnimValue and the inner ones fill its array v, whose first element
    // the setter reads back.
    engine::AnimValue animated_property(int) const override { return {{alpha}}; }
    void set_animated_property(int, const engine::AnimValue& v) override { alpha = v.v[0]; }
};

// The numbers are chosen for easy sums: fade_out gives alpha = 1 - t, pulse ends on the value it
// starts with so its loop has no jump, and slide moves 5 units a second. Ready sits on the very
// end of its clip and Hit on the very start, the two places where an event is easily lost or sent
// twice.
const char* kUiClips = R"({"clips": [
  {"name": "fade_out", "length": 1, "tracks": [{"property": "alpha", "keys": [[0, 1], [1, 0]]}],
   "events": [{"time": 1, "function": "Ready"}]},
  {"name": "pulse", "length": 0.5, "loop": true, "tracks": [{"property": "alpha", "keys": [[0, 0.5], [0.25, 1], [0.5, 0.5]]}],
   "events": [{"time": 0, "function": "Hit"}]},
  {"name": "slide", "length": 2, "tracks": [{"property": "position", "keys": [[0, 0, 0, 0], [2, 10, 0, 0]]}]}
]})";

struct ClipPlayerTest : ::testing::Test {
    testing_support::TestWorld world;
    testing_support::CallLog log;
    // Members are initialised in the order they are declared, so world has to stay above panel,
    // and panel above tint.
    engine::GameObject& panel = world.create_object("panel");
    Tint& tint = panel.add_component<Tint>();
    engine::ClipPlayer* player = nullptr;

    void SetUp() override {
        world.add_service<engine::AnimationService>();
        panel.add_component<anim_test::EventProbe>().log = &log;
        player = &panel.add_component<engine::ClipPlayer>();
        std::string error;
        player->add_clips(engine::parse_clip_library_text(kUiClips, "ui.json", &error));
        // A fatal failure in SetUp keeps the test body from running, so clips that did not load
        // show up here with the parser's message.
        ASSERT_TRUE(player->has_clip("fade_out")) << error;
    }
};

TEST_F(ClipPlayerTest, ReportsClipLengths) {
    EXPECT_EQ(player->clip_length("slide"), 2.0f);
    // An unknown name gives an empty optional, which cannot be mistaken for a length.
    EXPECT_EQ(player->clip_length("missing"), std::nullopt);
}

TEST_F(ClipPlayerTest, PlaysAClipOnceAndHoldsItsLastFrame) {
    EXPECT_TRUE(player->play("fade_out"));
    EXPECT_TRUE(player->is_playing("fade_out"));
    // Thirty frames bring the one-second clip to its middle, so a frame is 1/60 s. The 40 frames
    // after that go past the end, which lies at frame 60.
    world.run_frames(30);
    EXPECT_NEAR(tint.alpha, 0.5f, 0.01f);
    world.run_frames(40);
    EXPECT_FALSE(player->is_playing());
    // Compared exactly: past the end the pose is the last key's value itself, with no overshoot.
    EXPECT_EQ(tint.alpha, 0);
    EXPECT_EQ(log.joined(), "Ready");  // the last frame's event, once
}

TEST_F(ClipPlayerTest, LoopsUntilStopped) {
    player->play("pulse");
    world.run_seconds(1.2f);
    EXPECT_TRUE(player->is_playing("pulse"));
    EXPECT_EQ(log.count("Hit"), 3);  // at 0, 0.5 and 1.0
    player->stop();
    // Read after stop(), so the ten frames that follow show that a stopped player no longer writes
    // the property.
    float alpha = tint.alpha;
    world.run_frames(10);
    EXPECT_EQ(tint.alpha, alpha);
}

TEST_F(ClipPlayerTest, CrossFadeBlendsFromWhereThePoseWas) {
    player->play("pulse");
    world.run_seconds(0.25f);  // alpha at 1
    player->cross_fade("fade_out", 0.5f);
    // At the start of the fade the new clip has no weight yet, so alpha must not jump.
    EXPECT_NEAR(tint.alpha, 1, 0.02f);
    // The old pose is held, not played on. Had pulse kept running it would be back at 0.5 by now,
    // and the blend would give 0.625 instead.
    world.run_seconds(0.25f);  // half way between the old pose (1) and fade_out at 0.25 (0.75)
    EXPECT_NEAR(tint.alpha, 0.875f, 0.02f);
    world.run_seconds(0.5f);
    // By now 0.75 s have passed since the fade began, more than its 0.5 s, so alpha is 1 - 0.75.
    EXPECT_NEAR(tint.alpha, 0.25f, 0.02f);  // fade_out alone
}

TEST_F(ClipPlayerTest, UnknownClipIsLoggedAndIgnored) {
    engine::LogCapture capture;
    player->play("pulse");
    // A refused cross-fade must leave the running clip alone, so a mistyped name costs a log line
    // and not the animation.
    EXPECT_FALSE(player->cross_fade("fired_anim_1"));
    EXPECT_TRUE(player->is_playing("pulse"));
    EXPECT_EQ(capture.count("no clip named 'fired_anim_1'"), 1);
}

TEST_F(ClipPlayerTest, PlaysOnRealTimeWhenAsked) {
    world.time().set_time_scale(0);
    player->play("slide");
    world.run_seconds(1);
    EXPECT_EQ(panel.transform().local_position().x, 0);  // frozen with the game
    // Switched while the clip is playing. The frozen second is not caught up: one real second
    // gives x = 5, where two would give 10.
    player->unscaled_time = true;
    world.run_seconds(1);
    EXPECT_NEAR(panel.transform().local_position().x, 5, 0.1f);
}

TEST_F(ClipPlayerTest, PlaysAutomaticallyWhenEnabled) {
    // SetUp added the player to an active object before it had a clip to start with. Turning the
    // object off and on again makes it become enabled with the name in place.
    panel.set_active(false);
    player->play_automatically = "slide";
    panel.set_active(true);
    EXPECT_TRUE(player->is_playing("slide"));
    world.run_seconds(1);
    EXPECT_NEAR(panel.transform().local_position().x, 5, 0.1f);
}

// Built without the fixture, whose panel carries a Tint that would answer to 'alpha'.
TEST(ClipPlayerBinding, ATrackNothingAnswersIsLoggedAndLeftOut) {
    engine::LogCapture capture;
    testing_support::TestWorld world;
    world.add_service<engine::AnimationService>();
    auto& o = world.create_object("plain");
    auto& player = o.add_component<engine::ClipPlayer>();
    player.add_clips(engine::parse_clip_library_text(kUiClips, "ui.json", nullptr));
    // Playing succeeds even though the clip's one track finds nothing to drive; a track that
    // cannot be bound does not refuse the clip.
    EXPECT_TRUE(player.play("fade_out"));
    world.run_frames(5);
    // One message after five frames: the miss is logged once, not on each frame.
    EXPECT_EQ(capture.count("animates 'alpha' of '', which nothing there offers"), 1);
}

}  // namespace
