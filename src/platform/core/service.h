#pragma once
// A service is an engine system that the world owns and drives at fixed
// points of every frame (input, physics, animation, audio, drawing). The
// world calls the services in the order they were added. Components reach a
// service through World::service<T>().

#include <array>
#include <cstddef>
#include <type_traits>

namespace engine {

class World;

class Service {
  public:
    virtual ~Service() = default;

    // 1. Platform events become this frame's input; UI pointer events.
    virtual void begin_frame(World&) {}
    // 3. Once per physics step, after fixed callbacks and physics-step waits.
    virtual void physics_step(World&, float /*step*/) {}
    // 6. After frame callbacks, timed calls and sequences.
    virtual void animate(World&, float /*delta*/) {}
    // 8. Drawing: the scene and the retained UI, then the immediate-mode
    //    passes between begin_gui and end_gui.
    virtual void draw(World&) {}
    virtual void begin_gui(World&) {}
    virtual void end_gui(World&) {}
    // 9. End of frame (presenting, screenshots).
    virtual void end_frame(World&) {}
};

namespace detail {

// The hooks a service class overrides: the world calls (and, profiling,
// times) only those, so the frame does not visit every service's empty
// hooks, their code and tables, seven times.
enum ServiceHook : std::size_t {
    kBeginFrameHook,
    kPhysicsStepHook,
    kAnimateHook,
    kDrawHook,
    kBeginGuiHook,
    kEndGuiHook,
    kEndFrameHook,
    kServiceHooks
};

// Whether T leaves the hook as Service has it. A hook T overrides where
// this code cannot see it (privately) counts as overridden.
#define KRAVOK_SERVICE_INHERITS(T, hook, ...)                                        \
    requires {                                                                       \
        requires std::is_same_v<decltype(&T::hook), void (Service::*)(__VA_ARGS__)>; \
    }

template <class T>
constexpr std::array<bool, kServiceHooks> overridden_service_hooks() {
    return {!KRAVOK_SERVICE_INHERITS(T, begin_frame, World&),
            !KRAVOK_SERVICE_INHERITS(T, physics_step, World&, float),
            !KRAVOK_SERVICE_INHERITS(T, animate, World&, float),
            !KRAVOK_SERVICE_INHERITS(T, draw, World&),
            !KRAVOK_SERVICE_INHERITS(T, begin_gui, World&),
            !KRAVOK_SERVICE_INHERITS(T, end_gui, World&),
            !KRAVOK_SERVICE_INHERITS(T, end_frame, World&)};
}

#undef KRAVOK_SERVICE_INHERITS

}  // namespace detail

}  // namespace engine
