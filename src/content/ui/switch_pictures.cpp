/*
 * Makes the playing and muted pictures for the two switches. Sound has a glyph for each state; for
 * music the muted picture is drawn here, by striking through a copy of the playing one.
 */
#include "content/ui/switch_pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/render/icons.h"

namespace content {
namespace {

constexpr int kSwitchPictureSize = 64;

// The glyph with a thick diagonal stroke from its upper left to its lower right.
std::shared_ptr<const engine::Picture> struck_through(const engine::Picture& glyph) {
    auto out = std::make_shared<engine::Picture>(glyph);
    const float width = static_cast<float>(out->width) * 0.07f;
    for (int y = 0; y < out->height; ++y) {
        for (int x = 0; x < out->width; ++x) {
            // Distance from the diagonal x = y. At 64 pixels the stroke's half width is 4.48: it
            // is solid up to 3.48, then fades to nothing over one pixel.
            const float d = std::fabs(static_cast<float>(x - y)) / std::sqrt(2.0f);
            const float edge = std::clamp(width - d, 0.0f, 1.0f);
            const bool inside = x > out->width / 10 && x < out->width * 9 / 10;
            if (edge > 0 && inside) {
                engine::Color c = out->pixel(x, y);
                // Taking the larger alpha keeps the stroke's soft edge from thinning the glyph.
                c = engine::Color(1, 1, 1, std::max(c.a, edge));
                out->set_pixel(x, y, c);
            }
        }
    }
    return out;
}

}  // namespace

SwitchPictures music_switch_pictures() {
    auto on = engine::make_icon(engine::IconGlyph::Music, kSwitchPictureSize);
    return {on, struck_through(*on)};
}

SwitchPictures sound_switch_pictures() {
    return {engine::make_icon(engine::IconGlyph::SoundOn, kSwitchPictureSize),
            engine::make_icon(engine::IconGlyph::SoundOff, kSwitchPictureSize)};
}

}  // namespace content
