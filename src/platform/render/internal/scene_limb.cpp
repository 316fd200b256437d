// Limbs and balls as the camera sees them: a limb is a rounded band on
// screen, lit as a tube; on the software fill a ball is one lit ellipse
// and a limb one lit band, elsewhere both are triangles.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/internal/scene_detail.h"
#include "platform/render/internal/scene_geometry.h"

namespace engine {
namespace {

using scene_detail::arc_steps;
using scene_detail::kGuardBand;
using scene_detail::kLimbArcSteps;
using scene_detail::kMinLimbArcSteps;

// How much of a limb's rim normal faces the camera: the rim of a tube seen
// from the camera is lit as if turned a little towards it, which keeps
// thin limbs from going dark at their edges.
constexpr float kLimbRimFacing = 0.35f;
// Where a ball sits among its unit's shapes: in front of its centre by
// this many radii (where most of its visible face is), so that what lies
// on its near side (a headband) is drawn over it and what is behind it
// (the neck) under it.
constexpr float kBallFaceDepth = 0.5f;

// The outline of a limb on screen: half a circle round each end, from
// `a`'s +v side round its tip, then `b`'s tip round to its +v side.
std::size_t limb_ring(Vec2 a, Vec2 b, float ra, float rb, Vec2 u, Vec2 v, int steps,
                      std::array<Vec2, 2 * (kLimbArcSteps + 1)>& ring) {
    for (int i = 0; i <= steps; ++i) {
        const float t = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(steps);
        ring[static_cast<std::size_t>(i)] = a + (u * std::cos(t) + v * std::sin(t)) * ra;
        const float s = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(steps);
        ring[static_cast<std::size_t>(steps + 1 + i)] =
            b + (u * std::cos(s) + v * std::sin(s)) * rb;
    }
    return 2 * static_cast<std::size_t>(steps + 1);
}

}  // namespace

bool SceneGeometry::add_whole_ball(Vec3 world_center, float radius, Color color) {
    const Vec3 c = view_.view.transform_point(world_center);
    if (!(radius > 0) || !(c.z - radius > view_.near_plane) || c.z > view_.far_plane) return false;
    // A ball is seen as a cone of sight lines around the line to its
    // centre; the picture cuts the cone in an ellipse, drawn out along the
    // line from the picture's middle the further the ball is off it.
    // alpha: the cone's half angle; theta: its axis off the view axis.
    const float distance = c.length();
    const float sin_alpha = radius / distance;
    const float cos_alpha = std::sqrt(1 - sin_alpha * sin_alpha);
    const float cos_theta = c.z / distance;
    const float sin_theta = std::sqrt(std::max(0.0f, 1 - cos_theta * cos_theta));
    const float slant = cos_theta * cos_theta - sin_alpha * sin_alpha;
    if (!(slant > 1e-3f)) return false;
    const float f = view_.focal_pixels;
    const float across = f * sin_alpha / std::sqrt(slant);
    if (!(across < view_.screen.y * kGuardBand)) return false;
    SceneBall ball;
    ball.ellipse.radius_across = across;
    ball.ellipse.radius_along = f * sin_alpha * cos_alpha / slant;
    const Vec2 middle = view_.screen * 0.5f;
    const Vec2 from_middle = project(c) - middle;
    const float off_middle = from_middle.length();
    if (off_middle > 1e-3f) ball.ellipse.axis = from_middle / off_middle;
    ball.ellipse.center = middle + ball.ellipse.axis * (f * sin_theta * cos_theta / slant);
    // The ellipse's axes as directions in view space (x right, y up, z
    // ahead), square to the line from the ball to the eye.
    const Vec3 towards_eye = (-c).normalized();
    auto square_to_sight = [&](Vec3 d) {
        return (d - towards_eye * dot(d, towards_eye)).normalized();
    };
    const Vec2 axis = ball.ellipse.axis;
    const Vec3 along = square_to_sight({axis.x, -axis.y, 0});
    const Vec3 across_axis = square_to_sight({-axis.y, -axis.x, 0});
    const Vec3 light = view_.view.transform_direction(view_.to_light).normalized();
    ball.to_light = {dot(light, along), dot(light, across_axis), dot(light, towards_eye)};
    ball.light = surface_light(color);
    const auto index = static_cast<std::uint32_t>(balls_.size());
    if (style_.outline.a > 0) {
        ball.outline = ball.ellipse;
        ball.outline.radius_along += view_.outline_pixels;
        ball.outline.radius_across += view_.outline_pixels;
        ball.outline_color = style_.outline;
        add_shape_entry(SceneShapeKind::BallOutline, index, c.z, true);
    }
    balls_.push_back(ball);
    add_shape_entry(SceneShapeKind::Ball, index, c.z - radius * kBallFaceDepth, false);
    return true;
}

void SceneGeometry::add_whole_stroke(Vec2 pa, Vec2 pb, float ra, float rb, int steps, float depth,
                                     Color color, Vec3 facing, Vec3 side, Vec3 axis) {
    Vec2 d = pb - pa;
    const float len = d.length();
    Vec2 u{1, 0};
    if (len < 0.5f) {
        // End on: a round dot, as wide as the nearer end.
        ra = rb = std::max(ra, rb);
        pb = pa;
    } else {
        u = d / len;
    }
    const Vec2 v{-u.y, u.x};
    std::array<Vec2, 2 * (kLimbArcSteps + 1)> ring;
    if (style_.outline.a > 0) {
        const float w = view_.outline_pixels;
        const std::size_t n = limb_ring(pa, pb, ra + w, rb + w, u, v, steps, ring);
        emit_screen_polygon({ring.data(), n}, {&style_.outline, 1}, depth, SceneLayer::Solid, true);
    }
    const std::size_t n = limb_ring(pa, pb, ra, rb, u, v, steps, ring);
    SceneStroke stroke;
    stroke.stroke.start = pa;
    stroke.stroke.end = pb;
    stroke.stroke.start_radius = ra;
    stroke.stroke.end_radius = rb;
    stroke.stroke.middle_lambert = std::max(0.0f, dot(facing, view_.to_light));
    // A rim normal is facing * kLimbRimFacing + side * across + axis * along
    // for (across, along) of unit length: all as long, so one scale.
    const float rim_scale = 1 / std::sqrt(kLimbRimFacing * kLimbRimFacing + 1);
    stroke.stroke.rim = Vec3{kLimbRimFacing * dot(facing, view_.to_light),
                             dot(side, view_.to_light), dot(axis, view_.to_light)} *
                        rim_scale;
    stroke.light = surface_light(color);
    const auto index = static_cast<std::uint32_t>(strokes_.size());
    strokes_.push_back(stroke);
    polygons_.push_back({static_cast<std::uint32_t>(points_.size()), static_cast<std::uint32_t>(n),
                         depth, style_.group_depth, SceneLayer::Solid, false, false,
                         SceneShapeKind::Stroke, index});
    points_.insert(points_.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(n));
    colors_.insert(colors_.end(), n, color);
}

void SceneGeometry::add_limb(Vec3 start, Vec3 end, float radius, Color color) {
    Vec3 a = view_.view.transform_point(start), b = view_.view.transform_point(end);
    float n = view_.near_plane;
    if (a.z < n && b.z < n) return;
    if (a.z > view_.far_plane && b.z > view_.far_plane) return;
    // Cut the part behind the near plane.
    if (a.z < n) a = b + (a - b) * ((b.z - n) / (b.z - a.z));
    if (b.z < n) b = a + (b - a) * ((a.z - n) / (a.z - b.z));

    Vec2 pa = project(a), pb = project(b);
    float limit = view_.screen.y * kGuardBand;
    float ra = std::min(radius * view_.focal_pixels / a.z, limit);
    float rb = std::min(radius * view_.focal_pixels / b.z, limit);
    for (Vec2 p : {pa, pb})
        if (std::fabs(p.x) > view_.screen.x * 4 || std::fabs(p.y) > view_.screen.y * 4) return;
    const float depth = (a.z + b.z) * 0.5f;
    // Half a circle at each end, in as few steps as look round at this size.
    const int steps =
        arc_steps(kPi, std::max(ra, rb) + view_.outline_pixels, kMinLimbArcSteps, kLimbArcSteps);

    // Lit as a tube seen from the camera: the middle faces the camera (the
    // part of the view direction square to the limb), the two edges face
    // sideways and the rounded ends along the limb.
    Vec3 axis = (end - start).normalized();
    Vec3 mid_world = (start + end) * 0.5f;
    Vec3 to_camera = (view_.camera_position - mid_world).normalized();
    Vec3 facing = (to_camera - axis * dot(to_camera, axis)).normalized();
    if (facing.length_squared() == 0) facing = to_camera;
    Vec3 side = cross(axis, facing).normalized();

    Vec2 d = pb - pa;
    float len = d.length();
    const Color middle = shade(color, facing);
    Vec2 u{1, 0}, v{0, 1};
    if (len >= 0.5f) {
        u = d / len;
        v = {-u.y, u.x};
        // Which world side the screen's +v edge shows.
        const Vec2 side_on_screen = project(view_.view.transform_point(mid_world + side * 0.05f)) -
                                    project(view_.view.transform_point(mid_world));
        if (dot(side_on_screen, v) < 0) side = -side;
    }
    if (shapes_ == SceneShapes::Whole) {
        add_whole_stroke(pa, pb, ra, rb, steps, depth, color, facing, side, axis);
        return;
    }
    if (len < 0.5f) {
        // End on: a round dot.
        const float r = std::max(ra, rb);
        std::array<Vec2, 2 * (kLimbArcSteps + 1)> dot_rim_points;
        std::array<Color, 2 * (kLimbArcSteps + 1)> dot_color_points;
        const std::size_t dot_points = 2 * static_cast<std::size_t>(steps + 1);
        const std::span<Vec2> dot_rim(dot_rim_points.data(), dot_points);
        const std::span<Color> dot_colors(dot_color_points.data(), dot_points);
        for (std::size_t i = 0; i < dot_rim.size(); ++i) {
            const float t = 2 * kPi * static_cast<float>(i) / (dot_rim.size() - 1);
            dot_rim[i] = pa + Vec2{std::cos(t), std::sin(t)} * r;
            dot_colors[i] = shade(
                color, (facing * 0.4f + side * std::cos(t) + axis * std::sin(t)).normalized());
        }
        if (style_.outline.a > 0) {
            std::array<Vec2, 2 * (kLimbArcSteps + 1)> ring;
            for (std::size_t i = 0; i < dot_rim.size(); ++i)
                ring[i] =
                    pa + (dot_rim[i] - pa) * ((r + view_.outline_pixels) / std::max(r, 1e-3f));
            emit_screen_polygon({ring.data(), dot_rim.size()}, {&style_.outline, 1}, depth,
                                SceneLayer::Solid, true);
        }
        emit_fan(pa, middle, dot_rim, dot_colors, depth);
        return;
    }
    auto rim_normal = [&](float along, float across) {
        // along: -1 at the start's tip, +1 at the end's; across: -1..1 (+v).
        return (facing * kLimbRimFacing + side * across + axis * along).normalized();
    };

    if (style_.outline.a > 0) {
        const float w = view_.outline_pixels;
        std::array<Vec2, 2 * (kLimbArcSteps + 1)> ring;
        const std::size_t points = limb_ring(pa, pb, ra + w, rb + w, u, v, steps, ring);
        emit_screen_polygon({ring.data(), points}, {&style_.outline, 1}, depth, SceneLayer::Solid,
                            true);
    }

    // The straight part: three lines (the +v edge, the middle, the -v edge).
    const Color edge_plus = shade(color, rim_normal(0, 1));
    const Color edge_minus = shade(color, rim_normal(0, -1));
    const Vec2 a_plus = pa + v * ra, a_minus = pa - v * ra;
    const Vec2 b_plus = pb + v * rb, b_minus = pb - v * rb;
    const std::array<Vec2, 4> upper{a_plus, pa, pb, b_plus};
    const std::array<Color, 4> upper_colors{edge_plus, middle, middle, edge_plus};
    emit_screen_polygon(upper, upper_colors, depth, SceneLayer::Solid);
    const std::array<Vec2, 4> lower{pa, a_minus, b_minus, pb};
    const std::array<Color, 4> lower_colors{middle, edge_minus, edge_minus, middle};
    emit_screen_polygon(lower, lower_colors, depth, SceneLayer::Solid);

    // Half a circle round each end, fanned from the end's middle.
    std::array<Vec2, kLimbArcSteps + 1> cap;
    std::array<Color, kLimbArcSteps + 1> cap_colors;
    for (int end_index = 0; end_index < 2; ++end_index) {
        const Vec2 p = end_index == 0 ? pa : pb;
        const float r = end_index == 0 ? ra : rb;
        const float tip = end_index == 0 ? -1.0f : 1.0f;
        for (int i = 0; i <= steps; ++i) {
            // From the +v edge round the tip to the -v edge.
            const float t = kPi * static_cast<float>(i) / steps;
            const float across = std::cos(t), along = std::sin(t) * tip;
            cap[i] = p + (v * across + u * along) * r;
            cap_colors[i] = shade(color, rim_normal(along, across));
        }
        const std::size_t cap_points = static_cast<std::size_t>(steps + 1);
        emit_fan(p, middle, {cap.data(), cap_points}, {cap_colors.data(), cap_points}, depth);
    }
}

}  // namespace engine
