#pragma once
// A UI image: a picture stretched over the element's rectangle and tinted
// by `color`, or, without a picture, the rectangle filled with `color`.
// A Filled image shows only `fill_amount` of itself (health and loading
// bars, countdown rings).

#include <memory>

#include "platform/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    std::shared_ptr<const Picture> picture;
    FillMethod fill_method = FillMethod::Horizontal;
    // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom,
    // 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
    int fill_origin = 0;
    bool fill_clockwise = true;  // Radial360 only

    ImageType type() const { return type_; }
    void set_type(ImageType type) { type_ = type; }
    float fill_amount() const { return fill_amount_; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void set_fill_amount(float amount);

    void paint(Painter& painter, const Canvas& canvas) const override;

  private:
    ImageType type_ = ImageType::Simple;
    float fill_amount_ = 1.0f;
};

}  // namespace engine
