#pragma once
// The world's clocks. Scaled time follows the time scale (0 freezes it and
// the physics step); unscaled and real time do not. Inside physics-step
// callbacks, delta_time() and time() report the fixed step and its clock,
// so code that runs in either place measures the same way.

#include <cstdint>

namespace engine {

class Time {
  public:
    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }

    float delta_time() const { return in_fixed_step_ ? fixed_delta_time_ : delta_time_; }
    float unscaled_delta_time() const { return unscaled_delta_time_; }
    float fixed_delta_time() const { return fixed_delta_time_; }
    void set_fixed_delta_time(float step) {
        fixed_delta_time_ = step > 0 ? step : fixed_delta_time_;
    }
    // Physics steps one frame may take at most; a slow frame or a tiny fixed
    // step cannot make a frame take more (see World::step).
    static constexpr int kMaxFixedStepsPerFrame = 20;

    // Longest frame step that scaled time and physics will take in one frame.
    float maximum_delta_time() const { return maximum_delta_time_; }
    void set_maximum_delta_time(float t) { maximum_delta_time_ = t; }

    float time() const { return static_cast<float>(time_precise()); }
    double time_precise() const { return in_fixed_step_ ? fixed_time_ : time_; }
    // Scaled time of the frame, also inside physics callbacks.
    double frame_time_precise() const { return time_; }
    float unscaled_time() const { return static_cast<float>(unscaled_time_); }
    float realtime_since_startup() const { return static_cast<float>(realtime_); }
    double realtime_precise() const { return realtime_; }
    float time_since_level_load() const { return static_cast<float>(time_ - level_load_time_); }

    // Frames begun so far (1 during the first frame).
    int frame_count() const { return static_cast<int>(frame_count_); }
    std::uint64_t frame_index() const { return frame_count_; }
    // Physics steps begun so far.
    std::uint64_t fixed_step_count() const { return fixed_step_count_; }
    bool in_fixed_step() const { return in_fixed_step_; }

    // The frame rate the loop paces itself to; -1 = as fast as possible.
    int target_frame_rate() const { return target_frame_rate_; }
    void set_target_frame_rate(int fps) { target_frame_rate_ = fps; }

  private:
    friend class World;

    float time_scale_ = 1.0f;
    float delta_time_ = 0;
    float unscaled_delta_time_ = 0;
    float fixed_delta_time_ = 0.02f;
    float maximum_delta_time_ = 1.0f / 3.0f;
    double time_ = 0;
    double fixed_time_ = 0;
    double unscaled_time_ = 0;
    double realtime_ = 0;
    double level_load_time_ = 0;
    std::uint64_t frame_count_ = 0;
    std::uint64_t fixed_step_count_ = 0;
    bool in_fixed_step_ = false;
    int target_frame_rate_ = 60;
};

}  // namespace engine
