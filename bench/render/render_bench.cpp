// Frames per second of the software renderer at 1280x720, headless (the
// same drawing code as a window, without presenting to a screen).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/picture.h"
#include "platform/render/procedural_pictures.h"
#include "platform/render/renderers.h"
#include "platform/render/stand_in_stickman.h"
#include "platform/ui/canvas.h"
#include "platform/ui/demo_scene.h"
#include "platform/ui/gui.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"

namespace {

// Each step tells the world that a sixtieth of a second has passed, however long the drawing took,
// so animation moves on equally on fast and slow machines.
constexpr float kFrame = 1.0f / 60.0f;

struct BenchWorld {
    engine::World world;
    // Points at the service held by the world above, so it must not be used once that world is
    // gone.
    engine::Display* display;
    BenchWorld() {
        engine::DisplayOptions o;
        o.headless = true;
        o.draw_every_frame = true;
        display = &world.add_service<engine::Display>(o);
        world.add_service<engine::UiSystem>();
        world.add_service<engine::Gui>();
    }
};

void add_camera_and_ground(engine::World& world) {
    auto& cam = world.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, 2.6f, 10});
    cam.transform().look_at({0, 1, 0});
    cam.add_component<engine::Camera>().field_of_view = 55;
    auto& ground = world.create_object("Ground").add_component<engine::GroundRenderer>();
    ground.size = {40, 20};
    ground.color = engine::Color::hex(0x6f9a5c);
    ground.tile_size = 2;
    ground.tile_color = engine::Color::hex(0x638c52);
}

// Six labels to a row, 210 apart across and 40 apart down: label 7 lands at (330, -100), and
// thirty fill five rows, ending at (1170, -220). The returned pointers are to components in the
// world and must not outlive it.
std::vector<engine::Text*> add_labels(engine::World& world, int count) {
    engine::Canvas& canvas = engine::create_canvas(world);
    std::vector<engine::Text*> labels;
    for (int i = 0; i < count; ++i) {
        float x = 120.0f + 210 * (i % 6), y = -60.0f - 40 * (i / 6);
        labels.push_back(&engine::create_label(world, canvas.transform(),
                                               "Label " + std::to_string(i), {0, 1}, {x, y},
                                               {200, 36}, 22));
    }
    return labels;
}

void run(benchmark::State& state, BenchWorld& b) {
    for (int i = 0; i < 3; ++i) b.world.step(kFrame);  // warm the caches
    for (auto _ : state) b.world.step(kFrame);
    // kIsRate divides the count by the measured time, so 120 steps in half a second report 240.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Read once after the loop, so this is the display's figure at the end of the run, not an
    // average over the steps.
    state.counters["triangles"] = b.display->scene_stats().triangles;
}

void BM_TwentyStickmenGroundAndThirtyLabels(benchmark::State& state) {
    BenchWorld b;
    add_camera_and_ground(b.world);
    for (int i = 0; i < 20; ++i) {
        // Two rows of ten, 2 apart: figure 13 stands at x = -9 + 3 * 2 = -3, in the row at z =
        // -2.5.
        float x = -9.0f + (i % 10) * 2.0f, z = i < 10 ? 0.5f : -2.5f;
        // Each figure adds 7 to the top colour byte and 3 to the other two. The last reaches
        // 0xa55959, so no byte carries into its neighbour.
        auto s = engine::build_stand_in_stickman(b.world, {x, 0, z},
                                                 engine::Color::hex(0x202020 + i * 0x070303),
                                                 i % 2 ? 90.0f : -90.0f);
        auto& walk = s.root->add_component<engine::StandInWalk>();
        walk.bones = s;
        walk.phase = static_cast<float>(i);
    }
    add_labels(b.world, 30);
    run(state, b);
}
BENCHMARK(BM_TwentyStickmenGroundAndThirtyLabels)->Unit(benchmark::kMillisecond);

void BM_UiAlone(benchmark::State& state) {
    BenchWorld b;
    engine::Canvas& canvas = engine::create_canvas(b.world, "Panels");
    // Made once, before the timed loop, and shared by all six images.
    auto panel = engine::make_rounded_panel(300, 120, 16, engine::Color(0.1f, 0.15f, 0.2f, 0.85f));
    // x runs from -450 to 450 in steps of 180, so the row is centred.
    for (int i = 0; i < 6; ++i)
        engine::create_image(b.world, canvas.transform(), "Panel", {0.5f, 0.5f},
                             {-450.0f + 180 * i, -200}, {160, 100}, engine::Color::white(), panel);
    add_labels(b.world, 30);
    run(state, b);
}
BENCHMARK(BM_UiAlone)->Unit(benchmark::kMillisecond);

// Labels whose text changes every frame (a running clock on each): every
// one is rendered again, the cost the text cache saves elsewhere.
void BM_ThirtyLabelsChangingEveryFrame(benchmark::State& state) {
    BenchWorld b;
    auto labels = add_labels(b.world, 30);
    // Counts on across labels and frames: the first frame shows 0 to 29, the next 30 to 59. No
    // text comes back, so an earlier rendering cannot be reused.
    int n = 0;
    for (auto _ : state) {
        for (engine::Text* t : labels) t->set_text("Time " + std::to_string(n++));
        b.world.step(kFrame);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThirtyLabelsChangingEveryFrame)->Unit(benchmark::kMillisecond);

void BM_RenderDemoScene(benchmark::State& state) {
    BenchWorld b;
    engine::build_render_demo(b.world);
    run(state, b);
}
BENCHMARK(BM_RenderDemoScene)->Unit(benchmark::kMillisecond);

// The painter alone: flat triangles of about 400 pixels, opaque or blended.
void BM_FlatTriangles(benchmark::State& state) {
    BenchWorld b;
    // The world is never stepped here, which keeps scene and UI work out of the figure.
    engine::Painter& painter = *b.display->painter();
    const bool blended = state.range(1) != 0;
    std::vector<engine::Vertex2D> tris;
    for (int i = 0; i < state.range(0); ++i) {
        // The remainders scatter the triangles yet keep them on the 1280x720 picture: the largest
        // corner is 1239 + 40 = 1279 across and 679 + 20 = 699 down, so none is cut off at an
        // edge.
        float x = static_cast<float>((i * 37) % 1240), y = static_cast<float>((i * 53) % 680);
        engine::Color c(0.2f + (i % 7) * 0.1f, 0.5f, 0.3f, blended ? 0.5f : 1.0f);
        tris.push_back({{x, y}, c, {}});
        tris.push_back({{x + 40, y}, c, {}});
        tris.push_back({{x, y + 20}, c, {}});
    }
    for (auto _ : state) {
        // Clearing each time gives blended triangles the same background in every iteration.
        painter.clear(engine::Color::black());
        painter.draw_triangles(tris);
        // Inside the timed loop, so that any drawing the painter has held back is counted too.
        painter.flush();
    }
    state.counters["triangles/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FlatTriangles)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

void BM_DecodePng256(benchmark::State& state) {
    auto picture = engine::make_rounded_panel(256, 256, 24, engine::Color(0.3f, 0.5f, 0.8f),
                                              engine::Color::white(), 4);
    // The file is only a way to get PNG bytes into memory; it is removed before timing, so the
    // loop measures decoding without disk reads.
    std::string path = "/tmp/kravok_bench_decode.png";
    engine::save_png(*picture, path);
    FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<std::uint8_t> bytes;
    // c is an int so that a 0xFF byte stays distinct from EOF and does not end the read early.
    for (int c; f && (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
    if (f) std::fclose(f);
    std::remove(path.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(engine::decode_picture(bytes));
}
BENCHMARK(BM_DecodePng256)->Unit(benchmark::kMicrosecond);

}  // namespace
