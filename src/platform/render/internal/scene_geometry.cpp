/*
 * Turns boxes, balls, capsules and ground into screen polygons with colours and depths, then works
 * out the order to draw them in. A mesh or flat face goes from world space through culling and
 * shading to clip space, where emit_clipped() cuts it and projects it for add_screen_polygon() to
 * store. begin() must open the frame, since it fixes the view and empties the lists. The current
 * style is read as a shape is added, so it has to be set after begin() and before the shapes it is
 * meant for. sorted() orders what is in the list at that moment, so it belongs after the last
 * shape.
 */
#include "platform/render/internal/scene_geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/render/internal/scene_detail.h"

namespace engine {
namespace {

using scene_detail::arc_steps;
using scene_detail::kGuardBand;
using scene_detail::kMinSlices;
using scene_detail::kSlices;
using scene_detail::kStacks;

// The divide by w is left to emit_clipped(), because a corner at or behind the camera has no
// usable screen position until the near plane has cut it. Callers also compare w with the far
// plane as a view depth.
Vec4 to_clip(const Mat4& m, Vec3 p) {
    return m * Vec4{p.x, p.y, p.z, 1};
}

// Newell's method: a stable normal even with repeated points (poles).
Vec3 polygon_normal(std::span<const Vec3> p) {
    // Sums over the edges, so a repeated point adds an edge worth zero instead of spoiling a cross
    // product. The sign follows the order of the points: the square (0,0,0), (1,0,0), (1,0,1),
    // (0,0,1) sums to y = -2, which points down. Callers turn the result round with an outward
    // hint.
    Vec3 n;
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
    // Points with a distance of zero or more are kept, and each edge that changes sides gains a
    // point on the plane. The result ends up in `poly`, and `out` is left with the old points as
    // room for the next plane. An empty polygon stays empty.
    out.clear();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vec4 a = poly[i], b = poly[(i + 1) % poly.size()];
        float da = dist(a), db = dist(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            // The signs differ here, so the divisor can't be zero. With da = 1 and db = -3, t is
            // 0.25: the cut lies a quarter of the way from a to b.
            float t = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                           a.w + (b.w - a.w) * t});
        }
    }
    poly.swap(out);
}

// A capsule (or with half_cylinder 0, a sphere) around the origin, upright
// along y: rings of points from the bottom pole to the top, each face a
// quad, with each point's outward normal for smooth shading.
// `slices` round the axis, `stacks` (even) from pole to pole.
void capsule_mesh(float radius, float half_cylinder, int slices, int stacks,
                  std::vector<Vec3>& vertices, std::vector<Vec3>& normals,
                  std::vector<int>& faces) {
    // Works in three passes: the rings as height and radius, then `slices` points on each ring,
    // then the faces between neighbouring rings. The faces are one flat list, each a corner count
    // followed by that many vertex indices, as add_convex_mesh() reads them.
    vertices.clear();
    normals.clear();
    faces.clear();
    // Room for stacks + 1 rings plus one more when the middle ring is doubled, so `stacks` must
    // not exceed kStacks: 8 stacks make 9 rings, or 10 with a cylinder.
    std::array<std::pair<float, float>, kStacks + 2> ring_list;  // (y, ring radius)
    std::size_t ring_count = 0;
    for (int k = 0; k <= stacks; ++k) {
        float phi = -kPi / 2 + kPi * k / stacks;
        float y = std::sin(phi) * radius, r = std::cos(phi) * radius;
        // An even `stacks` puts one ring at phi = 0. With a cylinder it is stored twice, at the
        // bottom and top of the straight part, and the faces between the two copies become the
        // wall.
        if (std::fabs(phi) < 1e-4f && half_cylinder > 0) {
            ring_list[ring_count++] = {-half_cylinder, r};
            ring_list[ring_count++] = {half_cylinder, r};
        } else {
            // The cosine at a pole can round to just below zero, which would turn the ring inside
            // out, so the radius is held at zero.
            ring_list[ring_count++] = {y + (phi < 0 ? -half_cylinder : half_cylinder),
                                       std::max(r, 0.0f)};
        }
    }
    const std::span<const std::pair<float, float>> rings(ring_list.data(), ring_count);
    for (auto [y, r] : rings) {
        // The point of the axis segment nearest to the ring: the normal
        // points away from it.
        const float axis_y = std::clamp(y, -half_cylinder, half_cylinder);
        for (int s = 0; s < slices; ++s) {
            float a = 2 * kPi * s / slices;
            const Vec3 v{std::cos(a) * r, y, std::sin(a) * r};
            vertices.push_back(v);
            const Vec3 n = (v - Vec3{0, axis_y, 0}).normalized();
            // With a zero radius the point lies on the axis itself and has no direction away from
            // it, so the normal falls back to straight down or up.
            normals.push_back(n.length_squared() > 0 ? n : Vec3{0, y < 0 ? -1.0f : 1.0f, 0});
        }
    }
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
        // All the points of a pole ring coincide, so a quad there would have two equal corners. A
        // triangle with a single pole corner takes its place.
        bool bottom_pole = rings[k].second < 1e-5f, top_pole = rings[k + 1].second < 1e-5f;
        for (int s = 0; s < slices; ++s) {
            // The modulo closes the ring. With 6 slices, k = 1 and s = 5, a is 11 and b wraps to
            // 6, while c and d are 12 and 17 on the ring above.
            int a = static_cast<int>(k) * slices + s,
                b = static_cast<int>(k) * slices + (s + 1) % slices;
            int c = b + slices, d = a + slices;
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

// The style goes back to its default too, so a flash or outline from the last frame doesn't carry
// over. The scratch vectors need no clearing because they are refilled before each use.
void SceneGeometry::begin(const SceneView& view, SceneShapes shapes) {
    view_ = view;
    shapes_ = shapes;
    balls_.clear();
    strokes_.clear();
    view_projection_ = view.projection * view.view;
    style_ = {};
    polygons_.clear();
    points_.clear();
    colors_.clear();
    triangle_count_ = 0;
}

// The light's own alpha is replaced by 1 and the flash colour takes the alpha of `base`, so
// neither brings a transparency of its own to the surface.
SurfaceLight SceneGeometry::surface_light(Color base) const {
    return {base * view_.light.with_alpha(1), view_.ambient, style_.flash_color.with_alpha(base.a),
            style_.flash};
}

// A normal turned away from the light counts as 0, not as a negative amount, so surfaces facing
// away don't get darker the further they turn.
Color SceneGeometry::shade(Color base, Vec3 normal) const {
    return surface_light(base).at(std::max(0.0f, dot(normal, view_.to_light)));
}

// The entry only points at a ball or stroke by index. Its `first` and `count` stay 0 and
// triangle_count_ is untouched, as no points are stored here.
void SceneGeometry::add_shape_entry(SceneShapeKind kind, std::uint32_t shape, float depth,
                                    bool outline) {
    ScenePolygon entry;
    entry.depth = depth;
    entry.group_depth = style_.group_depth;
    entry.layer = SceneLayer::Solid;
    entry.flat = false;
    entry.outline = outline;
    entry.kind = kind;
    entry.shape = shape;
    polygons_.push_back(entry);
}

// Depth grows away from the camera, which the near and far tests and the far-to-near sort rely on.
float SceneGeometry::view_depth(Vec3 world_point) const {
    return view_.view.transform_point(world_point).z;
}

// Takes a point in view space, not world space, and divides by w without a check, so the caller
// must first know that it lies in front of the camera. y is flipped because screen rows run
// downwards: on a 1280 by 720 screen, x and y of 0.5 after the divide land at (960, 180).
Vec2 SceneGeometry::project(Vec3 v) const {
    Vec4 c = view_.projection * Vec4{v.x, v.y, v.z, 1};
    return {(c.x / c.w + 1) * 0.5f * view_.screen.x, (1 - c.y / c.w) * 0.5f * view_.screen.y};
}

void SceneGeometry::add_screen_polygon(std::span<const Vec2> points, std::span<const Color> colors,
                                       float depth, SceneLayer layer, bool outline, bool flat) {
    // The start index is taken before the points are appended. points_ and colors_ must grow by
    // the same number of entries, since `first` and `count` index both lists.
    polygons_.push_back({static_cast<std::uint32_t>(points_.size()),
                         static_cast<std::uint32_t>(points.size()), depth, style_.group_depth,
                         layer, flat, outline});
    points_.insert(points_.end(), points.begin(), points.end());
    if (flat) {
        // A flat polygon arrives with a colour in colors[0] that holds for all its points. It is
        // repeated per point to keep the two lists in step.
        colors_.insert(colors_.end(), points.size(), colors[0]);
    } else {
        colors_.insert(colors_.end(), colors.begin(), colors.end());
    }
    // A convex polygon of n points cuts into n - 2 triangles, so 8 points count as 6. Callers have
    // already refused fewer than 3.
    triangle_count_ += static_cast<int>(points.size()) - 2;
}

void SceneGeometry::emit_screen_polygon(std::span<const Vec2> p, std::span<const Color> colors,
                                        float depth, SceneLayer layer, bool outline) {
    if (p.size() < 3) return;
    if (colors.size() == 1) {
        // One colour: the polygon stays whole (the fill takes it row by row).
        float twice_area = 0;
        // The shoelace sum gives twice the signed area. Its sign depends on the winding, which
        // isn't fixed here, so the size alone decides whether the polygon is a sliver to drop.
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Vec2 a = p[i], b = p[(i + 1) % p.size()];
            twice_area += a.x * b.y - b.x * a.y;
        }
        if (std::fabs(twice_area) < 2e-3f) return;
        add_screen_polygon(p, colors, depth, layer, outline, true);
        return;
    }
    // Several colours can only be blended across a triangle, so the polygon is cut into a fan from
    // its first point. `colors` must then hold one entry per point, and slivers are dropped one by
    // one.
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const std::array<Vec2, 3> tri{p[0], p[i], p[i + 1]};
        const float area = (tri[1].x - tri[0].x) * (tri[2].y - tri[0].y) -
                           (tri[1].y - tri[0].y) * (tri[2].x - tri[0].x);
        if (std::fabs(area) < 1e-3f) continue;
        const std::array<Color, 3> col{colors[0], colors[i], colors[i + 1]};
        // Three equal colours leave nothing to blend, so the triangle is stored as flat.
        const bool same = col[0] == col[1] && col[1] == col[2];
        add_screen_polygon(tri, col, depth, layer, outline, same);
    }
}

void SceneGeometry::emit_fan(Vec2 center, Color center_color, std::span<const Vec2> rim,
                             std::span<const Color> rim_colors, float depth) {
    // The rim isn't closed: n rim points give n - 1 triangles, so a full circle needs its first
    // point repeated at the end. An empty rim or a single point gives none.
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        const std::array<Vec2, 3> tri{center, rim[i], rim[i + 1]};
        const std::array<Color, 3> col{center_color, rim_colors[i], rim_colors[i + 1]};
        emit_screen_polygon(tri, col, depth, SceneLayer::Solid);
    }
}

void SceneGeometry::emit_clipped(std::span<const Vec4> clip, std::span<const Color> colors,
                                 float depth, SceneLayer layer) {
    // Most of the work is skipped when all corners are inside, and the colours per point survive
    // only in that case. The far plane isn't cut against; callers drop faces that lie wholly
    // beyond it.
    bool inside = true;
    for (const Vec4& v : clip) {
        float g = kGuardBand * v.w;
        if (v.w < view_.near_plane || v.x > g || v.x < -g || v.y > g || v.y < -g) inside = false;
    }
    std::vector<Vec4>& poly = clip_poly_;
    std::vector<Vec4>& tmp = clip_tmp_;
    poly.assign(clip.begin(), clip.end());
    // Starting from the first colour means a face of one colour keeps it exactly when it is cut.
    Color average = colors[0];
    if (!inside) {
        float n = view_.near_plane;
        // This cut keeps w at about the near distance or more, so the divide below stays away from
        // zero. The four guard planes then bound x and y: with w = 10 and a band of 2, x stays
        // within -20 to 20, which is -640 to 1920 on a screen 1280 wide.
        clip_against(poly, tmp, [n](Vec4 v) { return v.w - n; });
        clip_against(poly, tmp, [](Vec4 v) { return kGuardBand * v.w - v.x; });
        clip_against(poly, tmp, [](Vec4 v) { return kGuardBand * v.w + v.x; });
        clip_against(poly, tmp, [](Vec4 v) { return kGuardBand * v.w - v.y; });
        clip_against(poly, tmp, [](Vec4 v) { return kGuardBand * v.w + v.y; });
        if (poly.size() < 3) return;
        // A cut face has new corners; one colour for it all is close enough
        // at the screen's edges.
        if (colors.size() > 1) {
            Color sum = Color::clear();
            for (Color c : colors) sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
            const float k = 1.0f / static_cast<float>(colors.size());
            average = {sum.r * k, sum.g * k, sum.b * k, sum.a * k};
        }
        // The span now refers to the local `average`, which lives until the polygon has been
        // emitted and copied into the lists.
        colors = {&average, 1};
    }
    std::array<Vec2, 16> screen;
    // Cutting a convex polygon by a plane adds at most one corner, so 8 points and 5 planes give
    // at most 13, which fits in 16.
    std::size_t n = std::min(poly.size(), screen.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Vec4& v = poly[i];
        screen[i] = {(v.x / v.w + 1) * 0.5f * view_.screen.x,
                     (1 - v.y / v.w) * 0.5f * view_.screen.y};
    }
    emit_screen_polygon({screen.data(), n}, colors.size() == 1 ? colors : colors.first(n), depth,
                        layer);
}

void SceneGeometry::add_polygon(std::span<const Vec3> points, Color color, SceneLayer layer,
                                bool lit, bool cull, Vec3 outward_hint) {
    // Eight is the size of the clip array below, so larger polygons are refused whole, not cut
    // short.
    if (points.size() < 3 || points.size() > 8) return;
    Vec3 normal = polygon_normal(points);
    // The hint only chooses between the two sides of the face, so the corners may be given in
    // either winding.
    if (dot(normal, outward_hint) < 0) normal = -normal;
    Vec3 centroid;
    for (Vec3 p : points) centroid += p;
    centroid = centroid / static_cast<float>(points.size());
    // The vector from the camera to the face and the outward normal agree when the face looks
    // away. An edge-on face gives 0 and is dropped too.
    if (cull && dot(normal, centroid - view_.camera_position) >= 0) return;

    const Mat4& vp = view_projection_;
    std::array<Vec4, 8> clip;
    bool all_far = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        clip[i] = to_clip(vp, points[i]);
        // One corner within the far plane keeps the whole face, so faces reaching across that
        // distance are drawn uncut.
        if (clip[i].w <= view_.far_plane) all_far = false;
    }
    if (all_far) return;
    float depth = view_.view.transform_point(centroid).z;
    const Color face = lit ? shade(color, normal) : color;
    emit_clipped({clip.data(), points.size()}, {&face, 1}, depth, layer);
}

void SceneGeometry::add_lit_face(std::span<const Vec3> points, std::span<const Vec3> normals,
                                 Color color, Vec3 outward_hint) {
    // The face normal serves only to cull; the colours come from the vertex normals, so
    // neighbouring faces share shades along their common edge. Unlike add_polygon() it doesn't
    // check the number of points: there must be 3 to 8, with a normal for each.
    Vec3 normal = polygon_normal(points);
    if (dot(normal, outward_hint) < 0) normal = -normal;
    Vec3 centroid;
    for (Vec3 p : points) centroid += p;
    centroid = centroid / static_cast<float>(points.size());
    if (dot(normal, centroid - view_.camera_position) >= 0) return;

    const Mat4& vp = view_projection_;
    std::array<Vec4, 8> clip;
    std::array<Color, 8> colors;
    bool all_far = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        clip[i] = to_clip(vp, points[i]);
        if (clip[i].w <= view_.far_plane) all_far = false;
        colors[i] = shade(color, normals[i]);
    }
    if (all_far) return;
    emit_clipped({clip.data(), points.size()}, {colors.data(), points.size()},
                 view_.view.transform_point(centroid).z, SceneLayer::Solid);
}

void SceneGeometry::add_convex_mesh(const Mat4& model, Vec3 center, std::span<const Vec3> vertices,
                                    std::span<const Vec3> normals, std::span<const int> faces,
                                    Color color) {
    // Vertices are placed once up front, as several faces share each of them. The result goes to
    // its own buffer because add_capsule() passes mesh_vertices_ in as the input.
    world_scratch_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        world_scratch_[i] = model.transform_point(vertices[i]);
    Vec3 world_center = model.transform_point(center);
    std::array<Vec3, 8> face;
    std::array<Vec3, 8> face_normals;
    // The index moves by the count and then by the corners, so {4, 0, 2, 3, 1} is one quad and the
    // next count follows it. A face may have at most 8 corners, the size of the arrays above.
    for (std::size_t i = 0; i < faces.size();) {
        int n = faces[i++];
        Vec3 mid;
        for (int k = 0; k < n; ++k) {
            const auto v = static_cast<std::size_t>(faces[i + k]);
            face[k] = world_scratch_[v];
            if (!normals.empty())
                face_normals[k] = model.transform_direction(normals[v]).normalized();
            mid += face[k];
        }
        i += n;
        const std::size_t count = static_cast<std::size_t>(n);
        // From the centre of a convex mesh to the middle of a face is always outwards, so this
        // direction settles which way the face looks whatever its winding.
        const Vec3 outward = mid / static_cast<float>(n) - world_center;
        if (normals.empty()) {
            add_polygon({face.data(), count}, color, SceneLayer::Solid, true, true, outward);
        } else {
            add_lit_face({face.data(), count}, {face_normals.data(), count}, color, outward);
        }
    }
}

void SceneGeometry::add_box(const Mat4& model, Vec3 c, Vec3 size, Color color) {
    Vec3 h = size * 0.5f;
    std::array<Vec3, 8> v;
    // The bits of i choose the signs of x, y and z: corner 5 (binary 101) is at +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        v[i] = {c.x + (i & 1 ? h.x : -h.x), c.y + (i & 2 ? h.y : -h.y), c.z + (i & 4 ? h.z : -h.z)};
    // Each row entry is a count of 4 and the corners in order round the edge. Corners 0, 2, 3, 1
    // all lack bit 4, so they form the -z side, and each step changes one bit, so no edge crosses
    // the face.
    static constexpr int kFaces[] = {4, 0, 2, 3, 1, 4, 4, 5, 7, 6, 4, 0, 1, 5, 4,
                                     4, 2, 6, 7, 3, 4, 0, 4, 6, 2, 4, 1, 3, 7, 5};
    // Boxes keep flat faces: their edges are what shows their shape.
    add_convex_mesh(model, c, v, {}, kFaces, color);
}

void SceneGeometry::add_capsule(const Mat4& model, Vec3 center, float radius, float height,
                                Color color) {
    std::vector<Vec3>& vertices = mesh_vertices_;
    std::vector<Vec3>& normals = mesh_normals_;
    std::vector<int>& faces = mesh_faces_;
    radius = std::max(radius, 0.0f);
    // Detail by the size on screen; full detail when the centre is behind
    // the near plane (a part of it may still fill the view).
    int slices = kSlices;
    const float depth = view_.view.transform_point(model.transform_point(center)).z;
    if (depth > view_.near_plane) {
        const float radius_px =
            model.transform_direction({radius, 0, 0}).length() * view_.focal_pixels / depth;
        // A radius of 10 pixels allows steps of about 0.635 radians, so a full turn takes 10
        // slices.
        slices = arc_steps(2 * kPi, radius_px, kMinSlices, kSlices);
    }
    // Stacks in proportion, even so that the middle ring exists.
    const int stacks = std::max(4, (slices * kStacks / kSlices + 1) / 2 * 2);
    // The round ends are taken off the height: height 2 and radius 0.5 leave a half cylinder of
    // 0.5. A height below twice the radius leaves none, which is how add_sphere() gets a ball from
    // height 0.
    capsule_mesh(radius, std::max(0.0f, height * 0.5f - radius), slices, stacks, vertices, normals,
                 faces);
    // The mesh is built around the origin and moved afterwards; shifting it doesn't change the
    // normals.
    for (Vec3& v : vertices) v += center;
    add_convex_mesh(model, center, vertices, normals, faces, color);
}

void SceneGeometry::add_sphere(const Mat4& model, Vec3 center, float radius, Color color) {
    // Whole only when the model keeps it round (a squashed ball is not an
    // ellipse of this kind).
    const float sx = model.transform_direction({1, 0, 0}).length(),
                sy = model.transform_direction({0, 1, 0}).length(),
                sz = model.transform_direction({0, 0, 1}).length();
    const bool round = std::fabs(sx - sy) <= 1e-3f * sx && std::fabs(sx - sz) <= 1e-3f * sx;
    // add_whole_ball() may still decline, and then the ball goes on to be outlined and meshed like
    // any other.
    if (shapes_ == SceneShapes::Whole && round &&
        add_whole_ball(model.transform_point(center), radius * sx, color))
        return;
    if (style_.outline.a > 0) {
        // A dark disc a little wider than the ball, under it.
        const Vec3 c = view_.view.transform_point(model.transform_point(center));
        Vec3 scaled = model.transform_direction({radius, 0, 0});
        const float r = scaled.length();
        if (c.z > view_.near_plane && c.z < view_.far_plane) {
            const Vec2 p = project(c);
            // A radius of 0.5 at depth 10 with a focal length of 623.5 pixels gives 31.2, and an
            // outline of 1.6 makes it 32.8. arc_steps() would want 18 points for that and is held
            // to 16.
            const float rp = r * view_.focal_pixels / c.z + view_.outline_pixels;
            constexpr int kMostDiscPoints = 16;
            std::array<Vec2, kMostDiscPoints> disc;
            const auto points =
                static_cast<std::size_t>(arc_steps(2 * kPi, rp, kMinSlices, kMostDiscPoints));
            for (std::size_t i = 0; i < points; ++i) {
                const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
                disc[i] = p + Vec2{std::cos(t), std::sin(t)} * rp;
            }
            // The disc has the depth of the ball's centre, so depth alone wouldn't put it behind
            // the far faces. The outline flag does, as sorted() places outlines before all faces
            // of the same group depth and layer.
            emit_screen_polygon({disc.data(), points}, {&style_.outline, 1}, c.z, SceneLayer::Solid,
                                true);
        }
    }
    add_capsule(model, center, radius, 0, color);
}

void SceneGeometry::add_ground(const Mat4& model, Vec3 c, Vec2 size, Color color, float tile_size,
                               Color tile_color) {
    int nx = 1, nz = 1;
    if (tile_size > 0 && tile_color.a > 0) {
        // Rounding up makes the tiles shrink to fit: a side of 10 with tiles of 3 gets 4 tiles of
        // 2.5. The limit of 64 a side bounds the polygon count, so a very large ground gets larger
        // tiles instead.
        nx = std::clamp(static_cast<int>(std::ceil(size.x / tile_size)), 1, 64);
        nz = std::clamp(static_cast<int>(std::ceil(size.y / tile_size)), 1, 64);
    }
    Vec3 up = model.transform_direction(Vec3::up());
    for (int i = 0; i < nx; ++i) {
        for (int k = 0; k < nz; ++k) {
            // Both edges come from the same formula, so the x1 of one tile equals the x0 of the
            // next and no gap opens between them.
            float x0 = c.x - size.x * 0.5f + size.x * i / nx,
                  x1 = c.x - size.x * 0.5f + size.x * (i + 1) / nx;
            float z0 = c.z - size.y * 0.5f + size.y * k / nz,
                  z1 = c.z - size.y * 0.5f + size.y * (k + 1) / nz;
            std::array<Vec3, 4> q = {
                model.transform_point({x0, c.y, z0}), model.transform_point({x1, c.y, z0}),
                model.transform_point({x1, c.y, z1}), model.transform_point({x0, c.y, z1})};
            // Without tiles the only cell is (0, 0), whose even sum picks `color`.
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
            // Dividing by 7 spreads 8 points over the half turn with both ends included, so the
            // halves meet along a diameter and the whole disc has 14 corners.
            float a = kPi * side + kPi * i / 7;
            half[i] = {center.x + std::cos(a) * radius, center.y, center.z + std::sin(a) * radius};
        }
        add_polygon(half, color, SceneLayer::Shadow, false, false, Vec3::up());
    }
}

namespace {

// A float as an unsigned number in the same order (larger numbers larger),
// so the sort compares whole words. -0 is 0 first, as a float compare has it.
std::uint32_t ordered_bits(float v) {
    // Positive floats already rise with their bits and get the top bit set; negative ones fall
    // with them and are inverted, which also clears that bit. So -1 becomes 0x407FFFFF, below 1 at
    // 0xBF800000 and 2 at 0xC0000000.
    const auto u = std::bit_cast<std::uint32_t>(v + 0.0f);
    return u & 0x80000000u ? ~u : u | 0x80000000u;
}

}  // namespace

const std::vector<std::uint32_t>& SceneGeometry::sorted() {
    keys_.resize(polygons_.size());
    for (std::size_t i = 0; i < polygons_.size(); ++i) {
        const ScenePolygon& p = polygons_[i];
        // Far before near: the depths' order turned round.
        const std::uint64_t group =
            static_cast<std::uint64_t>(p.layer) << 32 | ~ordered_bits(p.group_depth);
        // Bit 63 puts outlines first, bits 31 to 62 hold the inverted depth and the low 31 bits
        // the index, so the list must stay below 2^31 entries. The index also makes each key
        // unique, so std::sort, which isn't stable, still keeps equal depths in the order they
        // were made.
        const std::uint64_t face = static_cast<std::uint64_t>(p.outline ? 0 : 1) << 63 |
                                   static_cast<std::uint64_t>(~ordered_bits(p.depth)) << 31 |
                                   static_cast<std::uint64_t>(i);
        keys_[i] = {group, face};
    }
    std::sort(keys_.begin(), keys_.end());
    order_.resize(keys_.size());
    constexpr std::uint64_t kIndexBits = (std::uint64_t{1} << 31) - 1;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        order_[i] = static_cast<std::uint32_t>(keys_[i].face & kIndexBits);
    // The reference is to a member that the next call refills, and shapes added later aren't in it
    // until then.
    return order_;
}

}  // namespace engine
