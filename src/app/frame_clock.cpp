/*
 * Paces a windowed run against the steady clock, and replays recorded frame lengths by counting
 * frames and holding each length until the next one is due.
 */
#include "app/frame_clock.h"

#include <thread>

namespace app {

float RecordedClock::next_frame(int) {
    ++frame_;
    while (next_step_ < steps_.size() && steps_[next_step_].frame <= frame_)
        seconds_ = steps_[next_step_++].seconds;
    return seconds_;
}

WallClock::WallClock() : last_(std::chrono::steady_clock::now()), next_due_(last_) {}

float WallClock::next_frame(int target_frame_rate) {
    using namespace std::chrono;
    if (target_frame_rate > 0) {
        auto period =
            duration_cast<steady_clock::duration>(duration<double>(1.0 / target_frame_rate));
        // Counted from the previous due time, not from now, so a frame that comes a little late
        // does not shift the ones after it.
        next_due_ += period;
        auto now = steady_clock::now();
        if (next_due_ > now) {
            std::this_thread::sleep_until(next_due_);
        } else if (now - next_due_ > period * 4) {
            // Far behind (a stall, a breakpoint): start pacing afresh.
            next_due_ = now;
        }
    }
    auto now = steady_clock::now();
    float dt = duration<float>(now - last_).count();
    last_ = now;
    return dt;
}

}  // namespace app
