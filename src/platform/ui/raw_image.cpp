#include "platform/ui/raw_image.h"

#include "platform/ui/rect_transform.h"

namespace engine {

bool RawImage::set_picture_bytes(std::span<const std::uint8_t> bytes) {
    auto decoded = decode_picture(bytes);
    if (!decoded) return false;
    texture = std::move(decoded);
    return true;
}

void RawImage::paint(Painter& painter, const Canvas& canvas) const {
    RectTransform* rt = rect_transform();
    // Without a texture the colour fills the rectangle: faders are raw
    // images with only a colour.
    if (!rt) return;
    paint_local_rect(painter, canvas, rt->rect(), texture, drawn_color(), uv_rect);
}

}  // namespace engine
