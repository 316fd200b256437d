// The screen switcher, the fader and the level set-up.
#include "combat/hud/ui_manager.h"

#include <gtest/gtest.h>

#include "combat/camera/camera_follow.h"
#include "combat/input/input_manager.h"
#include "combat/presentation_world.h"
#include "combat/sound/audio_player.h"
#include "combat/stage/level_init.h"
#include "platform/audio/synth.h"
#include "platform/ui/image.h"

namespace {

using presentation_test::PresentationWorld;

// Checks the screen switcher, the fader and the level set-up in worlds built by hand. ScreensTest
// lays one fader image and three screens on a canvas, and manager() hands out a switcher over
// them, with or without the fader. The fader tests step the clock and read the image's opacity.
// LevelInitTest registers templates and settings first; its tests then add a LevelInit and look
// for what it made by type or by name.
class ScreensTest : public PresentationWorld {
  protected:
    ScreensTest() {
        auto& canvas = engine::create_canvas(world);
        fade_image =
            &engine::create_image(world, canvas.transform(), "Fader", {0.5f, 0.5f}, {}, {100, 100});
        fader = &fade_image->game_object().add_component<kravok::UIFader>();
        fader->img = fade_image;
        a = &world.create_object("A", &canvas.transform());
        b1 = &world.create_object("B1", &canvas.transform());
        b2 = &world.create_object("B2", &canvas.transform());
    }
    kravok::UIManager& manager(bool with_fader) {
        auto& m = world.create_object("UI").add_component<kravok::UIManager>();
        m.UIMenus = {{"A", a}, {"B", b1}, {"B", b2}};
        if (with_fader) m.UI_fader = fader;
        // The switcher was added to an active object and woke with an empty list, so the screens
        // have to be hidden by hand once the list is filled.
        m.DisableAllScreens();
        return m;
    }
    engine::Image* fade_image = nullptr;
    kravok::UIFader* fader = nullptr;
    engine::GameObject *a = nullptr, *b1 = nullptr, *b2 = nullptr;
};

TEST_F(ScreensTest, ShowingAScreenPicksTheLastOfItsNameAndMayKeepOthers) {
    auto& m = manager(false);
    m.ShowMenu("A");
    // Two screens are named B and the later entry is the one shown; false leaves A up.
    m.ShowMenu("B", false);
    EXPECT_TRUE(a->active_self());
    EXPECT_FALSE(b1->active_self());
    EXPECT_TRUE(b2->active_self());
    m.ShowMenu("B");  // hides the others first
    EXPECT_FALSE(a->active_self());
    m.CloseMenu("B");
    EXPECT_FALSE(b2->active_self());
}

TEST_F(ScreensTest, UnknownNamesAndMissingObjectsAreLogged) {
    auto& m = manager(true);
    engine::LogCapture log;
    m.ShowMenu("Nope");
    EXPECT_EQ(log.count("no menu found with name: Nope"), 1);
    EXPECT_TRUE(m.is_active_and_enabled());
    // The fade-in still starts.
    world.run_seconds(0.35f);
    EXPECT_TRUE(fade_image->enabled());
    m.UIMenus.push_back({"Gone", nullptr});
    m.DisableAllScreens();
    EXPECT_EQ(log.count("Null ref found in UI with name: Gone"), 1);
}

TEST_F(ScreensTest, TheSwitcherHidesItsScreensAndOutlivesTheScene) {
    auto& o = world.create_object("UI");
    // Kept inactive so that the list is filled before the switcher wakes; waking alone must then
    // hide A, with no call to DisableAllScreens.
    o.set_active(false);
    auto& m = o.add_component<kravok::UIManager>();
    m.UIMenus = {{"A", a}};
    o.set_active(true);  // awake now
    EXPECT_FALSE(a->active_self());
}

// The start opacity shows from the call on, through the delay: a fade-in
// asked for as a level opens covers it at once.
TEST_F(ScreensTest, FadesHoldTheirStartThroughTheDelayThenRunTheirCourse) {
    struct Case {
        kravok::UIFader::FADE dir;
        float start, end;
        bool enabled_after;
    } cases[] = {{kravok::UIFader::FADE::FadeIn, 1, 0, false},
                 {kravok::UIFader::FADE::FadeOut, 0, 1, true}};
    for (const Case& c : cases) {
        // Disabled again for each case, so Fade itself must be what turns the image on.
        fade_image->set_enabled(false);
        fader->Fade(c.dir, 1.0f, 0.5f);
        EXPECT_TRUE(fade_image->enabled());
        EXPECT_EQ(fade_image->color.a, c.start);
        world.run_seconds(0.4f);
        EXPECT_EQ(fade_image->color.a, c.start) << "still waiting out the delay";
        // 0.6 s after the call the one-second course is 0.1 s old, behind the 0.5 s delay, so a
        // fade-in stands at 1 - 0.1 = 0.9 and a fade-out at 0.1. Half a second later they stand at
        // 0.4 and 0.6, and by 1.6 s the end value is exact. The fade-in then turns its image off,
        // while the fade-out leaves its opaque cover up.
        world.run_seconds(0.2f);
        EXPECT_NEAR(fade_image->color.a, c.start + (c.end - c.start) * 0.1f, 0.05f);
        world.run_seconds(0.5f);
        EXPECT_NEAR(fade_image->color.a, c.start + (c.end - c.start) * 0.6f, 0.05f);
        world.run_seconds(0.5f);
        EXPECT_EQ(fade_image->color.a, c.end);
        EXPECT_EQ(fade_image->enabled(), c.enabled_after);
    }
}

TEST_F(ScreensTest, AFadeRunsOnWhileTheGameStandsStill) {
    world.time().set_time_scale(0);  // a level waiting behind its start panel
    fader->Fade(kravok::UIFader::FADE::FadeIn, 1.0f, 0.3f);
    // Delay and course take 1.3 s of unscaled time, which run_seconds still advances at time scale
    // 0.
    world.run_seconds(1.4f);
    EXPECT_EQ(fade_image->color.a, 0);
    EXPECT_FALSE(fade_image->enabled());
}

TEST_F(ScreensTest, ANewFadeReplacesARunningOneAndAFaderWithoutImageDoesNothing) {
    fader->Fade(kravok::UIFader::FADE::FadeOut, 1.0f, 0);
    world.run_seconds(0.5f);
    fader->Fade(kravok::UIFader::FADE::FadeIn, 0.2f, 0);
    // The fade-out would stand at 0.8 by now had it gone on beside the new one; a zero and no
    // running sequence show that it was stopped.
    world.run_seconds(0.3f);
    EXPECT_EQ(fade_image->color.a, 0);
    EXPECT_FALSE(fade_image->enabled());
    EXPECT_EQ(fader->running_sequence_count(), 0);
    fader->img.reset();
    fader->Fade(kravok::UIFader::FADE::FadeOut, 1.0f, 0);
    EXPECT_EQ(fader->running_sequence_count(), 0);
}

// Registers the templates and the settings before a test adds a LevelInit, since that does its
// work as soon as it wakes, with no frame run. The templates hold little beyond the component that
// count() looks for; the audio player also has the Music item.
class LevelInitTest : public PresentationWorld {
  protected:
    LevelInitTest() {
        world.resources().add_template("AudioPlayer", [](engine::World& w) -> engine::GameObject& {
            auto& o = w.create_object("AudioPlayer");
            auto& p = o.add_component<kravok::AudioPlayer>();
            kravok::AudioItem music;
            music.name = "Music";
            music.volume = 0.5f;
            music.clip = {engine::synth::tone("theme", {})};
            p.AudioList = {music};
            return o;
        });
        auto simple = [](const char* name, auto add) {
            // Both captures are copies because the returned function is kept in the resources and
            // called after this constructor has returned.
            return [name, add](engine::World& w) -> engine::GameObject& {
                auto& o = w.create_object(name);
                add(o);
                return o;
            };
        };
        world.resources().add_template("InputManager",
                                       simple("InputManager", [](engine::GameObject& o) {
                                           o.add_component<kravok::InputManager>();
                                       }));
        world.resources().add_template("UI", simple("UI", [](engine::GameObject& o) {
                                           o.add_component<kravok::UIManager>();
                                       }));
        world.resources().add_template("GameCamera",
                                       simple("GameCamera", [](engine::GameObject& o) {
                                           o.add_component<kravok::CameraFollow>();
                                       }));
        world.resources().add_asset<kravok::GameSettings>("GameSettings", [] {
            kravok::GameSettings s;
            s.timeScale = 0.5f;
            s.framerate = 30;
            s.MusicVolume = 0.4f;
            return std::make_shared<const kravok::GameSettings>(s);
        });
    }
    // Counts by component, not by object name, so that an input manager under another name is seen
    // as well.
    template <class T>
    int count() {
        return static_cast<int>(world.find_objects_of_type<T>().size());
    }
};

TEST_F(LevelInitTest, CreatesWhatTheSceneLacksAppliesTheSettingsAndStartsTheMusic) {
    world.create_object("existing input").add_component<kravok::InputManager>();
    auto& init = world.create_object("LevelInit").add_component<kravok::LevelInit>();
    EXPECT_FLOAT_EQ(world.time().time_scale(), 0.5f);
    EXPECT_EQ(world.time().target_frame_rate(), 30);
    EXPECT_EQ(count<kravok::AudioPlayer>(), 1);
    EXPECT_EQ(count<kravok::InputManager>(), 1);  // the scene had one
    EXPECT_EQ(count<kravok::UIManager>(), 1);
    EXPECT_EQ(count<kravok::CameraFollow>(), 1);
    ASSERT_TRUE(init.audioplayer);

    EXPECT_EQ(world.find("Music"), nullptr);
    // 2.1 s at time scale 0.5 make 1.05 s of game time, enough for the music to have started. Its
    // volume is then the item's 0.5 times the setting's 0.4, that is 0.2.
    world.run_seconds(2.1f);  // one second of game time at half speed
    engine::GameObject* music = world.find("Music");
    ASSERT_NE(music, nullptr);
    auto* source = music->get_component<engine::AudioSource>();
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.5f * 0.4f);
}

TEST_F(LevelInitTest, FlagsOffCreateNothingAndPlayNothing) {
    auto& o = world.create_object("LevelInit");
    // Inactive while the flags are cleared, as LevelInit acts on waking and would otherwise have
    // created its objects already.
    o.set_active(false);
    auto& init = o.add_component<kravok::LevelInit>();
    init.createAudioPlayer = init.createInputManager = init.createUI = init.createGameCamera =
        false;
    o.set_active(true);
    world.run_seconds(3);
    EXPECT_EQ(count<kravok::AudioPlayer>(), 0);
    EXPECT_EQ(count<kravok::InputManager>(), 0);
    EXPECT_EQ(count<kravok::UIManager>(), 0);
    EXPECT_EQ(count<kravok::CameraFollow>(), 0);
    EXPECT_EQ(world.find("Music"), nullptr);
}

}  // namespace
