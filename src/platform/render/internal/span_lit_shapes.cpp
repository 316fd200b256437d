// The scene's round shapes filled whole and lit per pixel: a ball as one
// ellipse, a limb as one band. Drawn as many small triangles instead, a
// stickman far off costs the fill a few hundred triangle setups for a few
// hundred pixels; this way it costs a row's setup per shape and a little
// arithmetic per pixel, and the shading is smooth at any size.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/internal/span_raster.h"
#include "platform/render/internal/span_rows.h"

namespace engine {
namespace {

// Pixels of a limb's round end apart whose colours are worked out exactly;
// those between are blended from them (the colour changes smoothly there,
// and the exact one costs a square root).
constexpr int kEndSampleGap = 4;
// 1 / n for the steps between two samples.
constexpr float kInverseOf[kEndSampleGap + 1] = {0, 1, 1.0f / 2, 1.0f / 3, 1.0f / 4};

// A surface's light in byte units, per channel: its colour at a Lambert
// term before the flash, and the flash put on a colour (the flash is a
// straight blend, so it may come after blending two colours).
struct PixelLight {
    float lit[3], flash[3];
    float ambient, flash_amount;
    int alpha;

    explicit PixelLight(const SurfaceLight& s)
        : lit{s.lit.r * 255, s.lit.g * 255, s.lit.b * 255},
          flash{s.flash.r * 255, s.flash.g * 255, s.flash.b * 255},
          ambient(s.ambient),
          flash_amount(s.flash_amount > 0 ? std::min(s.flash_amount, 1.0f) : 0),
          alpha(span_rows::channel_byte(s.lit.a)) {}

    // Before the flash, each channel 0..255.
    void unflashed(float lambert, float (&out)[3]) const {
        const float k = ambient + (1 - ambient) * lambert;
        for (int c = 0; c < 3; ++c) out[c] = std::clamp(lit[c] * k, 0.0f, 255.0f);
    }
    void flashed(float (&rgb)[3]) const {
        for (int c = 0; c < 3; ++c) rgb[c] += (flash[c] - rgb[c]) * flash_amount;
    }
    // A colour after the flash, each channel 0..255.
    void put(std::uint32_t& pixel, const float (&rgb)[3]) const {
        span_rows::put_pixel(pixel, static_cast<int>(rgb[0] + 0.5f),
                             static_cast<int>(rgb[1] + 0.5f), static_cast<int>(rgb[2] + 0.5f),
                             alpha);
    }
    // `count` pixels from `from` on, each `step` further (colours after
    // the flash), in 16.16 fixed point.
    void put_steps(std::uint32_t* out, int count, const float (&from)[3],
                   const float (&step)[3]) const {
        constexpr float kOne = 65536.0f;
        std::int32_t r = static_cast<std::int32_t>(from[0] * kOne + kOne / 2),
                     g = static_cast<std::int32_t>(from[1] * kOne + kOne / 2),
                     b = static_cast<std::int32_t>(from[2] * kOne + kOne / 2);
        const auto dr = static_cast<std::int32_t>(step[0] * kOne),
                   dg = static_cast<std::int32_t>(step[1] * kOne),
                   db = static_cast<std::int32_t>(step[2] * kOne);
        if (alpha >= 255) {
            // Four pixels a step, in the lanes of one register.
            using Lanes = std::int32_t __attribute__((vector_size(16)));
            int i = 0;
            if (count >= 4) {
                Lanes lr = {r, r + dr, r + 2 * dr, r + 3 * dr},
                      lg = {g, g + dg, g + 2 * dg, g + 3 * dg},
                      lb = {b, b + db, b + 2 * db, b + 3 * db};
                constexpr auto kOpaque = static_cast<std::int32_t>(span_rows::kOpaqueWord);
                const Lanes opaque = {kOpaque, kOpaque, kOpaque, kOpaque};
                for (; i + 4 <= count; i += 4) {
                    const Lanes words = opaque | (lr >> 16) << 16 | (lg >> 16) << 8 | lb >> 16;
                    std::memcpy(out + i, &words, sizeof words);
                    lr += 4 * dr;
                    lg += 4 * dg;
                    lb += 4 * db;
                }
                r += i * dr;
                g += i * dg;
                b += i * db;
            }
            for (; i < count; ++i, r += dr, g += dg, b += db)
                out[i] = span_rows::opaque_word(r >> 16, g >> 16, b >> 16);
            return;
        }
        for (int i = 0; i < count; ++i, r += dr, g += dg, b += db)
            span_rows::put_pixel(out[i], r >> 16, g >> 16, b >> 16, alpha);
    }
};

// The ellipse's own coordinates of a pixel centre: (along, across) in
// radii, so that the ellipse is the unit disc. Linear in x along a row.
struct EllipseFrame {
    float along_dx, across_dx;  // per pixel to the right
    float along_dy, across_dy;  // per row down
    float along_0, across_0;    // at the buffer's origin

    explicit EllipseFrame(const ScreenEllipse& e) {
        const float a = 1 / e.radius_along, b = 1 / e.radius_across;
        along_dx = e.axis.x * a;
        along_dy = e.axis.y * a;
        across_dx = -e.axis.y * b;
        across_dy = e.axis.x * b;
        along_0 = -(e.center.x * along_dx + e.center.y * along_dy);
        across_0 = -(e.center.x * across_dx + e.center.y * across_dy);
    }
};

bool usable_ellipse(const ScreenEllipse& e) {
    const float values[] = {e.center.x, e.center.y,     e.axis.x,
                            e.axis.y,   e.radius_along, e.radius_across};
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return e.radius_along > 0 && e.radius_across > 0;
}

// Calls `span(y, x_begin, x_end, along, across)` for every row of the
// ellipse with the pixels whose centres lie inside it, and the ellipse's
// coordinates of the first one.
template <class Span>
void for_each_ellipse_row(const ScreenEllipse& e, int width, int height, Span&& span) {
    if (!usable_ellipse(e)) return;
    const EllipseFrame f(e);
    const float half_height = std::sqrt(e.radius_along * e.radius_along * e.axis.y * e.axis.y +
                                        e.radius_across * e.radius_across * e.axis.x * e.axis.x);
    const int row_begin =
        std::max(0, span_rows::first_pixel_centre_at(e.center.y - half_height, height));
    const int row_end =
        std::min(height, span_rows::first_pixel_centre_at(e.center.y + half_height, height));
    // Along a row at x: along = s0 + x * along_dx, across = t0 + x * across_dx;
    // inside where along^2 + across^2 < 1, a quadratic in x.
    const float qa = f.along_dx * f.along_dx + f.across_dx * f.across_dx;
    for (int y = row_begin; y < row_end; ++y) {
        const float centre_y = static_cast<float>(y) + 0.5f;
        const float s0 = f.along_0 + centre_y * f.along_dy;
        const float t0 = f.across_0 + centre_y * f.across_dy;
        const float qb = 2 * (s0 * f.along_dx + t0 * f.across_dx);
        const float qc = s0 * s0 + t0 * t0 - 1;
        const float discriminant = qb * qb - 4 * qa * qc;
        if (!(discriminant > 0)) continue;
        const float root = std::sqrt(discriminant);
        int x_begin = 0, x_end = 0;
        if (!span_rows::row_span((-qb - root) / (2 * qa), (-qb + root) / (2 * qa), width, x_begin,
                                 x_end))
            continue;
        const float first_x = static_cast<float>(x_begin) + 0.5f;
        span(y, x_begin, x_end, s0 + first_x * f.along_dx, t0 + first_x * f.across_dx);
    }
}

}  // namespace

void SpanRaster::fill_ellipse(const ScreenEllipse& ellipse, Color color) {
    const int alpha = span_rows::channel_byte(color.a);
    if (alpha == 0) return;
    const int r = span_rows::channel_byte(color.r), g = span_rows::channel_byte(color.g),
              b = span_rows::channel_byte(color.b);
    for_each_ellipse_row(ellipse, width_, height_,
                         [&](int y, int x_begin, int x_end, float, float) {
                             std::uint32_t* row = pixels_ + y * pitch_;
                             if (alpha >= 255) {
                                 span_rows::fill_span_words(row + x_begin, x_end - x_begin,
                                                            span_rows::opaque_word(r, g, b));
                                 return;
                             }
                             for (int x = x_begin; x < x_end; ++x)
                                 span_rows::put_pixel(row[x], r, g, b, alpha);
                         });
}

void SpanRaster::fill_lit_ball(const ScreenEllipse& ellipse, Vec3 to_light,
                               const SurfaceLight& light) {
    const PixelLight bytes(light);
    if (bytes.alpha == 0) return;
    const EllipseFrame f(ellipse);
    for_each_ellipse_row(
        ellipse, width_, height_, [&](int y, int x_begin, int x_end, float along, float across) {
            std::uint32_t* row = pixels_ + y * pitch_;
            for (int x = x_begin; x < x_end; ++x) {
                // The ball's normal here: the two screen axes and the rest
                // towards the viewer.
                const float towards =
                    std::sqrt(std::max(0.0f, 1 - along * along - across * across));
                const float lambert =
                    std::max(0.0f, along * to_light.x + across * to_light.y + towards * to_light.z);
                float rgb[3];
                bytes.unflashed(lambert, rgb);
                bytes.flashed(rgb);
                bytes.put(row[x], rgb);
                along += f.along_dx;
                across += f.across_dx;
            }
        });
}

void SpanRaster::fill_lit_stroke(std::span<const Vec2> outline, const ScreenStroke& stroke,
                                 const SurfaceLight& light) {
    const PixelLight bytes(light);
    if (bytes.alpha == 0) return;
    const float ra = stroke.start_radius, rb = stroke.end_radius;
    if (!(ra > 0) || !(rb > 0)) return;
    Vec2 u = stroke.end - stroke.start;
    float length = u.length();
    if (length > 1e-3f) {
        u = u / length;
    } else {
        u = {1, 0};  // end on: a round dot, both halves the same
        length = 0;
    }
    const Vec2 v{-u.y, u.x};
    const float inverse_ra = 1 / ra, inverse_rb = 1 / rb;
    const float inverse_ux = u.x != 0 ? 1 / u.x : 0, inverse_vx = v.x != 0 ? 1 / v.x : 0;

    // Colours before the flash: the middle line's and each edge's. Out
    // from the middle towards a rim point the colour runs straight from
    // the middle's to the rim's; with k the rim's Lambert term, that is
    // middle + gain * (reach * k - reach * middle's term), and reach * k
    // is max(0, reach * rim.x + across * rim.y + along * rim.z), no
    // division needed.
    const float middle_lambert = std::max(0.0f, stroke.middle_lambert);
    float middle[3], plus_edge[3], minus_edge[3], gain[3];
    bytes.unflashed(middle_lambert, middle);
    bytes.unflashed(std::max(0.0f, stroke.rim.x + stroke.rim.y), plus_edge);
    bytes.unflashed(std::max(0.0f, stroke.rim.x - stroke.rim.y), minus_edge);
    for (int c = 0; c < 3; ++c) gain[c] = bytes.lit[c] * (1 - bytes.ambient);
    // Across the straight part the colour is a straight blend: after the
    // flash, from the middle's to each edge's.
    float middle_flashed[3] = {middle[0], middle[1], middle[2]};
    bytes.flashed(middle_flashed);
    bytes.flashed(plus_edge);
    bytes.flashed(minus_edge);

    // A pixel of a round end, `across` and `along` in radii from its centre.
    auto end_colour = [&](float across, float along, float(&rgb)[3]) {
        float reach = std::sqrt(across * across + along * along);
        if (reach > 1) {
            across /= reach;
            along /= reach;
            reach = 1;
        }
        const float rim_light =
            std::max(0.0f, reach * stroke.rim.x + across * stroke.rim.y + along * stroke.rim.z) -
            reach * middle_lambert;
        for (int c = 0; c < 3; ++c)
            rgb[c] = std::clamp(middle[c] + gain[c] * rim_light, 0.0f, 255.0f);
        bytes.flashed(rgb);
    };
    // On each side of the middle line the straight part's colour changes
    // by a fixed amount per pixel across: from the middle's to the edge's
    // over the wider end's radius (so it never runs past the edge's at the
    // narrower end, which it nearly reaches: a limb tapers little).
    const float per_across_pixel = 1 / std::max(ra, rb);
    float plus_change[3], minus_change[3];
    for (int c = 0; c < 3; ++c) {
        plus_change[c] = (plus_edge[c] - middle_flashed[c]) * per_across_pixel;
        minus_change[c] = (minus_edge[c] - middle_flashed[c]) * per_across_pixel;
    }

    span_rows::for_each_convex_row(outline, width_, height_, [&](int y, int x_begin, int x_end) {
        std::uint32_t* out = pixels_ + y * pitch_ + x_begin;
        const Vec2 first{static_cast<float>(x_begin) + 0.5f, static_cast<float>(y) + 0.5f};
        // Pixels from the start point, along the stroke and across it, for
        // the row's first pixel; each pixel to the right adds u.x and v.x.
        const float along_0 = dot(first - stroke.start, u);
        const float across_0 = dot(first - stroke.start, v);
        const int count = x_end - x_begin;
        // The pixels of the straight part, [straight_begin, straight_end).
        int straight_begin = 0, straight_end = count;
        if (u.x != 0) {
            const float t0 = -along_0 * inverse_ux, t1 = (length - along_0) * inverse_ux;
            // Pixel i is on the straight part for i in [min, max] of the two.
            straight_begin = span_rows::ceil_within(std::min(t0, t1), 0, count);
            straight_end = std::max(straight_begin,
                                    span_rows::first_above_within(std::max(t0, t1), -1, count - 1));
        } else if (along_0 < 0 || along_0 > length) {
            straight_begin = straight_end = count;
        }
        // The round ends: exact colours a few pixels apart, blended in
        // between.
        auto end_sample = [&](int i, float(&rgb)[3]) {
            const float fi = static_cast<float>(i);
            const float along_px = along_0 + fi * u.x, across_px = across_0 + fi * v.x;
            if (along_px < length * 0.5f) {
                end_colour(across_px * inverse_ra, along_px * inverse_ra, rgb);
            } else {
                end_colour(across_px * inverse_rb, (along_px - length) * inverse_rb, rgb);
            }
        };
        auto ends = [&](int from, int to) {
            if (from >= to) return;
            float a[3];
            end_sample(from, a);
            for (int i = from; i < to;) {
                // Pixels [i, next), blended towards the sample at `next`
                // (the run's last pixel for its last piece).
                const int next = std::min(i + kEndSampleGap, to);
                const int towards = next < to ? next : to - 1;
                float b[3] = {a[0], a[1], a[2]};
                if (towards > i) end_sample(towards, b);
                const float per_pixel = kInverseOf[std::max(1, towards - i)];
                const float step[3] = {(b[0] - a[0]) * per_pixel, (b[1] - a[1]) * per_pixel,
                                       (b[2] - a[2]) * per_pixel};
                // A few pixels: stepped one by one, without the fixed-point
                // setup a long run pays for.
                for (; i < next; ++i) {
                    bytes.put(out[i], a);
                    for (int c = 0; c < 3; ++c) a[c] += step[c];
                }
                for (int c = 0; c < 3; ++c) a[c] = b[c];
            }
        };
        ends(0, straight_begin);
        if (straight_begin < straight_end) {
            // Where the row crosses the middle line.
            const int split = v.x != 0 ? span_rows::ceil_within(-across_0 * inverse_vx,
                                                                straight_begin, straight_end)
                                       : straight_end;
            for (const auto& [from, to] :
                 {std::pair{straight_begin, split}, std::pair{split, straight_end}}) {
                if (from >= to) continue;
                const float first_across = across_0 + static_cast<float>(from) * v.x;
                const float middle_across =
                    first_across + 0.5f * static_cast<float>(to - 1 - from) * v.x;
                const bool plus_side = middle_across >= 0;
                const float(&change)[3] = plus_side ? plus_change : minus_change;
                const float away = plus_side ? first_across : -first_across;
                const float away_step = plus_side ? v.x : -v.x;
                float a[3], step[3];
                for (int c = 0; c < 3; ++c) {
                    a[c] = middle_flashed[c] + change[c] * std::max(away, 0.0f);
                    step[c] = change[c] * away_step;
                }
                bytes.put_steps(out + from, to - from, a, step);
            }
        }
        ends(straight_end, count);
    });
}

}  // namespace engine
