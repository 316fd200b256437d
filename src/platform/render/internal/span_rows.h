#pragma once
// What the scene's fills share: a pixel's centre against an edge, the rows
// of a convex outline, words of one colour and blending over the buffer.
// Every fill decides coverage the same way (a pixel is in when its centre
// is), so shapes of different kinds meet as the polygons do.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "platform/core/math/color.h"

namespace engine::span_rows {

inline constexpr std::uint32_t kOpaqueWord = 0xFF000000u;

inline int channel_byte(float v) {
    if (!(v > 0)) return 0;  // NaN too
    return v >= 1 ? 255 : static_cast<int>(v * 255.0f + 0.5f);
}

inline std::uint32_t opaque_word(int r, int g, int b) {
    return kOpaqueWord | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

// x / 255, rounded, for x up to 255 * 255.
inline std::uint32_t divide_by_255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// `src` (channels already multiplied by its alpha) over `dst`, which keeps
// 255 - alpha of itself.
inline std::uint32_t blend_word_over(std::uint32_t dst, std::uint32_t sr, std::uint32_t sg,
                                     std::uint32_t sb, std::uint32_t keep) {
    const std::uint32_t r = sr + divide_by_255(((dst >> 16) & 0xFF) * keep);
    const std::uint32_t g = sg + divide_by_255(((dst >> 8) & 0xFF) * keep);
    const std::uint32_t b = sb + divide_by_255((dst & 0xFF) * keep);
    return kOpaqueWord | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
}

// A colour of byte channels (0..255) put on a pixel: written when opaque,
// blended over it otherwise.
inline void put_pixel(std::uint32_t& out, int r, int g, int b, int alpha) {
    if (alpha >= 255) {
        out = opaque_word(r, g, b);
        return;
    }
    const auto a = static_cast<std::uint32_t>(alpha);
    out = blend_word_over(out, divide_by_255(static_cast<std::uint32_t>(r) * a),
                          divide_by_255(static_cast<std::uint32_t>(g) * a),
                          divide_by_255(static_cast<std::uint32_t>(b) * a), 255 - a);
}

// Rows of one colour are most of a frame's pixels: four words a store.
inline void fill_span_words(std::uint32_t* out, int count, std::uint32_t word) {
    using Four = std::uint32_t __attribute__((vector_size(16)));
    const Four four = {word, word, word, word};
    int i = 0;
    for (; i + 4 <= count; i += 4) std::memcpy(out + i, &four, sizeof four);
    for (; i < count; ++i) out[i] = word;
}

// The first row or column whose pixel centre is at or past `v`, with `v`
// held near the buffer first so that far-off points stay in range. (A
// rounding up by hand: std::ceil is a library call on plain x86-64, and
// this runs twice a row.)
inline int first_pixel_centre_at(float v, int size) {
    const float x = std::clamp(v - 0.5f, -1.0f, static_cast<float>(size) + 1);
    const int truncated = static_cast<int>(x);  // towards zero: already up for -1 < x < 0
    return truncated + (static_cast<float>(truncated) < x ? 1 : 0);
}

// The smallest whole number at or above `v`, for `v` held in
// [lowest, highest] first (std::ceil is a library call on plain x86-64).
inline int ceil_within(float v, int lowest, int highest) {
    const float x = std::clamp(v, static_cast<float>(lowest), static_cast<float>(highest));
    const int truncated = static_cast<int>(x);  // towards zero
    return truncated + (static_cast<float>(truncated) < x ? 1 : 0);
}

// The smallest whole number above `v`, for `v` held in [lowest, highest].
inline int first_above_within(float v, int lowest, int highest) {
    const float x = std::clamp(v, static_cast<float>(lowest), static_cast<float>(highest));
    const int truncated = static_cast<int>(x);  // towards zero
    return truncated + (static_cast<float>(truncated) <= x ? 1 : 0);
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

// The pixels of a row whose centres lie in [left, right); false when none.
inline bool row_span(float left, float right, int width, int& x_begin, int& x_end) {
    if (right < left) std::swap(left, right);
    x_begin = std::max(0, first_pixel_centre_at(left, width));
    x_end = std::min(width, first_pixel_centre_at(right, width));
    return x_begin < x_end;
}

inline bool all_finite(std::span<const Vec2> points) {
    for (const Vec2& v : points)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    return true;
}

// Calls `span(y, x_begin, x_end)` for every row of a convex outline (its
// points in either winding) inside a `width` x `height` buffer, with the
// pixels whose centres lie inside it.
template <class Span>
void for_each_convex_row(std::span<const Vec2> p, int width, int height, Span&& span) {
    const std::size_t n = p.size();
    if (n < 3 || !all_finite(p)) return;
    std::size_t top = 0, bottom = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (p[i].y < p[top].y) top = i;
        if (p[i].y > p[bottom].y) bottom = i;
    }
    const int row_begin = std::max(0, first_pixel_centre_at(p[top].y, height));
    const int row_end = std::min(height, first_pixel_centre_at(p[bottom].y, height));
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
        if (row_span(chains[0].edge.x_at(centre_y), chains[1].edge.x_at(centre_y), width, x_begin,
                     x_end))
            span(y, x_begin, x_end);
    }
}

}  // namespace engine::span_rows
