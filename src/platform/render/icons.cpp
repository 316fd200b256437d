/*
 * Paints icons from signed distances, negative inside a shape and positive outside. make_icon
 * samples glyph_distance at the middle of each pixel, scales the result to pixels and turns it
 * into opacity. The glyphs are built by joining and cutting simple shapes, so the order of those
 * steps matters. Finished pictures stay in one cache shared by all callers, keyed by glyph, size
 * and colour.
 */
#include "platform/render/icons.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/internal/picture_cache.h"
#include "platform/render/internal/sdf.h"

namespace engine {
namespace {

using sdf::box;
using sdf::capsule;
using sdf::circle;
using sdf::cut;
using sdf::join;
using sdf::polygon;
using sdf::ring;

// Every glyph is a distance field over the unit square (y down), drawn
// inside a margin so strokes never touch the picture's edge.
float speaker(Vec2 p) {
    // The shape ends at x = 0.5, which leaves the right half free for the arcs of SoundOn and the
    // cross of SoundOff.
    return polygon(
        p,
        {{0.12f, 0.38f}, {0.3f, 0.38f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.3f, 0.62f}, {0.12f, 0.62f}});
}

// `p.x - from_x` is negative left of the line, so it stands for the half plane that the cut takes
// away.
float arc(Vec2 p, Vec2 c, float r, float width, float from_x) {
    // The right-hand part of a ring, beyond x = from_x.
    return cut(ring(circle(p, c, r), width), p.x - from_x);
}

float star(Vec2 p) {
    // Its points made once, not for every pixel.
    static const std::array<Vec2, 10> points = [] {
        std::array<Vec2, 10> made;
        // Outer and inner points take turns, 36 degrees apart. The first angle is -90 degrees,
        // which is straight up as y runs down: point 0 lands at (0.5, 0.11) and point 5, an inner
        // one, at (0.5, 0.71).
        for (int i = 0; i < 10; ++i) {
            float a = -kPi / 2 + i * kPi / 5;
            float r = i % 2 == 0 ? 0.42f : 0.18f;
            // The tips reach 0.42 up but only about 0.34 down, so a centre at 0.53 balances the
            // star: it spans y from 0.11 to about 0.87.
            made[i] = {0.5f + r * std::cos(a), 0.53f + r * std::sin(a)};
        }
        return made;
    }();
    return polygon(p, points);
}

float gear(Vec2 p) {
    float d = circle(p, {0.5f, 0.5f}, 0.27f);
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        Vec2 dir{std::cos(a), std::sin(a)}, n{-dir.y, dir.x};
        Vec2 c = Vec2{0.5f, 0.5f} + dir * 0.33f;
        d = join(d, polygon(p, {c - dir * 0.08f - n * 0.07f, c + dir * 0.08f - n * 0.05f,
                                c + dir * 0.08f + n * 0.05f, c - dir * 0.08f + n * 0.07f}));
    }
    return cut(d, circle(p, {0.5f, 0.5f}, 0.11f));
}

float glyph_distance(IconGlyph g, Vec2 p) {
    switch (g) {
        case IconGlyph::Play:
            // Taking 0.02 off the distance moves the edge outward by that much.
            return polygon(p, {{0.3f, 0.18f}, {0.82f, 0.5f}, {0.3f, 0.82f}}) - 0.02f;
        case IconGlyph::Pause:
            return join(box(p, {0.34f, 0.5f}, {0.09f, 0.3f}, 0.03f),
                        box(p, {0.66f, 0.5f}, {0.09f, 0.3f}, 0.03f));
        case IconGlyph::Back:
            return join(polygon(p, {{0.12f, 0.5f}, {0.48f, 0.18f}, {0.48f, 0.82f}}),
                        box(p, {0.62f, 0.5f}, {0.24f, 0.1f}, 0.03f));
        case IconGlyph::Forward:
            return join(polygon(p, {{0.88f, 0.5f}, {0.52f, 0.18f}, {0.52f, 0.82f}}),
                        box(p, {0.38f, 0.5f}, {0.24f, 0.1f}, 0.03f));
        case IconGlyph::Home:
            return cut(join(polygon(p, {{0.5f, 0.12f}, {0.9f, 0.5f}, {0.1f, 0.5f}}),
                            box(p, {0.5f, 0.66f}, {0.28f, 0.2f})),
                       box(p, {0.5f, 0.74f}, {0.08f, 0.13f}));
        case IconGlyph::Restart:
            // The arrowhead lies within the wedge cut from the ring, so it must be joined after
            // the cut; the other way round the cut would remove it.
            return join(cut(ring(circle(p, {0.5f, 0.52f}, 0.3f), 0.07f),
                            polygon(p, {{0.5f, 0.52f}, {0.5f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.3f}})),
                        polygon(p, {{0.5f, 0.06f}, {0.72f, 0.22f}, {0.5f, 0.38f}}));
        case IconGlyph::Close:
            return join(capsule(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.08f),
                        capsule(p, {0.78f, 0.22f}, {0.22f, 0.78f}, 0.08f));
        case IconGlyph::Check:
            return join(capsule(p, {0.18f, 0.52f}, {0.4f, 0.74f}, 0.08f),
                        capsule(p, {0.4f, 0.74f}, {0.82f, 0.26f}, 0.08f));
        case IconGlyph::Plus:
            return join(capsule(p, {0.5f, 0.18f}, {0.5f, 0.82f}, 0.08f),
                        capsule(p, {0.18f, 0.5f}, {0.82f, 0.5f}, 0.08f));
        case IconGlyph::Minus:
            return capsule(p, {0.18f, 0.5f}, {0.82f, 0.5f}, 0.08f);
        case IconGlyph::Star:
            return star(p);
        case IconGlyph::Coin:
            return join(ring(circle(p, {0.5f, 0.5f}, 0.36f), 0.05f),
                        circle(p, {0.5f, 0.5f}, 0.22f));
        case IconGlyph::Heart:
            return join(join(circle(p, {0.34f, 0.38f}, 0.18f), circle(p, {0.66f, 0.38f}, 0.18f)),
                        polygon(p, {{0.17f, 0.44f}, {0.83f, 0.44f}, {0.5f, 0.84f}}));
        case IconGlyph::Lock:
            // `0.42f - p.y` is negative below the ring's centre, so the cut leaves the upper half
            // as the arch.
            return join(cut(ring(circle(p, {0.5f, 0.42f}, 0.19f), 0.06f), 0.42f - p.y),
                        box(p, {0.5f, 0.66f}, {0.28f, 0.2f}, 0.04f));
        case IconGlyph::Gear:
            return gear(p);
        case IconGlyph::SoundOn:
            return join(speaker(p), join(arc(p, {0.5f, 0.5f}, 0.17f, 0.04f, 0.56f),
                                         arc(p, {0.5f, 0.5f}, 0.32f, 0.04f, 0.58f)));
        case IconGlyph::SoundOff:
            return join(speaker(p), join(capsule(p, {0.62f, 0.36f}, {0.86f, 0.64f}, 0.05f),
                                         capsule(p, {0.86f, 0.36f}, {0.62f, 0.64f}, 0.05f)));
        case IconGlyph::Music:
            return join(join(circle(p, {0.36f, 0.72f}, 0.12f),
                             capsule(p, {0.46f, 0.72f}, {0.46f, 0.18f}, 0.04f)),
                        capsule(p, {0.46f, 0.2f}, {0.72f, 0.34f}, 0.05f));
        case IconGlyph::Medic:
            return join(box(p, {0.5f, 0.5f}, {0.12f, 0.34f}, 0.03f),
                        box(p, {0.5f, 0.5f}, {0.34f, 0.12f}, 0.03f));
        case IconGlyph::Shield:
            return polygon(p, {{0.5f, 0.1f},
                               {0.84f, 0.22f},
                               {0.8f, 0.56f},
                               {0.5f, 0.9f},
                               {0.2f, 0.56f},
                               {0.16f, 0.22f}});
        case IconGlyph::Portrait:
            return join(join(circle(p, {0.5f, 0.3f}, 0.17f),
                             capsule(p, {0.5f, 0.46f}, {0.5f, 0.9f}, 0.06f)),
                        join(capsule(p, {0.24f, 0.62f}, {0.76f, 0.62f}, 0.065f),
                             join(capsule(p, {0.24f, 0.62f}, {0.16f, 0.9f}, 0.055f),
                                  capsule(p, {0.76f, 0.62f}, {0.84f, 0.9f}, 0.055f))));
        case IconGlyph::Count:
            break;
    }
    // Count, or a number outside the enum, is a full picture side away from any shape at every
    // point, so nothing gets painted.
    return 1.0f;
}

// The order must follow IconGlyph, as icon_name indexes by the enum's value. A name too many fails
// to compile, but one too few leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<int>(IconGlyph::Count)> kNames = {
    "play",  "pause",    "back",      "forward", "home",  "restart", "close",
    "check", "plus",     "minus",     "star",    "coin",  "heart",   "lock",
    "gear",  "sound_on", "sound_off", "music",   "medic", "shield",  "portrait"};

}  // namespace

// The range test also covers Count and values cast from outside the enum.
std::string_view icon_name(IconGlyph glyph) {
    int i = static_cast<int>(glyph);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : std::string_view("unknown");
}

std::shared_ptr<const Picture> make_icon(IconGlyph glyph, int size, Color color) {
    struct Request {
        IconGlyph glyph;
        int size;
        Color color;
        bool operator==(const Request&) const = default;
    };
    // The cache runs the painter while holding its lock, so the painting code must not call
    // make_icon itself, and other threads asking for an icon wait until it is done.
    static PictureCache<Request> icons;
    // Clamping comes before the key is made, so requests for sizes 4 and 8 share one picture.
    size = std::clamp(size, 8, 1024);
    return icons.get({glyph, size, color}, [&] {
        auto picture = std::make_shared<Picture>(size, size);
        float s = static_cast<float>(size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // The half steps sample pixel centres: at size 64 the first is 0.5 / 64, about
                // 0.008. Multiplying by `s` turns the distance into pixels, so edges are equally
                // soft at every size.
                float d = glyph_distance(glyph, {(x + 0.5f) / s, (y + 0.5f) / s}) * s;
                float a = sdf::coverage(d);
                // Only the opacity is scaled; red, green and blue keep their full value, so a
                // half-covered edge pixel does not darken.
                if (a > 0) picture->set_pixel(x, y, color.with_alpha(color.a * a));
            }
        }
        return picture;
    });
}

}  // namespace engine
