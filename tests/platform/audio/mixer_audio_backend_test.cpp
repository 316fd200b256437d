// The SDL_mixer backend on SDL's dummy sound driver (the tests run with
// SDL_AUDIODRIVER=dummy): a device that plays at the right pace but is not heard.
#include "platform/audio/internal/mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/engine.h"
#include "support/test_world.h"

namespace engine {
namespace {

// Gives each test a fresh mixer, held by a unique_ptr so that a test can hand it over to a
// service.
class MixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before the backend is made, since SDL reads the variable when it opens audio.
        // The final 0 keeps a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        mixer = std::make_unique<MixerAudioBackend>();
        // A skip in SetUp keeps the test body from running, so the tests use the mixer without
        // checking it again.
        if (!mixer->ok()) GTEST_SKIP() << "no sound driver";
    }
    std::unique_ptr<MixerAudioBackend> mixer;
};

TEST_F(MixerTest, PlaysStopsAndForgetsReusedChannels) {
    auto clip = AudioClip::make("tone", 8000, 1, std::vector<float>(8000, 0.25f));
    VoiceInfo info;
    int a = mixer->start(clip, info, VoiceMix{0.5f, 0.5f, 90});
    ASSERT_GE(a, 0);
    EXPECT_TRUE(mixer->playing(a));
    mixer->update(a, VoiceMix{1.0f, 1.0f, 270});
    mixer->stop(a);
    EXPECT_FALSE(mixer->playing(a));
    int b = mixer->start(clip, info, VoiceMix{});
    ASSERT_GE(b, 0);
    // Handles must differ even when the same channel is used again; the checks below depend on it.
    EXPECT_NE(a, b);
    EXPECT_FALSE(mixer->playing(a)) << "an old handle does not name the channel's new voice";
    mixer->stop(a);
    EXPECT_TRUE(mixer->playing(b)) << "stopping an old handle leaves the new voice alone";
    EXPECT_EQ(mixer->cached_clips(), 1u) << "a clip is converted once";
}

TEST_F(MixerTest, BusyChannelsRefuseMoreVoices) {
    // 16000 samples in two channels at 8000 a second last 1 second, so no voice should end and
    // free a channel while the loop runs.
    auto clip = AudioClip::make("hum", 8000, 2, std::vector<float>(16000, 0.1f));
    int started = 0;
    for (int i = 0; i < MixerAudioBackend::kChannels + 4; ++i) {
        // A refused voice is a negative handle, so the last 4 attempts must not count.
        if (mixer->start(clip, VoiceInfo{}, VoiceMix{}) >= 0) ++started;
    }
    EXPECT_EQ(started, MixerAudioBackend::kChannels);
}

TEST_F(MixerTest, ConvertedClipsAreFreedWhenNothingHoldsThem) {
    {
        auto clip = AudioClip::make("once", 8000, 1, std::vector<float>(80, 0.1f));
        int h = mixer->start(clip, VoiceInfo{}, VoiceMix{});
        mixer->stop(h);
    }
    EXPECT_EQ(mixer->cached_clips(), 1u);
    // The test's own hold on the clip ended with the block above, yet the converted copy stays
    // until end_frame() clears it out.
    mixer->end_frame();
    EXPECT_EQ(mixer->cached_clips(), 0u);
    auto empty = AudioClip::make("empty", 8000, 1, {});
    // A clip without samples is refused in the same way as a voice with no free channel.
    EXPECT_LT(mixer->start(empty, VoiceInfo{}, VoiceMix{}), 0);
}

TEST_F(MixerTest, ServiceDrivesTheMixer) {
    testing_support::TestWorld world;
    // The fixture's pointer is null from here on, so the mixer is reached only through the
    // service.
    auto& audio = world.add_service<AudioSystem>(std::move(mixer));
    world.create_object("ears").add_component<AudioListener>();
    AudioSource& s = world.create_object("speaker").add_component<AudioSource>();
    s.transform().set_position({3, 0, 0});
    s.spatial_blend = 1;
    s.clip = AudioClip::make("beat", 8000, 1, std::vector<float>(4000, 0.2f));
    s.play();
    world.run_frames(2);
    EXPECT_EQ(audio.voice_count(), 1);
    // The clip lasts 4000 / 8000 = 0.5 seconds, so by now the service must have noticed the end
    // and let the voice go.
    world.run_seconds(0.6f);
    EXPECT_EQ(audio.voice_count(), 0);
    EXPECT_EQ(audio.recording(), nullptr);
}

TEST(MakeAudioBackend, HeadlessRecords) {
    auto backend = make_audio_backend(true);
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(backend.get()), nullptr);
}

}  // namespace
}  // namespace engine
