/*
 * Fills a caller-owned buffer of 32-bit pixel words with flat colours, vertical gradients, convex
 * polygons and triangles blended between their corners. Colours become bytes first, the
 * `span_rows` helpers decide which pixels of a row are covered, and a span filler then writes
 * opaque words or blends over what is there. A triangle with differing corners gets one plane per
 * channel, evaluated at the first pixel centre of each span and stepped in fixed point from there.
 */
#include "platform/render/internal/span_raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/internal/span_rows.h"

namespace engine {
namespace {

using span_rows::blend_word_over;
using span_rows::channel_byte;
using span_rows::divide_by_255;
using span_rows::fill_span_words;
using span_rows::first_pixel_centre_at;
using span_rows::opaque_word;
using span_rows::row_span;
using span_rows::SpanEdge;

// Channels in byte units with 16 fraction bits, stepped along a span
// (64 bits: a sliver's steep gradient times a long span must not overflow).
using SpanFixed = std::int64_t;
// 2^16, paired with the shift by 16 in `fixed_to_byte`; the two must change together.
constexpr float kSpanFixedOne = 65536.0f;
// Beyond this a channel is clamped anyway; it keeps the numbers small.
constexpr float kSpanChannelReach = 512.0f;
struct ByteColor {
    int r, g, b, a;
    bool operator==(const ByteColor&) const = default;
};

ByteColor byte_color_of(Color c) {
    return {channel_byte(c.r), channel_byte(c.g), channel_byte(c.b), channel_byte(c.a)};
}

// Drops the fraction: 200.75 is held as 13156352 and comes back as 200. The clamp matters because
// a stepped channel can drift just outside 0..255, and `opaque_word` would let the excess spill
// into the neighbouring channels.
int fixed_to_byte(SpanFixed v) {
    return static_cast<int>(std::clamp<SpanFixed>(v >> 16, 0, 255));
}

// Clamping comes before the cast, since converting an out-of-range float to an integer is
// undefined. Slopes pass through here too: a step of 512 is 2^25, which would overflow 32 bits
// after 64 pixels.
SpanFixed channel_to_fixed(float v) {
    return static_cast<SpanFixed>(std::clamp(v, -kSpanChannelReach, kSpanChannelReach) *
                                  kSpanFixedOne);
}

void fill_flat_span(std::uint32_t* out, int count, const ByteColor& c) {
    if (c.a >= 255) {
        fill_span_words(out, count, opaque_word(c.r, c.g, c.b));
        return;
    }
    const auto alpha = static_cast<std::uint32_t>(c.a);
    // The source is constant, so it is multiplied by alpha once, outside the loop. Red 200 at
    // alpha 128 gives 100; over a red of 50, which keeps 127/255 of itself (25), the result is
    // 125.
    const std::uint32_t sr = divide_by_255(static_cast<std::uint32_t>(c.r) * alpha),
                        sg = divide_by_255(static_cast<std::uint32_t>(c.g) * alpha),
                        sb = divide_by_255(static_cast<std::uint32_t>(c.b) * alpha);
    for (int i = 0; i < count; ++i) out[i] = blend_word_over(out[i], sr, sg, sb, 255 - alpha);
}

// A channel as a plane over the screen: value = at_origin + dx * x + dy * y.
struct ChannelPlane {
    float at_origin = 0, dx = 0, dy = 0;
    float at(float x, float y) const { return at_origin + dx * x + dy * y; }
};

// Solves for the plane through three corner values. `inverse_area` must be 1 / (ux * vy - vx * uy)
// for the same point order, so that its sign cancels the winding. Corners (0,0), (10,0), (0,10)
// with values 0, 100, 50 give dx = 10 and dy = 5.
ChannelPlane channel_plane(const Vec2 (&p)[3], float f0, float f1, float f2, float inverse_area) {
    const float ux = p[1].x - p[0].x, uy = p[1].y - p[0].y;
    const float vx = p[2].x - p[0].x, vy = p[2].y - p[0].y;
    const float du = f1 - f0, dv = f2 - f0;
    ChannelPlane plane;
    plane.dx = (du * vy - dv * uy) * inverse_area;
    plane.dy = (dv * ux - du * vx) * inverse_area;
    plane.at_origin = f0 - plane.dx * p[0].x - plane.dy * p[0].y;
    return plane;
}

struct SpanShading {
    ChannelPlane channel[4];  // r, g, b, a in byte units
    bool blend = false;
};

// `x_first` and `y` are a pixel centre, not its corner. Each span starts afresh from the planes,
// so stepping error never carries from one row to the next.
void fill_shaded_span(std::uint32_t* out, int count, const SpanShading& s, float x_first, float y) {
    SpanFixed r = channel_to_fixed(s.channel[0].at(x_first, y)),
              dr = channel_to_fixed(s.channel[0].dx);
    SpanFixed g = channel_to_fixed(s.channel[1].at(x_first, y)),
              dg = channel_to_fixed(s.channel[1].dx);
    SpanFixed b = channel_to_fixed(s.channel[2].at(x_first, y)),
              db = channel_to_fixed(s.channel[2].dx);
    if (!s.blend) {
        for (int i = 0; i < count; ++i, r += dr, g += dg, b += db)
            out[i] = opaque_word(fixed_to_byte(r), fixed_to_byte(g), fixed_to_byte(b));
        return;
    }
    SpanFixed a = channel_to_fixed(s.channel[3].at(x_first, y)),
              da = channel_to_fixed(s.channel[3].dx);
    // Alpha changes along the span, so the colour has to be multiplied by it at each pixel.
    for (int i = 0; i < count; ++i, r += dr, g += dg, b += db, a += da) {
        const auto alpha = static_cast<std::uint32_t>(fixed_to_byte(a));
        out[i] = blend_word_over(
            out[i], divide_by_255(static_cast<std::uint32_t>(fixed_to_byte(r)) * alpha),
            divide_by_255(static_cast<std::uint32_t>(fixed_to_byte(g)) * alpha),
            divide_by_255(static_cast<std::uint32_t>(fixed_to_byte(b)) * alpha), 255 - alpha);
    }
}

}  // namespace

// Negative sizes become 0, which leaves the row loops nothing to do.
SpanRaster::SpanRaster(std::uint32_t* pixels, int width, int height, int pitch)
    : pixels_(pixels), width_(std::max(width, 0)), height_(std::max(height, 0)), pitch_(pitch) {}

std::uint32_t SpanRaster::pack(Color color) {
    return opaque_word(channel_byte(color.r), channel_byte(color.g), channel_byte(color.b));
}

void SpanRaster::clear(Color color) {
    const std::uint32_t word = pack(color);
    for (int y = 0; y < height_; ++y) fill_span_words(pixels_ + y * pitch_, width_, word);
}

void SpanRaster::fill_vertical_gradient(Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        // A single row takes `top`, avoiding 0 / 0; five rows get t = 0, 0.25, 0.5, 0.75, 1.
        const float t = height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0;
        fill_span_words(pixels_ + y * pitch_, width_, pack(lerp(top, bottom, t)));
    }
}

void SpanRaster::fill_polygon(std::span<const Vec2> p, Color color) {
    const ByteColor c = byte_color_of(color);
    // Tested after rounding, so an alpha under half a byte step also draws nothing.
    if (c.a == 0) return;
    span_rows::for_each_convex_row(p, width_, height_, [&](int y, int x_begin, int x_end) {
        fill_flat_span(pixels_ + y * pitch_ + x_begin, x_end - x_begin, c);
    });
}

void SpanRaster::fill_triangle(const Vec2 (&points)[3], const Color (&colors)[3]) {
    const ByteColor c[3] = {byte_color_of(colors[0]), byte_color_of(colors[1]),
                            byte_color_of(colors[2])};
    // Compared as bytes, so corners differing by less than rounding shows take the cheaper flat
    // path.
    if (c[0] == c[1] && c[1] == c[2]) {
        fill_polygon(points, colors[0]);
        return;
    }
    // NaN would pass through the clamps below and reach a float-to-int cast.
    for (const Vec2& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (c[0].a == 0 && c[1].a == 0 && c[2].a == 0) return;

    // Top to bottom: a, then b, then cc; the long edge runs from a to cc.
    Vec2 a = points[0], b = points[1], cc = points[2];
    // Sorts copies: `points` must keep its order, because the planes pair each point with its
    // colour. Heights 5, 3, 1 become 3, 5, 1, then 1, 5, 3, then 1, 3, 5.
    if (b.y < a.y) std::swap(a, b);
    if (cc.y < a.y) std::swap(a, cc);
    if (cc.y < b.y) std::swap(b, cc);
    const SpanEdge long_edge(a, cc), upper(a, b), lower(b, cc);
    const int row_begin = std::max(0, first_pixel_centre_at(a.y, height_));
    // First row whose centre is at or below the middle corner: b.y = 4.2 gives row 4 (centre 4.5),
    // which already uses `lower`. With a level top edge the split is no later than `row_begin`, so
    // `upper` goes unused.
    const int row_split = first_pixel_centre_at(b.y, height_);
    const int row_end = std::min(height_, first_pixel_centre_at(cc.y, height_));
    if (row_begin >= row_end) return;

    const float twice_area = (points[1].x - points[0].x) * (points[2].y - points[0].y) -
                             (points[2].x - points[0].x) * (points[1].y - points[0].y);
    // Corners in a line enclose no area and would make the inverse infinite.
    if (twice_area == 0) return;
    const float inverse = 1 / twice_area;
    SpanShading shading;
    const int ByteColor::*members[4] = {&ByteColor::r, &ByteColor::g, &ByteColor::b, &ByteColor::a};
    for (int k = 0; k < 4; ++k)
        shading.channel[k] = channel_plane(points, static_cast<float>(c[0].*members[k]),
                                           static_cast<float>(c[1].*members[k]),
                                           static_cast<float>(c[2].*members[k]), inverse);
    // One translucent corner is enough to make the whole triangle blend.
    shading.blend = c[0].a < 255 || c[1].a < 255 || c[2].a < 255;

    for (int y = row_begin; y < row_end; ++y) {
        const float centre_y = static_cast<float>(y) + 0.5f;
        const SpanEdge& short_edge = y < row_split ? upper : lower;
        int x_begin = 0, x_end = 0;
        // The long edge may be on either side; `row_span` swaps the two when needed and returns
        // false if no pixel centre lies between them.
        if (!row_span(long_edge.x_at(centre_y), short_edge.x_at(centre_y), width_, x_begin, x_end))
            continue;
        fill_shaded_span(pixels_ + y * pitch_ + x_begin, x_end - x_begin, shading,
                         static_cast<float>(x_begin) + 0.5f, centre_y);
    }
}

}  // namespace engine
