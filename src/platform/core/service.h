#pragma once
// A service is an engine system that the world owns and drives at fixed
// points of every frame (input, physics, animation, audio, drawing). The
// world calls the services in the order they were added. Components reach a
// service through World::service<T>().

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

}  // namespace engine
