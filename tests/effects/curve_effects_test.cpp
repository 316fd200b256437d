// The curve effects: sliding, popping and fading panels, also while the
// game is frozen.
#include <gtest/gtest.h>

#include "effects/curve_fadeout.h"
#include "effects/curve_move.h"
#include "effects/popup_scaling.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/synth.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

// Panels with curve effects are run frame by frame, and the tests check their position, scale or
// opacity, together with the objects shown when an effect gets far enough. The scene holds a
// canvas, one panel resting at (100, 50) and a second object that stands for whatever the effect
// reveals. A test sets the effect's fields right after adding it and before the first frame, since
// the effect starts from them. With time frozen, progress comes from a fixed step per frame, so
// those tests count frames instead of seconds.
struct PanelScene {
    TestWorld world;
    engine::Canvas& canvas = engine::create_canvas(world);
    engine::RectTransform& panel = engine::create_ui_element(world, "panel", canvas.transform());
    engine::GameObject& next = world.create_object("next");
    PanelScene() { panel.place({0.5f, 0.5f}, {100, 50}, {400, 300}); }
};

TEST(CurveMove, APanelShownWhilePausedSlidesInAFixedStepAFrame) {
    PanelScene s;
    // At time scale 0 no game time passes, so only the fixed step of 0.025 a frame can move the
    // panel.
    s.world.time().set_time_scale(0);
    auto& move = s.panel.game_object().add_component<kravok::curveMove>();
    move.curve = engine::AnimationCurve{{0, 0}, {1, 1}};
    move.next_obj = {&s.next};
    s.world.run_frames(1);
    EXPECT_FALSE(s.next.active_self());  // hidden until 40 % of the way
    EXPECT_NEAR(move.incrementStep, 0.025f, 1e-5f);
    EXPECT_LT(s.panel.anchored_position.x, 100);

    // Together with the first frame this makes 15 steps, or 0.375, just short of the 0.4 at which
    // the next object appears. The 16th frame reaches it.
    s.world.run_frames(14);
    EXPECT_NEAR(move.incrementStep, 15 * 0.025f, 1e-4f);
    EXPECT_FALSE(s.next.active_self());
    s.world.run_frames(1);  // 0.4
    EXPECT_TRUE(s.next.active_self());
    // These 30 frames bring the count to 46, more than the 40 steps of 0.025 that a full slide
    // takes.
    s.world.run_frames(30);
    EXPECT_FALSE(move.running());
    EXPECT_NEAR(s.panel.anchored_position.x, 100, 1e-3f);
    EXPECT_NEAR(s.panel.anchored_position.y, 50, 1e-3f);
}

TEST(CurveMove, ShowingItAgainSlidesFromTheOffsetBackToTheSamePlace) {
    PanelScene s;
    auto& move = s.panel.game_object().add_component<kravok::curveMove>();
    move.curve = engine::AnimationCurve{{0, 0.2f}, {1, 1}};
    move.speed = 2;
    s.world.run_seconds(1);
    EXPECT_NEAR(s.panel.anchored_position.x, 100, 1e-3f);

    s.panel.game_object().set_active(false);
    s.panel.game_object().set_active(true);
    // No frame has run since the panel was switched on again, so the enabling itself must move it
    // back to the offset. The slide then ends at 100 once more, so the resting place has to be
    // remembered and not read from the moved panel.
    EXPECT_NEAR(s.panel.anchored_position.x, -100, 1e-3f);  // quickSlideDistance away
    s.world.run_seconds(1);
    EXPECT_NEAR(s.panel.anchored_position.x, 100, 1e-3f);
}

TEST(CurveMoveDisable, SlidesToWhereItWasShownThenHidesItself) {
    PanelScene s;
    auto& move = s.panel.game_object().add_component<kravok::curve_move_disable>();
    move.curve = engine::AnimationCurve{{0, 0.1f}, {1, 1}};
    s.world.run_frames(1);
    EXPECT_TRUE(s.panel.game_object().active_self());
    // A little more than a second lets the slide finish. The panel must have hidden itself and
    // still be at its resting place, ready for the next showing.
    s.world.run_seconds(1.1f);
    EXPECT_FALSE(s.panel.game_object().active_self());
    EXPECT_NEAR(s.panel.anchored_position.x, 100, 1e-3f);
}

// An object without a rect transform is moved through its world position. The distance {0, 4, 0}
// starts the sign above its place, and it must come down to y = 1 again.
TEST(CurveMove, ASceneObjectMovesInTheWorld) {
    TestWorld world;
    engine::GameObject& sign = world.create_object("sign");
    sign.transform().set_position({5, 1, 0});
    auto& move = sign.add_component<kravok::curveMove>();
    move.curve = engine::AnimationCurve{{0, 0.3f}, {1, 1}};
    move.quickSlideDistance = {0, 4, 0};
    world.run_frames(1);
    EXPECT_GT(sign.transform().position().y, 1.5f);
    world.run_seconds(1.1f);
    EXPECT_NEAR(sign.transform().position().y, 1, 1e-4f);
}

// Adds sound to the panel scene. The recording backend keeps a list of played clips, so a test can
// count sounds. The audio service is declared before the source, and members are built in that
// order, so the service exists when the source is added.
struct PopupScene : PanelScene {
    engine::AudioSystem& audio =
        world.add_service<engine::AudioSystem>(engine::make_audio_backend(true));
    engine::AudioSource& source = panel.game_object().add_component<engine::AudioSource>();
    std::shared_ptr<const engine::AudioClip> two_seconds =
        engine::synth::tone("thud", engine::synth::Tone{.seconds = 2.0f});
    // The effect is a bare named object, so a test can tell whether it was spawned by looking for
    // "burst".
    engine::Template burst{
        "Burst", [](engine::World& w) -> engine::GameObject& { return w.create_object("burst"); }};
};

TEST(PopupScaling, ASoundDrivenPopLastsAsLongAsItsClip) {
    PopupScene s;
    auto& pop = s.panel.game_object().add_component<kravok::popup_scaling>();
    pop.curve = engine::AnimationCurve{{0, 0.05f}, {1, 1}};
    // With this flag the two-second clip sets the pace in place of the usual duration.
    pop.is_sound_depended = true;
    pop.hit_sound = s.two_seconds;
    pop.sound_player = &s.source;
    pop.sound_end_effect = s.burst;
    pop.next_obj = {&s.next};
    s.world.run_frames(1);
    EXPECT_EQ(s.audio.recording()->played_clips().size(), 1u);  // the start of the pop

    // With the first frame about 0.57 s have passed, just under the 0.6 s that is 30 % of the
    // clip; the next 0.1 s crosses it, which spawns the effect and plays a second clip.
    s.world.run_seconds(0.55f);
    EXPECT_EQ(s.world.find("burst"), nullptr);
    s.world.run_seconds(0.1f);  // 30 % of 2 s
    EXPECT_NE(s.world.find("burst"), nullptr);
    EXPECT_EQ(s.audio.recording()->played_clips().size(), 2u);

    // This stops at about 1.92 s, so the pop must still be running and the next object hidden.
    // Another 0.15 s passes the clip's end at 2 s.
    s.world.run_seconds(1.25f);
    EXPECT_TRUE(pop.running());
    EXPECT_FALSE(s.next.active_self());
    s.world.run_seconds(0.15f);
    EXPECT_FALSE(pop.running());
    EXPECT_TRUE(s.next.active_self());
    EXPECT_NEAR(s.panel.transform().local_scale().x, 1, 1e-4f);
}

TEST(PopupScaling, APopWhileFrozenGrowsAFixedStepAFrame) {
    PanelScene s;
    s.world.time().set_time_scale(0);
    auto& pop = s.panel.game_object().add_component<kravok::popup_scaling>();
    pop.curve = engine::AnimationCurve{{0, 0.2f}, {1, 1}};
    s.world.run_frames(1);
    EXPECT_NEAR(pop.incrementStep, 0.03f, 1e-5f);
    EXPECT_GT(s.panel.transform().local_scale().x, 0);
    // One frame plus 33 makes 34 steps of 0.03, or 1.02; a frame fewer would stop at 0.99, before
    // the end.
    s.world.run_frames(33);
    EXPECT_FALSE(pop.running());
    EXPECT_NEAR(s.panel.transform().local_scale().x, 1, 1e-4f);
}

TEST(PopupScalingDisable, ASoundDrivenOneSpendsItsOneTriggerOnTheEffect) {
    PopupScene s;
    auto& pop = s.panel.game_object().add_component<kravok::popup_scaling_disable>();
    pop.curve = engine::AnimationCurve{{0, 0.05f}, {1, 1}};
    pop.is_sound_depended = true;
    pop.hit_sound = s.two_seconds;
    pop.sound_player = &s.source;
    pop.sound_end_effect = s.burst;
    pop.next_obj = {&s.next};
    // Runs past the end of the two-second clip, so nothing checked below can still be waiting to
    // happen.
    s.world.run_seconds(2.2f);
    EXPECT_FALSE(pop.running());
    ASSERT_NE(s.world.find("burst"), nullptr);
    EXPECT_EQ(s.world.find("burst")->transform().position(), (engine::Vec3{-22, -22, -22}));
    // Unlike popup_scaling, this effect does not show the next object at its end: the trigger has
    // gone to the burst, so the object stays hidden.
    EXPECT_FALSE(s.next.active_self());
    EXPECT_TRUE(s.panel.game_object().active_self());  // it stays up
}

TEST(PopupScalingDisable, WithoutSoundItShowsItsObjectsHalfWay) {
    PanelScene s;
    auto& pop = s.panel.game_object().add_component<kravok::popup_scaling_disable>();
    pop.curve = engine::AnimationCurve{{0, 0.05f}, {1, 1}};
    pop.next_obj = {&s.next};
    // The two checks stand at 0.45 s and 0.55 s, on either side of the middle of a one-second pop.
    s.world.run_seconds(0.45f);
    EXPECT_FALSE(s.next.active_self());
    s.world.run_seconds(0.1f);
    EXPECT_TRUE(s.next.active_self());
}

TEST(CurveFadeoutImage, DefaultOffsetsFadeFromHalfToFullOpacity) {
    PanelScene s;
    auto& image = s.panel.game_object().add_component<engine::Image>();
    image.color = engine::Color(0.2f, 0.4f, 0.6f, 1);
    auto& fader = s.panel.game_object().add_component<kravok::curve_fadeout_image>();
    fader.curve = engine::AnimationCurve{{0, 0.05f}, {1, 1}};
    fader.this_image = &image;
    fader.should_disable = true;
    fader.next_obj = {&s.next};
    s.world.step(0);  // starts, no time passes
    // A fade from 0.5 to 1 on a curve that begins at 0.05 starts at 0.5 + 0.5 x 0.05 = 0.525,
    // which is why the tolerance is 0.03.
    EXPECT_NEAR(image.color.a, 0.5f, 0.03f);
    s.world.run_seconds(0.5f);
    EXPECT_GT(image.color.a, 0.5f);
    EXPECT_LT(image.color.a, 1.0f);
    s.world.run_seconds(0.6f);
    EXPECT_NEAR(image.color.a, 1.0f, 1e-4f);
    // Only the opacity may change; the blue part stands for the colour that has to survive the
    // fade.
    EXPECT_FLOAT_EQ(image.color.b, 0.6f);
    EXPECT_FALSE(s.panel.game_object().active_self());
    EXPECT_TRUE(s.next.active_self());
}

TEST(CurveFadeoutImage, CountsSlowMotionAsFrozen) {
    PanelScene s;
    s.world.time().set_time_scale(0.5f);
    auto& image = s.panel.game_object().add_component<engine::Image>();
    auto& fader = s.panel.game_object().add_component<kravok::curve_fadeout_image>();
    fader.curve = engine::AnimationCurve{{0, 0.05f}, {1, 1}};
    fader.this_image = &image;
    s.world.run_frames(1);
    // At half speed the fixed step is added on top of the scaled frame time: 0.03 + 0.5 / 60 is
    // about 0.0383, so the fade runs faster than in normal play.
    EXPECT_NEAR(fader.incrementStep, 0.03f + 0.5f / 60, 1e-4f);
}

TEST(CurveFadeout, StartsAtHalfAndFadesFromClearOnEveryLaterShowing) {
    PanelScene s;
    auto& picture = s.panel.game_object().add_component<engine::RawImage>();
    // The picture's own opacity of 0.8 plays no part in the result: the fade starts near 0.5 and
    // ends at 1.
    picture.color = engine::Color(1, 1, 1, 0.8f);
    auto& fader = s.panel.game_object().add_component<kravok::curve_fadeout>();
    fader.curve = engine::AnimationCurve{{0, 0.1f}, {1, 1}};
    fader.this_image = &picture;
    fader.QuickSlideOnEnable = true;
    s.world.step(0);
    EXPECT_NEAR(picture.color.a, 0.5f, 0.06f);
    s.world.run_seconds(1.1f);
    EXPECT_NEAR(picture.color.a, 1, 1e-4f);

    s.panel.game_object().set_active(false);
    s.panel.game_object().set_active(true);
    // Checked before a frame runs, so switching the panel on must clear the picture at once;
    // otherwise it could flash at full opacity.
    EXPECT_FLOAT_EQ(picture.color.a, 0);
    s.world.run_seconds(1.1f);
    EXPECT_NEAR(picture.color.a, 1, 1e-4f);
}

}  // namespace
