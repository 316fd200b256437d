/*
 * Checks how audio sources, the listener and the audio service together decide what plays and how
 * it is heard, using a backend that records voices instead of sounding them. The fixture tests set
 * up sources in a small world, advance it, then read the records, where info holds what the game
 * asked for and mix what reaches the ear. A frame has to run between a play call and the reading
 * of its mix, because the mix follows the state at that frame. The two tests at the end do without
 * the fixture: one checks the recorder's limit, the other a source in a world with no audio
 * service.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/synth.h"
#include "platform/core/engine.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing_support::TestWorld;

// At 1000 samples a second in one channel, 0.5 seconds becomes 500 samples. The constant level is
// of no interest, as the tests read records and not samples.
std::shared_ptr<const AudioClip> clip(std::string name, float seconds) {
    return AudioClip::make(std::move(name), 1000, 1,
                           std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.1f));
}

// A small scene: the listener on a camera at the origin looking along +z.
class AudioTest : public ::testing::Test {
  protected:
    AudioTest() {
        audio = &world.add_service<AudioSystem>(std::make_unique<RecordingAudioBackend>());
        // The service owns the backend by now, so this pointer is borrowed. recording() gives null
        // when the backend is of another kind.
        rec = audio->recording();
        camera = &world.create_object("Main Camera");
        camera->add_component<AudioListener>();
    }
    // Each source gets an object of its own, so a test can destroy or deactivate one without
    // touching another. The world owns both.
    AudioSource& source_at(Vec3 position, std::string name = "speaker") {
        GameObject& o = world.create_object(std::move(name));
        o.transform().set_position(position);
        return o.add_component<AudioSource>();
    }
    // Fails the test unless exactly one voice is live, so callers need not say which voice they
    // mean.
    const RecordingAudioBackend::Active& only_active() {
        EXPECT_EQ(rec->active().size(), 1u);
        return rec->active().begin()->second;
    }

    // The pointers below lead to things this world owns and hold only while those live; camera is
    // dead once a test destroys it.
    TestWorld world;
    AudioSystem* audio;
    RecordingAudioBackend* rec;
    GameObject* camera;
};

TEST_F(AudioTest, RecordsWhatPlayedWithVolumePositionAndLoop) {
    AudioSource& music = source_at({1, 2, 3}, "Music");
    music.clip = clip("theme", 2);
    music.loop = true;
    music.volume = 0.6f;
    music.play();
    AudioSource& sfx = source_at({0, 0, 0}, "AudioPlayer");
    sfx.play_one_shot(clip("punch", 0.2f), 0.5f);
    world.run_frames(1);

    ASSERT_EQ(rec->played().size(), 2u);
    // Index 0 relies on the records keeping the order in which the sounds were started.
    const PlayedSound& m = rec->played()[0];
    EXPECT_EQ(m.clip, "theme");
    EXPECT_FLOAT_EQ(m.info.volume, 0.6f);
    EXPECT_EQ(m.info.position, Vec3(1, 2, 3));
    EXPECT_TRUE(m.info.loop);
    EXPECT_FALSE(m.info.one_shot);
    EXPECT_EQ(m.info.source, "Music");
    const PlayedSound& p = rec->played()[1];
    EXPECT_EQ(p.clip, "punch");
    EXPECT_FLOAT_EQ(p.info.volume, 0.5f) << "volume 1 x scale 0.5";
    EXPECT_TRUE(p.info.one_shot);
    EXPECT_FALSE(p.info.loop);
}

// The effects player sets its volume after starting a one-shot: the sound
// that plays follows the source's volume of the frame, as the ear hears it.
TEST_F(AudioTest, VolumeSetLaterInTheFrameIsTheOneHeard) {
    AudioSource& sfx = source_at({0, 0, 0});
    sfx.play_one_shot(clip("hit", 1), 1.0f);
    sfx.volume = 0.3f;
    world.run_frames(1);
    EXPECT_FLOAT_EQ(rec->played().back().mix.volume, 0.3f);
    sfx.volume = 0.9f;
    world.run_frames(1);
    // The second change is looked for on the live voice, which has to follow its source each frame
    // and not keep the volume it started with.
    EXPECT_FLOAT_EQ(only_active().mix.volume, 0.9f);
}

// Angles are in degrees, clockwise from straight ahead, so right is 90 and left 270. At distance 8
// the level is 4 / 8 = 0.5. A sound straight above has no sideways direction and counts as ahead,
// but its height still counts as distance: 4 / 20 = 0.2.
TEST_F(AudioTest, PlacedSoundsAreHeardByAngleAndDistance) {
    struct Case {
        const char* where;
        Vec3 position;
        float angle;
        float attenuation;
    };
    // Minimum distance 4: full volume within it, then 4 / distance.
    const Case cases[] = {
        {"ahead, near", {0, 0, 2}, 0, 1},           {"right, at 8", {8, 0, 0}, 90, 0.5f},
        {"behind, at 16", {0, 0, -16}, 180, 0.25f}, {"left, at 4", {-4, 0, 0}, 270, 1},
        {"above is ahead", {0, 20, 0.0f}, 0, 0.2f},
    };
    for (const Case& c : cases) {
        AudioSource& s = source_at(c.position);
        s.spatial_blend = 1;
        s.min_distance = 4;
        s.play_one_shot(clip("step", 1));
        world.run_frames(1);
        const PlayedSound& p = rec->played().back();
        EXPECT_NEAR(p.mix.angle, c.angle, 0.01f) << c.where;
        EXPECT_NEAR(p.mix.attenuation, c.attenuation, 1e-4f) << c.where;
        // Ends this case's sound along with its source, so voices don't pile up from case to case.
        // Old records stay, which is why the newest is read with back().
        world.destroy(&s.game_object());
    }
}

TEST_F(AudioTest, TheListenerTurnsWithItsObject) {
    // The level camera looks back along -z: a sound at +x is then on its left.
    camera->transform().set_rotation(Quat::euler(0, 180, 0));
    AudioSource& s = source_at({5, 0, 0});
    s.spatial_blend = 1;
    s.play_one_shot(clip("step", 1));
    world.run_frames(1);
    // The sound is at 90 in the world; less the listener's turn of 180 that is -90, given as 270.
    EXPECT_NEAR(rec->played().back().mix.angle, 270, 0.01f);
}

TEST_F(AudioTest, UnplacedSoundsIgnoreDistance) {
    AudioSource& s = source_at({100, 0, 0});
    // A blend of 0 has to switch off direction as well as distance, or this source would be heard
    // at angle 90.
    s.spatial_blend = 0;
    s.play_one_shot(clip("click", 1));
    world.run_frames(1);
    EXPECT_FLOAT_EQ(rec->played().back().mix.attenuation, 1);
    EXPECT_FLOAT_EQ(rec->played().back().mix.angle, 0);
}

TEST_F(AudioTest, MovingSourceAndMuteAreFollowedWhilePlaying) {
    AudioSource& s = source_at({0, 0, 4});
    s.spatial_blend = 1;
    s.min_distance = 4;
    s.clip = clip("engine", 5);
    s.loop = true;
    s.play();
    world.run_frames(1);
    s.transform().set_position({0, 0, 8});
    s.mute = true;
    world.run_frames(1);
    // Moved from 4 to 8 with a minimum distance of 4, the source is at 4 / 8 = 0.5. Mute shows
    // only in the gain, so the voice stays live and can be heard again without a restart.
    EXPECT_NEAR(only_active().mix.attenuation, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(only_active().mix.gain(), 0.0f) << "a muted source plays silently";
    s.mute = false;
    world.run_frames(1);
    EXPECT_NEAR(only_active().mix.gain(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, GroupAndMasterVolumesScaleTheirSources) {
    audio->set_group_volume("Music", 0.5f);
    audio->set_master_volume(0.8f);
    AudioSource& m = source_at({0, 0, 0});
    m.output_group = "Music";
    m.play_one_shot(clip("theme", 1));
    AudioSource& e = source_at({0, 0, 0});
    e.output_group = "SFX";
    e.play_one_shot(clip("hit", 1));
    world.run_frames(1);
    // Source volume 1 x group 0.5 x master 0.8 = 0.4. No volume was set for the other group, so it
    // counts as 1 and leaves 0.8.
    EXPECT_FLOAT_EQ(rec->played()[0].mix.volume, 0.4f);
    EXPECT_FLOAT_EQ(rec->played()[1].mix.volume, 0.8f);
    EXPECT_FLOAT_EQ(rec->played()[1].info.volume, 1.0f) << "the record keeps the game's volume";
}

TEST_F(AudioTest, MainClipPlaysForItsLengthInRealTime) {
    AudioSource& s = source_at({0, 0, 0});
    s.clip = clip("jingle", 0.5f);
    world.time().set_time_scale(0);  // a paused game still plays its sounds out
    s.play();
    // True straight after play(), before a frame has run.
    EXPECT_TRUE(s.is_playing());
    world.run_seconds(0.25f);
    EXPECT_TRUE(s.is_playing());
    EXPECT_EQ(rec->active().size(), 1u);
    // 0.25 + 0.3 = 0.55 seconds, past the clip's 0.5. The source's own state and the backend's
    // voice must both have ended.
    world.run_seconds(0.3f);
    EXPECT_FALSE(s.is_playing());
    EXPECT_TRUE(rec->active().empty());
}

TEST_F(AudioTest, OneShotsDoNotCountAsPlayingAndStopEndsEverything) {
    AudioSource& s = source_at({0, 0, 0});
    s.play_one_shot(clip("a", 5));
    world.run_frames(1);
    // The one-shot is live in the backend, but is_playing() speaks only for the main clip.
    EXPECT_FALSE(s.is_playing());
    s.clip = clip("b", 5);
    s.play();
    world.run_frames(1);
    EXPECT_EQ(rec->active().size(), 2u);
    s.play();  // restarting replaces the main sound only
    world.run_frames(1);
    // Still the one-shot and one main sound; a restart that left the old main sound running would
    // make three.
    EXPECT_EQ(rec->active().size(), 2u);
    s.stop();
    world.run_frames(1);
    EXPECT_FALSE(s.is_playing());
    EXPECT_TRUE(rec->active().empty());
}

TEST_F(AudioTest, DestroyingOrDisablingTheSourceStopsItsSounds) {
    AudioSource& a = source_at({0, 0, 0});
    a.clip = clip("music", 10);
    a.loop = true;
    a.play();
    AudioSource& b = source_at({0, 0, 0});
    b.play_one_shot(clip("long", 10));
    world.run_frames(1);
    ASSERT_EQ(rec->active().size(), 2u);
    // Neither sound could end by itself here, as one loops and the other lasts 10 seconds, so an
    // empty list proves that destroying and deactivating both stop voices.
    world.destroy(&a.game_object());
    b.game_object().set_active(false);
    world.run_frames(1);
    EXPECT_TRUE(rec->active().empty());
    EXPECT_EQ(audio->voice_count(), 0);
}

TEST_F(AudioTest, PlacedSoundWithoutAListenerIsHeardUnplacedOnce) {
    world.destroy(camera);
    // Capturing starts before the first frame that needs a listener, so the count covers all three
    // sounds and shows that the warning isn't repeated.
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        AudioSource& s = source_at({50, 0, 0});
        s.spatial_blend = 1;
        s.play_one_shot(clip("far", 1));
        world.run_frames(1);
        EXPECT_FLOAT_EQ(rec->played().back().mix.gain(), 1.0f);
    }
    EXPECT_EQ(log.count("no audio listener"), 1);
}

TEST_F(AudioTest, FirstEnabledListenerHears) {
    camera->get_component<AudioListener>()->set_enabled(false);
    GameObject& second = world.create_object("Second Camera");
    second.add_component<AudioListener>();
    second.transform().set_position({10, 0, 0});
    AudioSource& s = source_at({10, 0, 5});
    s.spatial_blend = 1;
    s.min_distance = 1;
    s.play_one_shot(clip("x", 1));
    world.run_frames(1);
    // Heard from the second camera the source is 5 straight ahead, so 1 / 5 = 0.2. From the
    // disabled one at the origin it would be about 11.2 away and off to the right.
    EXPECT_NEAR(rec->played().back().mix.attenuation, 0.2f, 1e-4f);
    EXPECT_NEAR(rec->played().back().mix.angle, 0, 0.01f);
}

TEST_F(AudioTest, SwitchedOffSourcePlaysNothing) {
    AudioSource& s = source_at({0, 0, 0});
    s.clip = clip("music", 5);
    s.set_enabled(false);
    s.play();
    s.play_one_shot(clip("click", 1));
    // Asked before a frame runs: the refused play() must not mark the source as playing even for a
    // moment.
    EXPECT_FALSE(s.is_playing());
    world.run_frames(1);
    EXPECT_EQ(rec->total_played(), 0u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenSwitchedOn) {
    GameObject& o = world.create_object("music");
    // Switched off before the source is added, so the clip and the flag are in place when it first
    // becomes active.
    o.set_active(false);
    AudioSource& s = o.add_component<AudioSource>();
    s.clip = clip("theme", 5);
    s.loop = true;
    s.play_on_awake = true;
    world.run_frames(1);
    EXPECT_EQ(rec->total_played(), 0u);
    o.set_active(true);
    world.run_frames(1);
    EXPECT_TRUE(s.is_playing());
    EXPECT_EQ(rec->played_clips(), (std::vector<std::string>{"theme"}));
}

// A request without a clip must be dropped before it reaches the backend, and must not leave the
// source claiming to play.
TEST_F(AudioTest, NothingToPlayIsNoVoice) {
    AudioSource& s = source_at({0, 0, 0});
    s.play();  // no clip
    s.play_one_shot(nullptr);
    world.run_frames(1);
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(rec->total_played(), 0u);
}

TEST(RecordingAudioBackend, KeepsOnlyTheNewestRecords) {
    RecordingAudioBackend rec(3);
    auto c = AudioClip::make("c", 100, 1, {0.0f});
    // Each voice is stopped at once, so the limit of 3 is tested on kept records and not on live
    // voices. The total still counts all 5 starts.
    for (int i = 0; i < 5; ++i) rec.stop(rec.start(c, VoiceInfo{}, VoiceMix{}));
    EXPECT_EQ(rec.played().size(), 3u);
    EXPECT_EQ(rec.total_played(), 5u);
}

TEST(AudioSourceWithoutService, StillReportsPlaying) {
    TestWorld world;
    AudioSource& s = world.create_object().add_component<AudioSource>();
    // 100 samples at 100 a second last 1 second. With no service to report the end, the source has
    // to time its clip itself, and 1.1 seconds is past it.
    s.clip = AudioClip::make("c", 100, 1, std::vector<float>(100, 0.0f));
    s.play();
    EXPECT_TRUE(s.is_playing());
    world.run_seconds(1.1f);
    EXPECT_FALSE(s.is_playing());
}

}  // namespace
}  // namespace engine
