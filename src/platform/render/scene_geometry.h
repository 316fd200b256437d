#pragma once
// Turns primitives into flat-shaded screen triangles for the painter's
// algorithm: every face is lit once by the scene's light, clipped against
// the near plane (and a guard band around the screen), projected, and
// tagged with its depth so the list can be drawn back to front.

#include <span>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/mat4.h"

namespace engine {

// Drawn in this order; inside a layer, far before near.
enum class SceneLayer { Ground = 0, Shadow = 1, Solid = 2 };

struct SceneTriangle {
    Vec2 points[3];
    Color color;
    float depth = 0;  // view depth the sort uses
    SceneLayer layer = SceneLayer::Solid;
};

struct SceneView {
    Mat4 view;
    Mat4 projection;
    Vec2 screen{1280, 720};
    Vec3 camera_position;
    float near_plane = 0.3f;
    float far_plane = 1000.0f;
    float focal_pixels = 623.5f;  // screen height / 2 / tan(fov / 2)
    Vec3 to_light = -Vec3{0.35f, -0.8f, -0.5f}.normalized();
    Color light = Color::white();
    float ambient = 0.45f;
};

class SceneGeometry {
  public:
    explicit SceneGeometry(const SceneView& view) : view_(view) {}

    // Faces are given in the primitive's local space and placed by `model`.
    void add_box(const Mat4& model, Vec3 center, Vec3 size, Color color);
    void add_sphere(const Mat4& model, Vec3 center, float radius, Color color);
    // Upright along local y; `height` includes both round ends.
    void add_capsule(const Mat4& model, Vec3 center, float radius, float height, Color color);
    // A flat rectangle in the local x-z plane; with tile_size > 0 it is a
    // checkerboard of `color` and `tile_color`.
    void add_ground(const Mat4& model, Vec3 center, Vec2 size, Color color, float tile_size = 0,
                    Color tile_color = Color::clear());
    // A stickman limb: a rounded stroke between two world points, as thick
    // as `radius` would look at its depth.
    void add_limb(Vec3 start, Vec3 end, float radius, Color color);
    // A flat, unlit disc lying on the ground (blob shadows).
    void add_ground_disc(Vec3 center, float radius, Color color);

    // A world-space polygon (convex, 3 or more points), lit by `normal`
    // when given. Faces whose outward normal points away from the camera
    // are dropped when `cull` is set.
    void add_polygon(std::span<const Vec3> points, Color color, SceneLayer layer, bool lit,
                     bool cull, Vec3 outward_hint);

    std::vector<SceneTriangle>& triangles() { return triangles_; }
    // Back to front, layer by layer (stable, so equal depths keep their order).
    void sort();

    Color shade(Color base, Vec3 normal) const;

  private:
    void emit_clipped(std::span<const Vec4> clip, Color color, float depth, SceneLayer layer);
    void emit_screen_polygon(std::span<const Vec2> points, Color color, float depth,
                             SceneLayer layer);
    void add_convex_mesh(const Mat4& model, Vec3 center, std::span<const Vec3> vertices,
                         std::span<const int> faces, Color color);

    SceneView view_;
    std::vector<SceneTriangle> triangles_;
    // Scratch space reused from face to face.
    std::vector<Vec3> world_scratch_;
    std::vector<Vec4> clip_poly_, clip_tmp_;
    std::vector<Vec3> mesh_vertices_;
    std::vector<int> mesh_faces_;
};

}  // namespace engine
