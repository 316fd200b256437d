#pragma once
// The shipped game for benchmarks: a world with the app's own services
// (input, store, physics, animation, recorded audio, the display offscreen
// on the software renderer at 1280x720, the UI), the game's content, and a
// scratch save folder. Frames are measured with the world's frame profile
// and split into the phases the benchmarks report.

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace bench_game {

// What one frame cost, in microseconds, by phase; the phases add up to
// the total.
struct FramePhases {
    double total = 0;
    double logic = 0;             // game code, input, audio, scenes: all the rest
    double physics = 0;           // the physics service's steps
    double animation = 0;         // the animation service
    double ui = 0;                // the UI system's layout and pointer events
    double draw = 0;              // the 3D scene, the canvases, the immediate passes, presenting
    std::size_t allocations = 0;          // operator new calls during the frame
    std::size_t library_allocations = 0;  // the libraries' malloc calls during it

    // What the frame costs besides drawing: the fight itself.
    double simulation() const { return logic + physics + animation; }
};

class GameBenchWorld {
  public:
    // `drawn`: every frame is drawn, as in a window; otherwise only what a
    // headless run draws (nothing).
    explicit GameBenchWorld(bool drawn, std::uint64_t seed = 42);
    ~GameBenchWorld();
    GameBenchWorld(const GameBenchWorld&) = delete;
    GameBenchWorld& operator=(const GameBenchWorld&) = delete;

    engine::World& world() { return *world_; }
    // Loads the scene by name and runs `frames` frames into it.
    void enter_scene(std::string_view name, int frames = 5);
    // One frame of 1/60 s, measured.
    FramePhases step();

  private:
    std::filesystem::path scratch_;
    std::unique_ptr<engine::World> world_;
};

// The q-th quantile (0..1) of the values.
double quantile(std::vector<double> values, double q);

}  // namespace bench_game
