#pragma once
// PictureCanvas: draws a picture in code — gradients, smooth-edged shapes
// and text — for content that has no art files (the house ads' built-in
// posters and icons, the sample cross-promotion server's pictures). Each
// shape is blended over what is there, touching only the pixels it covers.
//
//     engine::PictureCanvas c(800, 450);
//     c.vertical_gradient(Color::hex(0x1b2a4a), Color::hex(0x4a90d9));
//     c.capsule({100, 300}, {140, 380}, 6, Color::black());
//     c.text("TOWER SIEGE", {400, 80}, 64, true, Color::white());
//     std::shared_ptr<const engine::Picture> poster = c.finish();

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/vec.h"
#include "platform/render/picture.h"

namespace engine {

class PictureCanvas {
  public:
    // Sides are clamped to 1 … kMaxPictureSide.
    PictureCanvas(int width, int height, Color background = Color::clear());

    int width() const { return width_; }
    int height() const { return height_; }

    // Pixel coordinates, origin at the top left, y down.
    void vertical_gradient(Color top, Color bottom);
    void circle(Vec2 center, float radius, Color color);
    void ring(Vec2 center, float radius, float width, Color color);
    void capsule(Vec2 a, Vec2 b, float radius, Color color);
    void box(Vec2 center, Vec2 half_size, float corner_radius, Color color);
    void polygon(const std::vector<Vec2>& points, Color color);
    // Text in DejaVu Sans centred on `center`, `pixel_size` tall (smaller
    // when it would be wider than `max_width`, if given), with an optional
    // outline `outline_width` pixels wide. False when no font is found (the
    // picture then has no text).
    bool text(std::string_view text, Vec2 center, int pixel_size, bool bold, Color color,
              Color outline = Color::clear(), int outline_width = 0, int max_width = 0);

    // Makes the corners outside a rounded rectangle of `radius` clear, as
    // app icons are.
    void round_corners(float radius);

    // The picture drawn so far; the canvas starts empty again after it.
    std::shared_ptr<const Picture> finish();

  private:
    template <class Distance>
    void fill(float left, float top, float right, float bottom, Color color, Distance distance);
    void blend(int x, int y, Color color);

    // Drawn in floats and turned into bytes once, in finish(): a poster
    // takes thousands of blends per pixel row.
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace engine
