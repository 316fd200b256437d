// The engine core's own cost: a frame of many small components, and the
// scheduler with many pending timed calls and sequences.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void update() override {
        angle += world().time().delta_time();
        transform().set_local_rotation(engine::Quat::euler(0, angle, 0));
    }
};
// The two callbacks cancel out, so frames is back at 0 after each full step, while both the update
// and the late-update pass have a call to make.
struct Counter : engine::Component {
    int frames = 0;
    void update() override { ++frames; }
    void late_update() override { --frames; }
};
// Overrides nothing, so it adds to the component count without any update work of its own.
struct Idle : engine::Component {};

struct Pinger : engine::Component {
    int pings = 0;
    static void register_messages(engine::MessageTable& t) { t.on("Ping", &Pinger::Ping); }
    void Ping() { ++pings; }
    // Neither loop ever returns; a sequence ends only when it is stopped or its owner goes away.
    // The delay is taken by value, so it lives in the coroutine's own frame across the waits.
    engine::Sequence wait_loop(float t) {
        for (;;) co_await engine::wait_seconds(t);
    }
    engine::Sequence frame_loop() {
        for (;;) co_await engine::next_frame();
    }
};

void BM_FrameWithObjects(benchmark::State& state) {
    engine::World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& o = world.create_object("unit");
        o.add_component<Spinner>();
        o.add_component<Counter>();
        o.add_component<Idle>();
    }
    for (auto _ : state) world.step(1.0f / 60.0f);
    state.counters["objects"] = n;
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

// 10,000 timed calls waiting far in the future: the per-frame cost of
// having them pending, and of adding and cancelling them.
void BM_FrameWithPendingTimedCalls(benchmark::State& state) {
    engine::World world;
    auto& p = world.create_object("p").add_component<Pinger>();
    // Call i is due at 1000 + i seconds, so 10,000 calls spread from 1000 to 10,999 s. At 1/60 s a
    // step, the first is about 60,000 frames away.
    for (int i = 0; i < state.range(0); ++i) p.invoke("Ping", 1000.0f + i);
    for (auto _ : state) world.step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithPendingTimedCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithPendingSequences(benchmark::State& state) {
    engine::World world;
    std::vector<Pinger*> owners;
    for (int i = 0; i < 100; ++i)
        owners.push_back(&world.create_object("p").add_component<Pinger>());
    // Half wait on seconds, half resume every frame.
    for (int i = 0; i < state.range(0); ++i) {
        // Sequences are dealt round-robin: 10,000 over 100 owners gives 100 each. The waits run
        // from 0.5 s (i % 7 is 0) to 1.1 s (i % 7 is 6), so they don't all wake on the same frame.
        Pinger& o = *owners[i % owners.size()];
        if (i % 2)
            o.start_sequence(o.wait_loop(0.5f + (i % 7) * 0.1f));
        else
            o.start_sequence(o.frame_loop());
    }
    for (auto _ : state) world.step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithPendingSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InvokeAndCancel(benchmark::State& state) {
    engine::World world;
    auto& p = world.create_object("p").add_component<Pinger>();
    for (auto _ : state) {
        // The world isn't stepped in this loop, so the call never falls due, and cancelling at
        // once keeps pending calls from piling up between iterations.
        p.invoke("Ping", 1.0f);
        p.cancel_invoke();
    }
}
BENCHMARK(BM_InvokeAndCancel);

void BM_StartAndStopSequence(benchmark::State& state) {
    engine::World world;
    auto& p = world.create_object("p").add_component<Pinger>();
    for (auto _ : state) {
        // The name given here is what the stop below finds the sequence by.
        p.start_sequence(p.wait_loop(1.0f), "loop");
        p.stop_sequence("loop");
    }
    world.step(1.0f / 60.0f);
}
BENCHMARK(BM_StartAndStopSequence);

}  // namespace
