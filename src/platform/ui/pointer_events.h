#pragma once
// Pointer events of the UI: a component implements one of these interfaces
// to hear about pointers on its object's rectangle (or on a child's: events
// go to the nearest object, from the one under the pointer upwards, that
// has a handler for them). One pointer per finger; the mouse is pointer 0.
//
//   down  - a pointer went down on the element
//   drag  - the pointer that went down on it moved (every frame it moves)
//   up    - that pointer was lifted, wherever it is now
//   click - it was lifted over the same element it went down on
//   enter - the mouse (pointer 0) came over the element, or a finger
//           went down on it
//   exit  - it left again (moved off, lifted, or the element went away)

#include "platform/core/math/vec.h"

namespace engine {

class Canvas;
class RectTransform;

struct PointerEvent {
    int pointer_id = 0;
    Vec2 position;        // screen pixels, origin top left, y down
    Vec2 delta;           // movement since the previous frame
    Vec2 press_position;  // where it went down
    // The canvas of the element under the pointer, for conversions.
    const Canvas* canvas = nullptr;
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void on_pointer_down(const PointerEvent& event) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void on_pointer_up(const PointerEvent& event) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void on_drag(const PointerEvent& event) = 0;
};

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void on_pointer_click(const PointerEvent& event) = 0;
};

class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void on_pointer_enter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void on_pointer_exit(const PointerEvent& event) = 0;
};

// A screen point as a point in the rectangle's own local units (relative to
// its pivot, y up). False when the rectangle is under no canvas or is scaled
// to nothing.
bool screen_point_to_local_point(const RectTransform& rect, Vec2 screen, Vec2& local);
// A screen point as a world (canvas-unit) point in the rectangle's plane.
bool screen_point_to_world_point(const RectTransform& rect, Vec2 screen, Vec3& world);

}  // namespace engine
