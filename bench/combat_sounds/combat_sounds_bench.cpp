// What the fight's sound costs: synthesising the whole bank at start-up,
// and one frame of the effects player when N blows land at once (each a
// positional sound object, started by the audio service on the recorder;
// "CrateBreak" has no repeat limit, so every request makes its object).
#include <benchmark/benchmark.h>

#include "combat/sound/audio_player.h"
#include "combat/sound/global_audio_player.h"
#include "content/scenes/combat_resources.h"
#include "content/sound/combat_sounds.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

namespace {

void BM_SynthesiseBank(benchmark::State& state) {
    for (auto _ : state) {
        auto bank = content::make_combat_clips();
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(BM_SynthesiseBank)->Unit(benchmark::kMillisecond);

void BM_FrameWithBlows(benchmark::State& state) {
    engine::World world;
    world.add_service<engine::AudioSystem>(engine::make_audio_backend(true));
    content::register_combat_resources(world);
    world.create_object("listener").add_component<engine::AudioListener>();
    world.instantiate("AudioPlayer", {}, engine::Quat::identity());
    world.step(1.0f / 60);
    const int blows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < blows; ++i)
            kravok::GlobalAudioPlayer::PlaySFXAtPosition("CrateBreak",
                                                         {static_cast<float>(i), 1, 0});
        world.step(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithBlows)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
