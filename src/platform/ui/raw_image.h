#pragma once
// A UI picture shown as it is, typically one downloaded at run time (house
// ads, icons): the texture, a tint colour and an opacity (the colour's alpha).

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    std::shared_ptr<const Picture> texture;
    // The part of the texture shown, in 0..1 units (top left origin).
    Rect uv_rect{0, 0, 1, 1};

    // Decodes JPEG/PNG bytes into the texture. Bad or oversized bytes keep
    // the current texture and return false (decode_picture logs why).
    bool set_picture_bytes(std::span<const std::uint8_t> bytes);

    float opacity() const { return color.a; }
    void set_opacity(float opacity) { color.a = std::isnan(opacity) ? 0.0f : clamp01(opacity); }

    void paint(Painter& painter, const Canvas& canvas) const override;
};

}  // namespace engine
