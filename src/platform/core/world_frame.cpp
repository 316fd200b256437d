// One frame of the world, in the order world.h documents, and its optional
// measurement (frame_profile.h).
#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/world.h"

namespace engine {
namespace {

using FrameClock = std::chrono::steady_clock;

double seconds_since(FrameClock::time_point start) {
    return std::chrono::duration<double>(FrameClock::now() - start).count();
}

}  // namespace

void World::advance_clocks(float real_delta) {
    ++time_.frame_count_;
    float unscaled = std::clamp(real_delta, 0.0f, time_.maximum_delta_time_);
    time_.unscaled_delta_time_ = unscaled;
    // The scaled step is capped too: a huge time scale must speed the game
    // up, not freeze it in one endless frame of physics steps.
    time_.delta_time_ = std::min(unscaled * time_.time_scale_, time_.maximum_delta_time_);
    time_.time_ += time_.delta_time_;
    time_.unscaled_time_ += unscaled;
    time_.realtime_ += std::max(real_delta, 0.0f);
}

template <class Fn>
void World::timed_part(FramePart part, Fn&& run) {
    if (!profiling_) {
        run();
        return;
    }
    const auto start = FrameClock::now();
    run();
    profile_.parts[static_cast<std::size_t>(part)] += seconds_since(start);
}

template <class Hook>
void World::each_service(FramePart part, detail::ServiceHook which, Hook&& hook) {
    const std::vector<std::size_t>& hooked = hooked_services_[which];
    if (!profiling_) {
        for (std::size_t i : hooked) hook(*services_[i]);
        return;
    }
    const auto part_start = FrameClock::now();
    for (std::size_t i : hooked) {
        const auto start = FrameClock::now();
        hook(*services_[i]);
        if (i < profile_.services.size())
            profile_.services[i].second[static_cast<std::size_t>(part)] += seconds_since(start);
    }
    profile_.parts[static_cast<std::size_t>(part)] += seconds_since(part_start);
}

// Components made during the walk wait for the next frame.
void World::call_components(std::vector<Component*>& hooked, void (Component::*hook)()) {
    for (std::size_t i = 0, n = hooked.size(); i < n; ++i) {
        Component* c = hooked[i];
        if (c->live_ && c->started_) (c->*hook)();
    }
}

// Physics catches its fixed clock up with scaled time, within a budget of
// steps; a frame further behind than that lets the rest go (the game runs
// slower for a moment instead of never finishing the frame).
void World::run_fixed_steps() {
    const double step = time_.fixed_delta_time_;
    int steps = 0;
    while (time_.fixed_time_ + step <= time_.time_ + 1e-9) {
        if (++steps > Time::kMaxFixedStepsPerFrame) {
            time_.fixed_time_ += std::floor((time_.time_ - time_.fixed_time_) / step) * step;
            break;
        }
        time_.fixed_time_ += step;
        ++time_.fixed_step_count_;
        time_.in_fixed_step_ = true;
        timed_part(FramePart::FixedUpdate, [&] {
            run_starts();
            call_components(fixed_updaters_, &Component::fixed_update);
            scheduler_.run_fixed_step();
        });
        each_service(FramePart::PhysicsStep, detail::kPhysicsStepHook,
                     [&](Service& s) { s.physics_step(*this, time_.fixed_delta_time_); });
        time_.in_fixed_step_ = false;
    }
}

void World::step(float real_delta) {
    FrameClock::time_point frame_start;
    if (profiling_) {
        frame_start = FrameClock::now();
        profile_.parts = {};
        profile_.services.resize(services_.size());
        for (std::size_t i = 0; i < services_.size(); ++i)
            profile_.services[i] = {services_[i].get(), {}};
    }
    advance_clocks(real_delta);

    each_service(FramePart::BeginFrame, detail::kBeginFrameHook,
                 [&](Service& s) { s.begin_frame(*this); });
    timed_part(FramePart::Scenes, [&] { scenes_.process(*this); });
    run_fixed_steps();
    timed_part(FramePart::Update, [&] {
        run_starts();
        call_components(updaters_, &Component::update);
    });
    timed_part(FramePart::Timed, [&] { scheduler_.run_frame(); });
    each_service(FramePart::Animate, detail::kAnimateHook,
                 [&](Service& s) { s.animate(*this, time_.delta_time_); });
    timed_part(FramePart::LateUpdate, [&] {
        run_starts();
        call_components(late_updaters_, &Component::late_update);
    });

    each_service(FramePart::Draw, detail::kDrawHook, [&](Service& s) { s.draw(*this); });
    each_service(FramePart::Gui, detail::kBeginGuiHook, [&](Service& s) { s.begin_gui(*this); });
    timed_part(FramePart::Gui, [&] { call_components(gui_passes_, &Component::on_gui); });
    each_service(FramePart::Gui, detail::kEndGuiHook, [&](Service& s) { s.end_gui(*this); });

    each_service(FramePart::EndFrame, detail::kEndFrameHook,
                 [&](Service& s) { s.end_frame(*this); });
    timed_part(FramePart::EndFrame, [&] { reclaim(); });
    if (profiling_) profile_.total = seconds_since(frame_start);
}

}  // namespace engine
