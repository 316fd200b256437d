#pragma once
// The placement of a UI element inside its parent's rectangle, in canvas
// units with y up:
//   - anchor_min / anchor_max: corners of the anchor box as fractions of the
//     parent rectangle ((0,0) lower left, (1,1) upper right); equal anchors
//     pin the element to one point, different anchors stretch it;
//   - size_delta: the size beyond the anchor box (the whole size when the
//     anchors meet);
//   - pivot: the element's own point (fractions of its size) that sits at
//     the anchored position and that it scales and turns around;
//   - anchored_position: the pivot's offset from the anchor box's point
//     under the pivot.
//
// The object's Transform follows: layout writes its local position, and a
// change made through the Transform (an effect moving the object) is taken
// back into anchored_position at the next layout, so either way of moving a
// UI element works. Its local scale and rotation scale and turn the element.

#include <array>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math/vec.h"
#include "platform/render/rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
  public:
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchored_position;
    Vec2 size_delta{100, 100};

    // The element's rectangle in its own local units, relative to the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    // Whether a screen point (window pixels) falls on the element, as drawn.
    bool contains_screen_point(Vec2 screen) const;
    // The corners as drawn, in screen pixels: lower left, upper left, upper
    // right, lower right. All zero when the element is under no canvas.
    std::array<Vec2, 4> screen_corners() const;

    // ---- shorthands for building screens ----
    // Pins the element at a point of the parent with a fixed size.
    void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot_point = {0.5f, 0.5f});
    // Stretches the element over the parent, `margin` units in from each edge.
    void stretch(float margin = 0);
    // Sets the size whatever the anchors (size_delta for the anchor box).
    void set_size(Vec2 size);

    // The top-level canvas this element is drawn on (itself included).
    Canvas* canvas() const;
    // The rectangle of the parent element, or nullptr at the top.
    RectTransform* parent_rect() const;

    // Writes the layout into the Transform (see the header comment).
    void apply_layout();
    // The rectangle of a top-level canvas: the whole canvas, placed by it.
    bool is_canvas_root() const;

  private:
    // The neighbours layout asks about several times per element and frame,
    // looked up again only when the world's structure has changed.
    struct Links {
        std::uint64_t structure = ~std::uint64_t{0};
        const Canvas* own_canvas = nullptr;  // set when this is a top-level canvas's rectangle
        Canvas* canvas = nullptr;            // the outermost canvas, itself included
        RectTransform* parent = nullptr;
    };
    const Links& links() const;

    Vec2 parent_size() const;
    Vec2 written_local_;
    bool laid_out_ = false;
    mutable Links links_;
};

}  // namespace engine
