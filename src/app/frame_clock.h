#pragma once
// Where the loop gets each frame's time step from: a virtual clock with a
// fixed step (headless runs, reproducible), the steps of a recording
// (headless replays), or the wall clock, paced to the target frame rate.

#include <chrono>
#include <vector>

#include "app/input_script.h"

namespace app {

class FrameClock {
  public:
    virtual ~FrameClock() = default;
    // Waits as needed and returns the seconds since the previous frame.
    virtual float next_frame(int target_frame_rate) = 0;
};

class VirtualClock final : public FrameClock {
  public:
    explicit VirtualClock(float step = 1.0f / 60.0f) : step_(step) {}
    float next_frame(int) override { return step_; }

  private:
    float step_;
};

// A recorded run's frame lengths, frame by frame; 1/60 s before the first.
class RecordedClock final : public FrameClock {
  public:
    explicit RecordedClock(std::vector<FrameStep> steps) : steps_(std::move(steps)) {}
    float next_frame(int) override;

  private:
    std::vector<FrameStep> steps_;
    std::size_t next_step_ = 0;
    int frame_ = 0;
    float seconds_ = 1.0f / 60.0f;
};

class WallClock final : public FrameClock {
  public:
    WallClock();
    float next_frame(int target_frame_rate) override;

  private:
    std::chrono::steady_clock::time_point last_;
    std::chrono::steady_clock::time_point next_due_;
};

}  // namespace app
