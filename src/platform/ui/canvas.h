#pragma once
// The root of a screen-space UI tree. Everything under it is laid out in
// canvas units: the reference resolution (1280x720 unless set otherwise)
// scaled to the window, so a panel designed for 1280x720 keeps its place and
// proportions on any window. Canvas units have y up and the origin at the
// lower left; screen points are window pixels with y down, as the input's
// pointers are.
//
// The canvas object's own transform is placed by the canvas: a child's
// world position is its position in canvas units (what position-moving
// effects and the joystick work with).

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math/vec.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
  public:
    Vec2 reference_resolution{1280, 720};
    // 0: scale with the window's width, 1: with its height, between: a
    // blend of both (logarithmic, so halving one and doubling the other
    // keeps the scale).
    float match_width_or_height = 0.5f;
    // Canvases are drawn by ascending sort order, then in creation order.
    int sort_order = 0;

    void awake() override;

    // Pixels per canvas unit.
    float scale_factor() const;
    // The canvas in canvas units: the window's size over the scale factor.
    Vec2 size() const;
    Vec2 screen_size() const { return screen_size_; }
    // The UI system keeps it at the window's size; tests may set it.
    void set_screen_size(Vec2 size);

    // World (canvas-unit) points to and from screen pixels.
    Vec2 world_to_screen(Vec3 world) const;
    Vec3 screen_to_world(Vec2 screen) const;

    // Not inside another canvas: it fills the screen. A canvas inside
    // another is laid out as an element of it.
    bool top_level() const;

    // Lays out every rectangle under the canvas now (the UI system does it
    // at the start of every frame and before drawing).
    void update_layout();

  private:
    // What layout needs of the tree, looked up again only when the world's
    // structure has changed: whether another canvas is above, and every
    // rectangle below in hierarchy order (parents before children).
    struct Tree {
        std::uint64_t structure = ~std::uint64_t{0};
        bool top_level = true;
        std::vector<RectTransform*> rects;
    };
    const Tree& tree() const;
    // The scale factor for the inputs it was worked out from (it takes a
    // log and a power, and drawing asks for it per vertex).
    struct Scale {
        Vec2 screen, reference;
        float match = -1;
        float factor = 1;
    };

    Vec2 screen_size_{1280, 720};
    mutable Tree tree_;
    mutable Scale scale_;
};

}  // namespace engine
