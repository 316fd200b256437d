/*
 * Steps a test world by frame count or by elapsed time, and reduces a log of calls to a count or
 * one line to compare.
 */
#include "support/test_world.h"

#include <algorithm>

namespace testing_support {

TestWorld::TestWorld(std::uint64_t seed) : engine::World(engine::WorldOptions{seed, {}}) {}

TestWorld::TestWorld(engine::WorldOptions options) : engine::World(std::move(options)) {}

void TestWorld::run_frames(int n, float dt) {
    for (int i = 0; i < n; ++i) step(dt);
}

void TestWorld::run_seconds(float seconds, float dt) {
    // The microsecond taken off absorbs rounding in the summed frame times, which could otherwise
    // cost an extra frame.
    double end = time().realtime_precise() + seconds - 1e-6;
    while (time().realtime_precise() < end) step(dt);
}

int CallLog::count(const std::string& e) const {
    return static_cast<int>(std::count(entries.begin(), entries.end(), e));
}

std::string CallLog::joined() const {
    std::string out;
    for (const auto& e : entries) {
        if (!out.empty()) out += ",";
        out += e;
    }
    return out;
}

}  // namespace testing_support
