#pragma once
// A world for tests, with helpers to run it a few frames at a time.

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace testing_support {

// Frames of 1/60 s by default, as headless runs take them.
inline constexpr float kFrame = 1.0f / 60.0f;

class TestWorld : public engine::World {
  public:
    explicit TestWorld(std::uint64_t seed = 1);
    explicit TestWorld(engine::WorldOptions options);
    void run_frames(int n, float dt = kFrame);
    // Runs frames until `seconds` of real time have passed.
    void run_seconds(float seconds, float dt = kFrame);
};

// Records calls in order, shared by the components of a test.
struct CallLog {
    std::vector<std::string> entries;
    void add(std::string e) { entries.push_back(std::move(e)); }
    int count(const std::string& e) const;
    std::string joined() const;  // "a,b,c"
    void clear() { entries.clear(); }
};

}  // namespace testing_support
