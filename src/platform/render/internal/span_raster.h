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

namespace engine {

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

    // 0xFFRRGGBB of an opaque colour, each channel rounded to a byte.
    static std::uint32_t pack(Color color);

  private:
    std::uint32_t* pixels_;
    int width_, height_, pitch_;
};

}  // namespace engine
