#pragma once
// The base of everything the UI draws (images, raw images, text): a colour,
// whether it catches pointers, and how to paint itself. A graphic needs a
// RectTransform on its object and adds one when it wakes without it.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/component.h"
#include "platform/core/math/color.h"
#include "platform/render/picture.h"
#include "platform/render/rect.h"
#include "platform/ui/button_looks.h"

namespace engine {

class Canvas;
class Painter;
class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::white();
    // Whether pointers over it reach its object's handlers (and stop there).
    // Invisible graphics still catch pointers: a clear image is a hit area.
    bool raycast_target = true;
    // Multiplied into the colour; buttons tint their graphic by state.
    Color state_tint = Color::white();
    // Then mixed towards white by this share: a button under the pointer
    // or in the keyboard's focus lights up.
    float state_lighten = 0;
    // Multiplied into the opacity: a group of graphics fading as one.
    float alpha_scale = 1;

    void awake() override;
    RectTransform* rect_transform() const;
    Color drawn_color() const {
        Color c = button_look::lightened(color * state_tint, state_lighten);
        c.a *= alpha_scale;
        return c;
    }

    virtual void paint(Painter& painter, const Canvas& canvas) const = 0;

  protected:
    // Draws a convex polygon given in the element's local units, textured
    // with `picture` (mapped over the element's rectangle) or flat.
    void paint_local_polygon(Painter& painter, const Canvas& canvas, std::span<const Vec2> points,
                             const std::shared_ptr<const Picture>& picture, Color color,
                             Rect uv = {0, 0, 1, 1}) const;
    // The element's rectangle (or a part of it, in local units) as drawn.
    void paint_local_rect(Painter& painter, const Canvas& canvas, Rect local,
                          const std::shared_ptr<const Picture>& picture, Color color,
                          Rect uv = {0, 0, 1, 1}) const;

  private:
    // The object's RectTransform, looked up again only when the world's
    // structure has changed: painting and hit tests ask for it often.
    mutable std::uint64_t rect_structure_ = ~std::uint64_t{0};
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace engine
