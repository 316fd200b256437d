// What the sound costs: synthesising the game's clips at start-up, and the
// audio service's share of a frame with many sounds playing.
#include <benchmark/benchmark.h>

#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/synth.h"
#include "platform/core/engine.h"

namespace {

using namespace engine;

void BM_ToneOneSecond(benchmark::State& state) {
    synth::Tone t{
        .wave = synth::Wave::Square, .frequency = 220, .end_frequency = 880, .seconds = 1};
    for (auto _ : state) benchmark::DoNotOptimize(synth::render(t));
    state.SetItemsProcessed(state.iterations() * synth::kRate);
}
BENCHMARK(BM_ToneOneSecond);

void BM_NoiseBurst(benchmark::State& state) {
    synth::Noise n{.seconds = 0.2f, .brightness = 0.3f};
    for (auto _ : state) benchmark::DoNotOptimize(synth::render(n));
}
BENCHMARK(BM_NoiseBurst);

// A 16-beat loop of three voices, the size of a level's music.
void BM_MusicLoop(benchmark::State& state) {
    synth::Song song{.bpm = 120, .beats = 16};
    song.tracks.push_back({synth::Tone{.wave = synth::Wave::Triangle, .amplitude = 0.4f},
                           synth::melody("C3 - G3 - A#2 - F3 - C3 - G3 - D#3 - G3 -", 0.5f)});
    song.tracks.push_back(
        {synth::Tone{.wave = synth::Wave::Square, .amplitude = 0.15f},
         synth::melody("C5 D#5 G5 D#5 C5 D#5 G5 A#5 . G5 F5 D#5 D5 C5 - .", 0.5f)});
    synth::Track drums{synth::Tone{.wave = synth::Wave::Noise, .amplitude = 0.3f}, {}};
    for (int b = 0; b < 16; ++b) drums.notes.push_back({static_cast<float>(b), 0.1f, 60, 1});
    song.tracks.push_back(drums);
    for (auto _ : state) benchmark::DoNotOptimize(synth::music("theme", song));
}
BENCHMARK(BM_MusicLoop);

// The service's work in a frame with N placed, looping sounds around a
// listener (a busy fight has a dozen or two).
void BM_AudioFrame(benchmark::State& state) {
    World world;
    world.add_service<AudioSystem>(std::make_unique<RecordingAudioBackend>());
    world.create_object("camera").add_component<AudioListener>();
    auto clip = synth::tone("hum", synth::Tone{.seconds = 1});
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = world.create_object("speaker");
        o.transform().set_position({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
        auto& s = o.add_component<AudioSource>();
        s.clip = clip;
        s.loop = true;
        s.spatial_blend = 1;
        s.play();
    }
    for (auto _ : state) world.step(1.0f / 60.0f);
}
BENCHMARK(BM_AudioFrame)->Arg(0)->Arg(16)->Arg(64);

}  // namespace
