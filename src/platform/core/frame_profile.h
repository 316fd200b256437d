#pragma once
// Where one frame's time went, part by part and service by service. The
// world measures only while asked to (World::set_profiling); benchmarks
// read it. An ordinary frame pays one test a part for it.

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Service;

// The parts of a frame, in the order World::step runs them (see world.h).
enum class FramePart : std::size_t {
    BeginFrame,   // 1. services: input, downloads, UI pointer events
    Scenes,       // 2. scene loads
    FixedUpdate,  // 3. start() and fixed_update of components, physics-step waits
    PhysicsStep,  // 3. services' physics_step: the physics world moves
    Update,       // 4. start() and update
    Timed,        // 5. timed calls, delayed actions, sequences
    Animate,      // 6. services: animators advance, their events fire
    LateUpdate,   // 7. start() and late_update
    Draw,         // 8. services: the 3D scene and the retained UI
    Gui,          // 8. immediate-mode passes (services and on_gui)
    EndFrame,     // 9. services: presenting; destroyed objects reclaimed
    Count
};
inline constexpr std::size_t kFrameParts = static_cast<std::size_t>(FramePart::Count);

struct FrameProfile {
    using PartTimes = std::array<double, kFrameParts>;  // seconds, by part

    double total = 0;  // seconds, the whole step
    PartTimes parts{};
    // Each service's share of the parts (counted in `parts` too), in the
    // order the services were added.
    std::vector<std::pair<const Service*, PartTimes>> services;

    double part(FramePart p) const { return parts[static_cast<std::size_t>(p)]; }
    // A service's time in one part of the frame, or in all of them.
    double service(const Service* s, FramePart p) const {
        for (const auto& [service, times] : services)
            if (service == s) return times[static_cast<std::size_t>(p)];
        return 0;
    }
    double service(const Service* s) const {
        double sum = 0;
        for (const auto& [service, times] : services)
            if (service == s)
                for (double t : times) sum += t;
        return sum;
    }
};

}  // namespace engine
