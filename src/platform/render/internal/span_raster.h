#pragma once
// The 3D scene's fill on the software renderer: triangles, one colour or a
// colour per corner blended across, written row by row into a pixel
// buffer that the painter then shows as one picture. SDL's software
// renderer tests every pixel of a triangle's bounding box and divides per
// pixel for blended colours, so a thin limb or half a floor tile costs it
// many times the pixels it covers; here a triangle costs a short setup and
// the pixels it covers.
//
// A pixel is covered when its centre lies inside the triangle; a centre
// exactly on an edge belongs to the triangle on the edge's right (below it,
// for a level edge), so triangles sharing an edge cover each pixel along
// it exactly once.

#include <cstdint>
#include <span>

#include "platform/core/math/color.h"
#include "platform/render/internal/surface_light.h"

namespace engine {

// An ellipse on screen: a ball as the camera sees it, round in the middle
// of the picture and drawn out along the line from the middle near its
// edges.
struct ScreenEllipse {
    Vec2 center;
    Vec2 axis{1, 0};  // unit: the direction `radius_along` is measured in
    float radius_along = 0, radius_across = 0;
};

// A limb as the camera sees it: a band from `start` to `end`, as wide as
// the radius at each end, with half a circle round each end (the shape's
// outline is given with it, as a convex polygon). Lit as a tube: the
// middle line has its own Lambert term; the rim, in a direction (across,
// along) of unit length, has max(0, rim.x + across * rim.y + along *
// rim.z), where along points towards `end` and across is square to it,
// towards (-u.y, u.x) for u the screen direction from start to end. In
// between, the colour runs straight from the middle's to the rim's.
struct ScreenStroke {
    Vec2 start, end;
    float start_radius = 0, end_radius = 0;
    float middle_lambert = 0;
    Vec3 rim;
};

class SpanRaster {
  public:
    // Draws into `pixels`: `width` x `height` words 0xAARRGGBB, rows
    // `pitch` words apart. The memory is the caller's.
    SpanRaster(std::uint32_t* pixels, int width, int height, int pitch);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t pixel(int x, int y) const { return pixels_[y * pitch_ + x]; }

    // Every row one colour, blended from `top` (first row) to `bottom` (last).
    void fill_vertical_gradient(Color top, Color bottom);
    void clear(Color color);
    // Translucent colours (alpha below 1) are blended over what is there.
    // A convex polygon of one colour, its points in either winding.
    void fill_polygon(std::span<const Vec2> points, Color color);
    void fill_triangle(const Vec2 (&points)[3], const Color (&colors)[3]);
    // One colour (an outline behind a ball).
    void fill_ellipse(const ScreenEllipse& ellipse, Color color);
    // A ball lit per pixel; `to_light` in the ellipse's own axes: along
    // `axis`, across it, and towards the viewer.
    void fill_lit_ball(const ScreenEllipse& ellipse, Vec3 to_light, const SurfaceLight& light);
    // The pixels inside `outline` (the stroke's shape), lit as the stroke
    // says.
    void fill_lit_stroke(std::span<const Vec2> outline, const ScreenStroke& stroke,
                         const SurfaceLight& light);

    // 0xFFRRGGBB of an opaque colour, each channel rounded to a byte.
    static std::uint32_t pack(Color color);

  private:
    std::uint32_t* pixels_;
    int width_, height_, pitch_;
};

}  // namespace engine
