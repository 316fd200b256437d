/*
 * Turns boxes, capsules, spheres, ground and limbs into flat-coloured screen triangles gathered in
 * one list. Meshes, ground and discs go face by face through add_polygon, which orients, culls and
 * lights them, and then through clipping and projection; limbs are projected straight to a 2D
 * outline. Both paths end in a triangle fan appended to triangles_. Each face carries a single
 * depth, so sort has to run after the last shape is added. The scratch vectors are shared between
 * calls, so one object cannot serve two threads at once.
 */
#include "platform/render/scene_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Points outside this many half-screens are clipped away before they reach
// the rasteriser, whose fixed-point maths does not like huge coordinates.
constexpr float kGuardBand = 2.0f;
constexpr int kSlices = 12;
// Keep this even: a ring then falls on the equator, where capsule_mesh splits it in two to insert
// the straight part.
constexpr int kStacks = 8;  // from pole to pole
constexpr int kLimbArcSteps = 6;

Vec4 to_clip(const Mat4& m, Vec3 p) {
    return m * Vec4{p.x, p.y, p.z, 1};
}

// Newell's method: a stable normal even with repeated points (poles).
Vec3 polygon_normal(std::span<const Vec3> p) {
    Vec3 n;
    // Each edge adds its share, and an edge between equal points adds zero. The sign follows the
    // winding: the square (0,0,0), (1,0,0), (1,0,1), (0,0,1) sums to y = -2 and so points down.
    // add_polygon turns the result round where needed.
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec3 a = p[i], b = p[(i + 1) % p.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n.normalized();
}

// Sutherland-Hodgman against one plane given as a signed distance of a
// homogeneous point.
template <class Distance>
void clip_against(std::vector<Vec4>& poly, std::vector<Vec4>& out, Distance dist) {
    out.clear();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vec4 a = poly[i], b = poly[(i + 1) % poly.size()];
        float da = dist(a), db = dist(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            // The distance changes linearly along the edge, so da = 3 and db = -1 cross at t =
            // 0.75. The divisor cannot be zero, because the two ends lie on different sides.
            float t = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                           a.w + (b.w - a.w) * t});
        }
    }
    // The result goes back into poly, so calls for several planes can follow one another; out is
    // left with the old points as scratch.
    poly.swap(out);
}

// A capsule (or with half_cylinder 0, a sphere) around the origin, upright
// along y: rings of points from the bottom pole to the top, each face a quad.
void capsule_mesh(float radius, float half_cylinder, std::vector<Vec3>& vertices,
                  std::vector<int>& faces) {
    vertices.clear();
    faces.clear();
    std::vector<std::pair<float, float>> rings;  // (y, ring radius)
    for (int k = 0; k <= kStacks; ++k) {
        float phi = -kPi / 2 + kPi * k / kStacks;
        float y = std::sin(phi) * radius, r = std::cos(phi) * radius;
        // The equator ring is doubled, one for each end of the cylinder, which gives straight
        // walls between them. A sphere takes the other branch and keeps a single ring.
        if (std::fabs(phi) < 1e-4f && half_cylinder > 0) {
            rings.push_back({-half_cylinder, r});
            rings.push_back({half_cylinder, r});
        } else {
            // At a pole the cosine can round to just below zero, hence the floor on the ring
            // radius.
            rings.push_back({y + (phi < 0 ? -half_cylinder : half_cylinder), std::max(r, 0.0f)});
        }
    }
    for (auto [y, r] : rings) {
        for (int s = 0; s < kSlices; ++s) {
            float a = 2 * kPi * s / kSlices;
            vertices.push_back({std::cos(a) * r, y, std::sin(a) * r});
        }
    }
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
        // All points of a pole ring coincide, so a quad there would have an edge of no length; a
        // triangle is stored instead.
        bool bottom_pole = rings[k].second < 1e-5f, top_pole = rings[k + 1].second < 1e-5f;
        for (int s = 0; s < kSlices; ++s) {
            // The last slice wraps to the first: in ring 2, slice 11 has a = 35, b = 24, c = 36
            // and d = 47.
            int a = static_cast<int>(k) * kSlices + s,
                b = static_cast<int>(k) * kSlices + (s + 1) % kSlices;
            int c = b + kSlices, d = a + kSlices;
            if (bottom_pole) {
                faces.insert(faces.end(), {3, a, c, d});
            } else if (top_pole) {
                faces.insert(faces.end(), {3, a, b, d});
            } else {
                faces.insert(faces.end(), {4, a, b, c, d});
            }
        }
    }
}

}  // namespace

Color SceneGeometry::shade(Color base, Vec3 normal) const {
    float lambert = std::max(0.0f, dot(normal, view_.to_light));
    // Brightness runs from ambient, for faces turned from the light, up to 1. With ambient 0.45
    // and a normal 60 degrees off the light, k = 0.45 + 0.55 * 0.5 = 0.725. The normal must have
    // unit length.
    float k = view_.ambient + (1 - view_.ambient) * lambert;
    return {clamp01(base.r * k * view_.light.r), clamp01(base.g * k * view_.light.g),
            clamp01(base.b * k * view_.light.b), base.a};
}

void SceneGeometry::emit_screen_polygon(std::span<const Vec2> p, Color color, float depth,
                                        SceneLayer layer) {
    // A fan from the first point covers the polygon correctly if it is convex; fewer than three
    // points give nothing.
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        Vec2 a = p[0], b = p[i], c = p[i + 1];
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // This is twice the signed area, so slivers and collapsed triangles are dropped whichever
        // way they wind.
        if (std::fabs(area) < 1e-3f) continue;
        triangles_.push_back({{a, b, c}, color, depth, layer});
    }
}

void SceneGeometry::emit_clipped(std::span<const Vec4> clip, Color color, float depth,
                                 SceneLayer layer) {
    bool inside = true;
    for (const Vec4& v : clip) {
        float g = kGuardBand * v.w;
        // w is compared with the near plane as a view depth. A polygon wholly inside all five
        // planes skips the clipping.
        if (v.w < view_.near_plane || v.x > g || v.x < -g || v.y > g || v.y < -g) inside = false;
    }
    std::vector<Vec4>& poly = clip_poly_;
    std::vector<Vec4>& tmp = clip_tmp_;
    poly.assign(clip.begin(), clip.end());
    if (!inside) {
        float n = view_.near_plane;
        // This leaves w at or beyond the near plane, so a positive near_plane keeps the division
        // by w below away from zero.
        clip_against(poly, tmp, [n](Vec4 v) { return v.w - n; });
        // On a screen 1280 wide, the two x planes keep points between -640 and 1920.
        clip_against(poly, tmp, [](Vec4 v) { return kGuardBand * v.w - v.x; });
        clip_against(poly, tmp, [](Vec4 v) { return kGuardBand * v.w + v.x; });
        clip_against(poly, tmp, [](Vec4 v) { return kGuardBand * v.w - v.y; });
        clip_against(poly, tmp, [](Vec4 v) { return kGuardBand * v.w + v.y; });
        if (poly.size() < 3) return;
    }
    // add_polygon passes at most 8 points, and each of the five planes can add one to a convex
    // polygon, so 13 is the most to expect.
    std::array<Vec2, 16> screen;
    std::size_t n = std::min(poly.size(), screen.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Vec4& v = poly[i];
        // Clip space has y up and the screen has y down, hence the 1 - y.
        screen[i] = {(v.x / v.w + 1) * 0.5f * view_.screen.x,
                     (1 - v.y / v.w) * 0.5f * view_.screen.y};
    }
    emit_screen_polygon({screen.data(), n}, color, depth, layer);
}

void SceneGeometry::add_polygon(std::span<const Vec3> points, Color color, SceneLayer layer,
                                bool lit, bool cull, Vec3 outward_hint) {
    if (points.size() < 3 || points.size() > 8) return;
    Vec3 normal = polygon_normal(points);
    // The hint settles which side is outside, so callers may list points in either direction. Its
    // length does not matter.
    if (dot(normal, outward_hint) < 0) normal = -normal;
    Vec3 centroid;
    for (Vec3 p : points) centroid += p;
    centroid = centroid / static_cast<float>(points.size());
    // Faces seen exactly edge-on are dropped as well.
    if (cull && dot(normal, centroid - view_.camera_position) >= 0) return;

    Mat4 vp = view_.projection * view_.view;
    std::array<Vec4, 8> clip;
    bool all_far = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        clip[i] = to_clip(vp, points[i]);
        if (clip[i].w <= view_.far_plane) all_far = false;
    }
    // A face is dropped when every point is past the far plane; one that crosses it is kept whole,
    // as there is no far clipping.
    if (all_far) return;
    // Taken from the middle of the unclipped face: one reaching from depth 1 to 99 sorts at 50.
    float depth = view_.view.transform_point(centroid).z;
    emit_clipped({clip.data(), points.size()}, lit ? shade(color, normal) : color, depth, layer);
}

void SceneGeometry::add_convex_mesh(const Mat4& model, Vec3 center, std::span<const Vec3> vertices,
                                    std::span<const int> faces, Color color) {
    world_scratch_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        world_scratch_[i] = model.transform_point(vertices[i]);
    Vec3 world_center = model.transform_point(center);
    std::array<Vec3, 8> face;
    for (std::size_t i = 0; i < faces.size();) {
        // The list is flat: a corner count, then that many vertex indices. The count must not
        // exceed the 8 places in `face`.
        int n = faces[i++];
        Vec3 mid;
        for (int k = 0; k < n; ++k) {
            face[k] = world_scratch_[faces[i + k]];
            mid += face[k];
        }
        i += n;
        // From the centre of a convex mesh, the middle of a face lies outwards. Both are in world
        // space, so this holds for a mirroring model too.
        add_polygon({face.data(), static_cast<std::size_t>(n)}, color, SceneLayer::Solid, true,
                    true, mid / static_cast<float>(n) - world_center);
    }
}

void SceneGeometry::add_box(const Mat4& model, Vec3 c, Vec3 size, Color color) {
    Vec3 h = size * 0.5f;
    std::array<Vec3, 8> v;
    // The bits of i pick the corner: 1 for +x, 2 for +y, 4 for +z, so corner 5 is +x, -y, +z. The
    // face table below relies on this numbering.
    for (int i = 0; i < 8; ++i)
        v[i] = {c.x + (i & 1 ? h.x : -h.x), c.y + (i & 2 ? h.y : -h.y), c.z + (i & 4 ? h.z : -h.z)};
    static constexpr int kFaces[] = {4, 0, 2, 3, 1, 4, 4, 5, 7, 6, 4, 0, 1, 5, 4,
                                     4, 2, 6, 7, 3, 4, 0, 4, 6, 2, 4, 1, 3, 7, 5};
    add_convex_mesh(model, c, v, kFaces, color);
}

void SceneGeometry::add_capsule(const Mat4& model, Vec3 center, float radius, float height,
                                Color color) {
    std::vector<Vec3>& vertices = mesh_vertices_;
    std::vector<int>& faces = mesh_faces_;
    radius = std::max(radius, 0.0f);
    // Height 2 and radius 0.5 leave a half cylinder of 0.5. A height below the diameter gives a
    // plain sphere.
    capsule_mesh(radius, std::max(0.0f, height * 0.5f - radius), vertices, faces);
    for (Vec3& v : vertices) v += center;
    add_convex_mesh(model, center, vertices, faces, color);
}

void SceneGeometry::add_sphere(const Mat4& model, Vec3 center, float radius, Color color) {
    add_capsule(model, center, radius, 0, color);
}

void SceneGeometry::add_ground(const Mat4& model, Vec3 c, Vec2 size, Color color, float tile_size,
                               Color tile_color) {
    int nx = 1, nz = 1;
    if (tile_size > 0 && tile_color.a > 0) {
        // Tiles are resized to fit a whole number: size 10 with tile 3 gives 4 cells of 2.5. The
        // cap of 64 makes the tiles of a very long ground larger than asked.
        nx = std::clamp(static_cast<int>(std::ceil(size.x / tile_size)), 1, 64);
        nz = std::clamp(static_cast<int>(std::ceil(size.y / tile_size)), 1, 64);
    }
    Vec3 up = model.transform_direction(Vec3::up());
    for (int i = 0; i < nx; ++i) {
        for (int k = 0; k < nz; ++k) {
            float x0 = c.x - size.x * 0.5f + size.x * i / nx,
                  x1 = c.x - size.x * 0.5f + size.x * (i + 1) / nx;
            float z0 = c.z - size.y * 0.5f + size.y * k / nz,
                  z1 = c.z - size.y * 0.5f + size.y * (k + 1) / nz;
            std::array<Vec3, 4> q = {
                model.transform_point({x0, c.y, z0}), model.transform_point({x1, c.y, z0}),
                model.transform_point({x1, c.y, z1}), model.transform_point({x0, c.y, z1})};
            Color cell = (i + k) % 2 == 1 ? tile_color : color;
            add_polygon(q, cell, SceneLayer::Ground, true, false, up);
        }
    }
}

void SceneGeometry::add_ground_disc(Vec3 center, float radius, Color color) {
    std::array<Vec3, 8> half;
    // Two halves: a polygon here holds at most eight points.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 8; ++i) {
            // Dividing by 7 puts points on both ends of the half circle, so the two halves meet
            // along the diameter.
            float a = kPi * side + kPi * i / 7;
            half[i] = {center.x + std::cos(a) * radius, center.y, center.z + std::sin(a) * radius};
        }
        add_polygon(half, color, SceneLayer::Shadow, false, false, Vec3::up());
    }
}

void SceneGeometry::add_limb(Vec3 start, Vec3 end, float radius, Color color) {
    Vec3 a = view_.view.transform_point(start), b = view_.view.transform_point(end);
    float n = view_.near_plane;
    // Past this test at least one end is not behind the near plane, so the cuts below divide by a
    // nonzero depth difference. With a.z = -1, b.z = 3 and near 0.3 the factor is 0.675, which
    // brings a to depth 0.3.
    if (a.z < n && b.z < n) return;
    if (a.z > view_.far_plane && b.z > view_.far_plane) return;
    // Cut the part behind the near plane.
    if (a.z < n) a = b + (a - b) * ((b.z - n) / (b.z - a.z));
    if (b.z < n) b = a + (b - a) * ((a.z - n) / (a.z - b.z));

    auto project = [&](Vec3 v) {
        Vec4 c = view_.projection * Vec4{v.x, v.y, v.z, 1};
        return Vec2{(c.x / c.w + 1) * 0.5f * view_.screen.x,
                    (1 - c.y / c.w) * 0.5f * view_.screen.y};
    };
    Vec2 pa = project(a), pb = project(b);
    float limit = view_.screen.y * kGuardBand;
    // Radius 0.065 at depth 5 with focal 623.5 is about 8 pixels. The limit keeps a limb close to
    // the camera from growing without bound.
    float ra = std::min(radius * view_.focal_pixels / a.z, limit);
    float rb = std::min(radius * view_.focal_pixels / b.z, limit);
    // Limb outlines do not pass through emit_clipped, so a limb with an end this far off the
    // screen is dropped whole.
    for (Vec2 p : {pa, pb})
        if (std::fabs(p.x) > view_.screen.x * 4 || std::fabs(p.y) > view_.screen.y * 4) return;

    // Lit as a tube seen from the camera: its normal is the part of the view
    // direction square to the limb.
    Vec3 axis = (end - start).normalized();
    Vec3 mid_world = (start + end) * 0.5f;
    Vec3 to_camera = (view_.camera_position - mid_world).normalized();
    Vec3 normal = (to_camera - axis * dot(to_camera, axis)).normalized();
    // A limb pointing straight at the camera has nothing left square to its axis.
    if (normal.length_squared() == 0) normal = to_camera;
    Color shaded = shade(color, normal);
    float depth = (a.z + b.z) * 0.5f;

    Vec2 d = pb - pa;
    float len = d.length();
    std::array<Vec2, 2 * (kLimbArcSteps + 1)> outline;
    // The ends nearly coincide on screen, so there is no usable direction to divide out; a circle
    // of the larger radius stands for the limb.
    if (len < 0.5f) {
        float r = std::max(ra, rb);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            float t = 2 * kPi * i / outline.size();
            outline[i] = pa + Vec2{std::cos(t), std::sin(t)} * r;
        }
    } else {
        Vec2 u = d / len, v{-u.y, u.x};
        // Half a circle round each end, joined into one convex outline.
        for (int i = 0; i <= kLimbArcSteps; ++i) {
            // t runs from 90 to 270 degrees, round the side of pa away from pb, and s from -90 to
            // 90 round the far side of pb. The first arc ends on the same side as the second
            // begins, so the 14 points go round once without crossing.
            float t = kPi / 2 + kPi * i / kLimbArcSteps;
            outline[i] = pa + (u * std::cos(t) + v * std::sin(t)) * ra;
            float s = -kPi / 2 + kPi * i / kLimbArcSteps;
            outline[kLimbArcSteps + 1 + i] = pb + (u * std::cos(s) + v * std::sin(s)) * rb;
        }
    }
    emit_screen_polygon(outline, shaded, depth, SceneLayer::Solid);
}

void SceneGeometry::sort() {
    std::stable_sort(triangles_.begin(), triangles_.end(),
                     [](const SceneTriangle& x, const SceneTriangle& y) {
                         // The layer comes before depth, so a near ground tile cannot cover a
                         // figure standing farther off.
                         if (x.layer != y.layer) return x.layer < y.layer;
                         return x.depth > y.depth;
                     });
}

}  // namespace engine
