#pragma once
// Turns primitives into shaded screen triangles for the painter's
// algorithm: faces are lit by the scene's light (round shapes per vertex,
// so limbs and heads read as tubes and balls, flat ones per face), clipped
// against the near plane (and a guard band around the screen), projected,
// and tagged with their depth so the list can be drawn back to front.
//
// Faces come in groups, one per object tree (a unit and all it holds):
// groups are drawn back to front whole, each with its dark outlines under
// its faces, so two units that overlap on screen stay two shapes instead
// of interleaving limb by limb.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/mat4.h"
#include "platform/render/internal/span_raster.h"

namespace engine {

// Drawn in this order; inside a layer, far before near.
enum class SceneLayer { Ground = 0, Shadow = 1, Solid = 2 };

// How round shapes reach the fill: as triangles (what a GPU draws), or
// whole, a ball as one lit ellipse and a limb as one lit band (what the
// software fill draws fastest, and smoothest).
enum class SceneShapes { Triangles, Whole };

enum class SceneShapeKind : std::uint8_t {
    Polygon,      // its points (and colours)
    Ball,         // balls()[shape], lit
    BallOutline,  // balls()[shape]'s outline ellipse, one colour
    Stroke,       // strokes()[shape], its outline in its points
};

// A ball drawn whole: its ellipse, the light in the ellipse's axes.
struct SceneBall {
    ScreenEllipse ellipse;
    Vec3 to_light;
    SurfaceLight light;
    ScreenEllipse outline;  // wider by the outline's width
    Color outline_color;
};

struct SceneStroke {
    ScreenStroke stroke;
    SurfaceLight light;
};

// A shape to fill: a convex screen polygon of one colour all over
// (`flat`), a triangle with a colour per point that the fill blends
// between, or a ball or stroke drawn whole.
struct ScenePolygon {
    std::uint32_t first = 0;  // its points (and colours) in the geometry's lists
    std::uint32_t count = 0;
    float depth = 0;        // view depth of the face, within its group
    float group_depth = 0;  // view depth of the face's object tree
    SceneLayer layer = SceneLayer::Solid;
    bool flat = true;
    bool outline = false;  // drawn before the group's faces
    SceneShapeKind kind = SceneShapeKind::Polygon;
    std::uint32_t shape = 0;  // which ball or stroke
};

// How the primitives added next are drawn: which group they belong to,
// the colour of their outline (clear: none) and how far their colour is
// pushed towards the flash colour (a hit flash).
struct SceneStyle {
    float group_depth = 0;
    Color outline = Color::clear();
    float flash = 0;
    Color flash_color = Color::white();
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
    // Width of outlines, in screen pixels.
    float outline_pixels = 1.6f;
};

class SceneGeometry {
  public:
    // Starts a frame seen through `view`: no triangles yet (the lists keep
    // their room from frame to frame).
    void begin(const SceneView& view, SceneShapes shapes = SceneShapes::Triangles);

    void set_style(const SceneStyle& style) { style_ = style; }
    // View depth of a world point (the group depth of an object tree).
    float view_depth(Vec3 world_point) const;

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

    const std::vector<ScenePolygon>& polygons() const { return polygons_; }
    const std::vector<SceneBall>& balls() const { return balls_; }
    const std::vector<SceneStroke>& strokes() const { return strokes_; }
    std::span<const Vec2> points_of(const ScenePolygon& p) const {
        return {points_.data() + p.first, p.count};
    }
    // One colour per point (a flat polygon's are all the same).
    std::span<const Color> colors_of(const ScenePolygon& p) const {
        return {colors_.data() + p.first, p.count};
    }
    // As many triangles as the polygons would be cut into (balls and
    // strokes drawn whole count none).
    int triangle_count() const { return triangle_count_; }
    // Indices into polygons() in drawing order: layer by layer, back to
    // front (equal depths keep the order they were made in).
    const std::vector<std::uint32_t>& sorted();

    // The colour a surface of `base` shows with that normal (with the
    // style's flash).
    Color shade(Color base, Vec3 normal) const;
    // The light on a surface of `base` (with the style's flash).
    SurfaceLight surface_light(Color base) const;

  private:
    // With one colour per point, or one colour when `colors` has one entry.
    void emit_clipped(std::span<const Vec4> clip, std::span<const Color> colors, float depth,
                      SceneLayer layer);
    void emit_screen_polygon(std::span<const Vec2> points, std::span<const Color> colors,
                             float depth, SceneLayer layer, bool outline = false);
    // A triangle fan around `center`, its rim points each with a colour.
    void emit_fan(Vec2 center, Color center_color, std::span<const Vec2> rim,
                  std::span<const Color> rim_colors, float depth);
    // `normals` (one per vertex, or empty for flat faces) smooth the shading.
    void add_convex_mesh(const Mat4& model, Vec3 center, std::span<const Vec3> vertices,
                         std::span<const Vec3> normals, std::span<const int> faces, Color color);
    void add_lit_face(std::span<const Vec3> points, std::span<const Vec3> normals, Color color,
                      Vec3 outward_hint);
    Vec2 project(Vec3 view_point) const;
    // A ball drawn whole; false when it is too near or too large for that
    // (the mesh then clips it).
    bool add_whole_ball(Vec3 world_center, float radius, Color color);
    void add_shape_entry(SceneShapeKind kind, std::uint32_t shape, float depth, bool outline);
    // A limb drawn whole, from its screen ends and radii, with the tube's
    // directions (`side` showing on the band's +v edge).
    void add_whole_stroke(Vec2 pa, Vec2 pb, float ra, float rb, int steps, float depth, Color color,
                          Vec3 facing, Vec3 side, Vec3 axis);

    SceneView view_;
    SceneShapes shapes_ = SceneShapes::Triangles;
    Mat4 view_projection_;
    SceneStyle style_;
    void add_screen_polygon(std::span<const Vec2> points, std::span<const Color> colors,
                            float depth, SceneLayer layer, bool outline, bool flat);

    std::vector<ScenePolygon> polygons_;
    std::vector<Vec2> points_;
    std::vector<Color> colors_;
    std::vector<SceneBall> balls_;
    std::vector<SceneStroke> strokes_;
    int triangle_count_ = 0;
    // The drawing order as two numbers compared in turn: the layer and the
    // group's depth, then outline first, the face's depth and the order made.
    struct SortKey {
        std::uint64_t group, face;
        bool operator<(const SortKey& o) const {
            return group != o.group ? group < o.group : face < o.face;
        }
    };
    std::vector<SortKey> keys_;
    std::vector<std::uint32_t> order_;
    // Scratch space reused from face to face.
    std::vector<Vec3> world_scratch_;
    std::vector<Vec4> clip_poly_, clip_tmp_;
    std::vector<Vec3> mesh_vertices_;
    std::vector<Vec3> mesh_normals_;
    std::vector<int> mesh_faces_;
};

}  // namespace engine
