#include "platform/render/internal/span_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// Channels in byte units with 16 fraction bits, stepped along a span
// (64 bits: a sliver's steep gradient times a long span must not overflow).
using SpanFixed = std::int64_t;
constexpr float kSpanFixedOne = 65536.0f;
// Beyond this a channel is clamped anyway; it keeps the numbers small.
constexpr float kSpanChannelReach = 512.0f;
constexpr std::uint32_t kOpaqueWord = 0xFF000000u;

int channel_byte(float v) {
    if (!(v > 0)) return 0;  // NaN too
    return v >= 1 ? 255 : static_cast<int>(v * 255.0f + 0.5f);
}

struct ByteColor {
    int r, g, b, a;
    bool operator==(const ByteColor&) const = default;
};

ByteColor byte_color_of(Color c) {
    return {channel_byte(c.r), channel_byte(c.g), channel_byte(c.b), channel_byte(c.a)};
}

std::uint32_t opaque_word(int r, int g, int b) {
    return kOpaqueWord | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

int fixed_to_byte(SpanFixed v) {
    return static_cast<int>(std::clamp<SpanFixed>(v >> 16, 0, 255));
}

SpanFixed channel_to_fixed(float v) {
    return static_cast<SpanFixed>(std::clamp(v, -kSpanChannelReach, kSpanChannelReach) *
                                  kSpanFixedOne);
}

// x / 255, rounded, for x up to 255 * 255.
std::uint32_t divide_by_255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// `src` (channels already multiplied by its alpha) over `dst`, which keeps
// 255 - alpha of itself.
std::uint32_t blend_word_over(std::uint32_t dst, std::uint32_t sr, std::uint32_t sg,
                              std::uint32_t sb, std::uint32_t keep) {
    const std::uint32_t r = sr + divide_by_255(((dst >> 16) & 0xFF) * keep);
    const std::uint32_t g = sg + divide_by_255(((dst >> 8) & 0xFF) * keep);
    const std::uint32_t b = sb + divide_by_255((dst & 0xFF) * keep);
    return kOpaqueWord | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
}

// Rows of one colour are most of a frame's pixels: four words a store.
void fill_span_words(std::uint32_t* out, int count, std::uint32_t word) {
    using Four = std::uint32_t __attribute__((vector_size(16)));
    const Four four = {word, word, word, word};
    int i = 0;
    for (; i + 4 <= count; i += 4) std::memcpy(out + i, &four, sizeof four);
    for (; i < count; ++i) out[i] = word;
}

void fill_flat_span(std::uint32_t* out, int count, const ByteColor& c) {
    if (c.a >= 255) {
        fill_span_words(out, count, opaque_word(c.r, c.g, c.b));
        return;
    }
    const auto alpha = static_cast<std::uint32_t>(c.a);
    const std::uint32_t sr = divide_by_255(static_cast<std::uint32_t>(c.r) * alpha),
                        sg = divide_by_255(static_cast<std::uint32_t>(c.g) * alpha),
                        sb = divide_by_255(static_cast<std::uint32_t>(c.b) * alpha);
    for (int i = 0; i < count; ++i) out[i] = blend_word_over(out[i], sr, sg, sb, 255 - alpha);
}

// The first row or column whose pixel centre is at or past `v`, with `v`
// held near the buffer first so that far-off points stay in range. (A
// rounding up by hand: std::ceil is a library call on plain x86-64, and
// this runs twice a row.)
int first_pixel_centre_at(float v, int size) {
    const float x = std::clamp(v - 0.5f, -1.0f, static_cast<float>(size) + 1);
    const int truncated = static_cast<int>(x);  // towards zero: already up for -1 < x < 0
    return truncated + (static_cast<float>(truncated) < x ? 1 : 0);
}

// An edge from its upper end down; x along it for a row's centre. Both
// polygons that share an edge see the same ends in the same order, so they
// find the same x on every row and meet without a gap or an overlap.
struct SpanEdge {
    float x0 = 0, y0 = 0, slope = 0;

    SpanEdge() = default;
    SpanEdge(Vec2 a, Vec2 b) {
        if (b.y < a.y) std::swap(a, b);
        x0 = a.x;
        y0 = a.y;
        slope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0;
    }
    float x_at(float y) const { return x0 + (y - y0) * slope; }
};

// The pixels of row `y` whose centres lie in [left, right); false when none.
bool row_span(float left, float right, int width, int& x_begin, int& x_end) {
    if (right < left) std::swap(left, right);
    x_begin = std::max(0, first_pixel_centre_at(left, width));
    x_end = std::min(width, first_pixel_centre_at(right, width));
    return x_begin < x_end;
}

// A channel as a plane over the screen: value = at_origin + dx * x + dy * y.
struct ChannelPlane {
    float at_origin = 0, dx = 0, dy = 0;
    float at(float x, float y) const { return at_origin + dx * x + dy * y; }
};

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
    for (int i = 0; i < count; ++i, r += dr, g += dg, b += db, a += da) {
        const auto alpha = static_cast<std::uint32_t>(fixed_to_byte(a));
        out[i] = blend_word_over(
            out[i], divide_by_255(static_cast<std::uint32_t>(fixed_to_byte(r)) * alpha),
            divide_by_255(static_cast<std::uint32_t>(fixed_to_byte(g)) * alpha),
            divide_by_255(static_cast<std::uint32_t>(fixed_to_byte(b)) * alpha), 255 - alpha);
    }
}

}  // namespace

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
        const float t = height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0;
        fill_span_words(pixels_ + y * pitch_, width_, pack(lerp(top, bottom, t)));
    }
}

void SpanRaster::fill_polygon(std::span<const Vec2> p, Color color) {
    const std::size_t n = p.size();
    if (n < 3) return;
    for (const Vec2& v : p)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    const ByteColor c = byte_color_of(color);
    if (c.a == 0) return;
    std::size_t top = 0, bottom = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (p[i].y < p[top].y) top = i;
        if (p[i].y > p[bottom].y) bottom = i;
    }
    const int row_begin = std::max(0, first_pixel_centre_at(p[top].y, height_));
    const int row_end = std::min(height_, first_pixel_centre_at(p[bottom].y, height_));
    if (row_begin >= row_end) return;

    // The outline from the top point down to the bottom one, once each way
    // round; each row lies between the two edges that cross it.
    struct Chain {
        std::size_t at, next, step;
        SpanEdge edge;
    };
    auto after = [n](std::size_t i, std::size_t step) { return (i + step) % n; };
    Chain chains[2] = {{top, after(top, 1), 1, {}}, {top, after(top, n - 1), n - 1, {}}};
    for (Chain& chain : chains) chain.edge = SpanEdge(p[chain.at], p[chain.next]);

    for (int y = row_begin; y < row_end; ++y) {
        const float centre_y = static_cast<float>(y) + 0.5f;
        for (Chain& chain : chains) {
            bool moved = false;
            while (chain.at != bottom && p[chain.next].y <= centre_y) {
                chain.at = chain.next;
                chain.next = after(chain.at, chain.step);
                moved = true;
            }
            if (moved) chain.edge = SpanEdge(p[chain.at], p[chain.next]);
        }
        int x_begin = 0, x_end = 0;
        if (!row_span(chains[0].edge.x_at(centre_y), chains[1].edge.x_at(centre_y), width_, x_begin,
                      x_end))
            continue;
        fill_flat_span(pixels_ + y * pitch_ + x_begin, x_end - x_begin, c);
    }
}

void SpanRaster::fill_triangle(const Vec2 (&points)[3], const Color (&colors)[3]) {
    const ByteColor c[3] = {byte_color_of(colors[0]), byte_color_of(colors[1]),
                            byte_color_of(colors[2])};
    if (c[0] == c[1] && c[1] == c[2]) {
        fill_polygon(points, colors[0]);
        return;
    }
    for (const Vec2& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (c[0].a == 0 && c[1].a == 0 && c[2].a == 0) return;

    // Top to bottom: a, then b, then cc; the long edge runs from a to cc.
    Vec2 a = points[0], b = points[1], cc = points[2];
    if (b.y < a.y) std::swap(a, b);
    if (cc.y < a.y) std::swap(a, cc);
    if (cc.y < b.y) std::swap(b, cc);
    const SpanEdge long_edge(a, cc), upper(a, b), lower(b, cc);
    const int row_begin = std::max(0, first_pixel_centre_at(a.y, height_));
    const int row_split = first_pixel_centre_at(b.y, height_);
    const int row_end = std::min(height_, first_pixel_centre_at(cc.y, height_));
    if (row_begin >= row_end) return;

    const float twice_area = (points[1].x - points[0].x) * (points[2].y - points[0].y) -
                             (points[2].x - points[0].x) * (points[1].y - points[0].y);
    if (twice_area == 0) return;
    const float inverse = 1 / twice_area;
    SpanShading shading;
    const int ByteColor::*members[4] = {&ByteColor::r, &ByteColor::g, &ByteColor::b, &ByteColor::a};
    for (int k = 0; k < 4; ++k)
        shading.channel[k] = channel_plane(points, static_cast<float>(c[0].*members[k]),
                                           static_cast<float>(c[1].*members[k]),
                                           static_cast<float>(c[2].*members[k]), inverse);
    shading.blend = c[0].a < 255 || c[1].a < 255 || c[2].a < 255;

    for (int y = row_begin; y < row_end; ++y) {
        const float centre_y = static_cast<float>(y) + 0.5f;
        const SpanEdge& short_edge = y < row_split ? upper : lower;
        int x_begin = 0, x_end = 0;
        if (!row_span(long_edge.x_at(centre_y), short_edge.x_at(centre_y), width_, x_begin, x_end))
            continue;
        fill_shaded_span(pixels_ + y * pitch_ + x_begin, x_end - x_begin, shading,
                         static_cast<float>(x_begin) + 0.5f, centre_y);
    }
}

}  // namespace engine
