/*
 * Builds one frame from a world's renderers in a single pass. The background goes down first, then
 * the camera and the light are boiled down to a SceneView that starts the geometry. Grounds are
 * gathered next, because blob shadows look up their heights, and the other renderers are culled
 * and added after them. The finished shapes leave by one of two ways: filled directly when the
 * painter hands out a span raster, otherwise batched as triangles. Geometry, ground list and
 * vertex buffer are members that are refilled on each draw.
 */
#include "platform/render/internal/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderers.h"

namespace engine {
namespace {

// The length of the longest transformed axis, so one radius covers a stretched shape: scales of 1,
// 2 and 0.5 give 2.
float max_scale(const Mat4& m) {
    Vec3 x{m.m[0], m.m[1], m.m[2]}, y{m.m[4], m.m[5], m.m[6]}, z{m.m[8], m.m[9], m.m[10]};
    return std::max({x.length(), y.length(), z.length()});
}

// Needs at least one point, since the first seeds both corners. The pad widens the box on each
// side, not in total.
Bounds bounds_of_points(std::span<const Vec3> points, float pad) {
    Vec3 lo = points[0], hi = points[0];
    for (Vec3 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vec3{pad, pad, pad}};
}

Bounds box_bounds(const Mat4& model, Vec3 c, Vec3 half) {
    std::array<Vec3, 8> corners;
    // The three low bits of i pick the sign per axis: i = 5 is +x, -y, +z. All eight corners are
    // needed because a rotated box reaches further than its own half sizes.
    for (int i = 0; i < 8; ++i)
        corners[i] = model.transform_point({c.x + (i & 1 ? half.x : -half.x),
                                            c.y + (i & 2 ? half.y : -half.y),
                                            c.z + (i & 4 ? half.z : -half.z)});
    return bounds_of_points(corners, 0);
}

// Where a shadow at `p` lands: the highest ground under it that is not above it.
float ground_height_under(const std::vector<GroundArea>& grounds, Vec3 p, bool& found) {
    // With no ground below, the point's own height comes back, which the shadow code sees as no
    // rise at all.
    float best = p.y;
    found = false;
    for (const GroundArea& g : grounds) {
        if (p.x < g.min_x || p.x > g.max_x || p.z < g.min_z || p.z > g.max_z || g.y > p.y + 0.05f)
            continue;
        // The first hit must replace the starting height even though it is usually lower; after
        // that only higher grounds win. Grounds at 0 and 2 under a point at 5 give 2.
        if (!found || g.y > best) best = g.y;
        found = true;
    }
    return best;
}

}  // namespace

// The kind decides which list the shape index refers to. In the switch, `continue` moves on to the
// next shape, while `break` falls through to the polygon fill below it.
void fill_scene(SceneGeometry& geometry, SpanRaster& raster) {
    const std::vector<ScenePolygon>& polygons = geometry.polygons();
    for (std::uint32_t i : geometry.sorted()) {
        const ScenePolygon& p = polygons[i];
        switch (p.kind) {
            case SceneShapeKind::Ball: {
                const SceneBall& ball = geometry.balls()[p.shape];
                raster.fill_lit_ball(ball.ellipse, ball.to_light, ball.light);
                continue;
            }
            case SceneShapeKind::BallOutline: {
                const SceneBall& ball = geometry.balls()[p.shape];
                raster.fill_ellipse(ball.outline, ball.outline_color);
                continue;
            }
            case SceneShapeKind::Stroke: {
                const SceneStroke& stroke = geometry.strokes()[p.shape];
                raster.fill_lit_stroke(geometry.points_of(p), stroke.stroke, stroke.light);
                continue;
            }
            case SceneShapeKind::Polygon:
                break;
        }
        if (p.flat) {
            raster.fill_polygon(geometry.points_of(p), geometry.colors_of(p)[0]);
        } else {
            // Only three corners are read, so a polygon with differing corner colours has to
            // arrive here as a triangle.
            const std::span<const Vec2> points = geometry.points_of(p);
            const std::span<const Color> colors = geometry.colors_of(p);
            raster.fill_triangle({points[0], points[1], points[2]},
                                 {colors[0], colors[1], colors[2]});
        }
    }
}

// May return null, which draw() accepts and answers with a plain background.
Camera* drawing_camera(World& world) {
    if (Camera* c = Camera::main(world)) return c;
    for (Camera* c : world.components_of<Camera>())
        if (c->is_active_and_enabled()) return c;
    return nullptr;
}

void SceneRenderer::draw(World& world, Painter& painter, Camera* camera) {
    // Reset before the early return, so a frame without a camera reports zeros.
    stats_ = {};
    Vec2 screen = painter.size();
    if (!camera) {
        painter.clear(Color::hex(0x101418));
        return;
    }
    camera->set_pixel_size(screen);
    // Null means there is no raster to fill, and everything goes through the painter instead. A
    // raster that was begun here is ended after the scene is filled.
    SpanRaster* raster = painter.begin_scene_raster();
    if (raster && camera->draw_sky) {
        raster->fill_vertical_gradient(camera->sky_top, camera->sky_horizon);
    } else if (raster) {
        raster->clear(camera->background);
    } else if (camera->draw_sky) {
        painter.fill_vertical_gradient({0, 0, screen.x, screen.y}, camera->sky_top,
                                       camera->sky_horizon);
    } else {
        painter.clear(camera->background);
    }

    SceneView view;
    view.view = camera->view_matrix();
    view.projection = camera->projection_matrix();
    view.screen = screen;
    view.camera_position = camera->transform().position();
    // Kept above zero because projected sizes are divided by depth; the far plane is then kept
    // beyond the near one.
    view.near_plane = std::max(camera->near_clip_plane, 1e-3f);
    view.far_plane = std::max(camera->far_clip_plane, view.near_plane + 1e-3f);
    // Pixels per world unit at depth 1. A 720 pixel high picture with a 90 degree field gives 360,
    // so a radius of 1 at depth 10 spans 36 pixels. The clamp keeps the tangent positive and
    // finite.
    view.focal_pixels =
        screen.y * 0.5f /
        std::tan(std::clamp(camera->field_of_view, 1.0f, 179.0f) * kDegToRad * 0.5f);
    // Outlines as wide at any window size, relative to the picture.
    view.outline_pixels = std::max(1.0f, 1.6f * screen.y / 720.0f);
    if (Light* light = Light::first(world)) {
        // Points from the surface to the light, hence the minus sign.
        view.to_light = -light->transform().forward().normalized();
        view.light = light->color * light->intensity;
        view.ambient = clamp01(light->ambient);
    } else {
        view.to_light = -default_light_direction();
    }
    const ViewVolume volume = camera->view_volume();
    SceneGeometry& geometry = geometry_;
    geometry.begin(view, raster ? SceneShapes::Whole : SceneShapes::Triangles);

    // Counts each rejection as it tests, so ask once per renderer.
    auto visible = [&](const Bounds& b) {
        if (test_planes_aabb(volume, b)) return true;
        ++stats_.renderers_culled;
        return false;
    };

    // Grounds first: shadows need to know where they lie.
    std::vector<GroundArea>& grounds = grounds_;
    grounds.clear();
    for (GroundRenderer* g : world.components_of<GroundRenderer>()) {
        if (!g->is_active_and_enabled()) continue;
        const Mat4& m = g->transform().local_to_world();
        Bounds b = box_bounds(m, g->center, {g->size.x * 0.5f, 0, g->size.y * 0.5f});
        // Recorded before the colour and visibility tests, so a ground that is transparent or out
        // of view still catches shadows. Its height is taken at the centre alone.
        grounds.push_back(
            {b.min().x, b.max().x, b.min().z, b.max().z, m.transform_point(g->center).y});
        if (g->color.a <= 0 || !visible(b)) continue;
        geometry.set_style(
            {geometry.view_depth(g->transform().root().position()), Color::clear(), 0});
        geometry.add_ground(m, g->center, g->size, g->color, g->tile_size, g->tile_color);
        ++stats_.renderers_drawn;
    }

    for (Renderer* r : world.components_of<Renderer>()) {
        if (r->kind() == Renderer::Kind::Ground) continue;  // drawn above
        if (!r->is_active_and_enabled() || r->color.a <= 0) continue;
        const Mat4& m = r->transform().local_to_world();
        // Set before any add call, which reads the current style. The depth is the root object's,
        // so all parts under one root share it.
        geometry.set_style({geometry.view_depth(r->transform().root().position()), r->outline,
                            r->flash, r->flash_color});
        switch (r->kind()) {
            case Renderer::Kind::Box: {
                auto* box = static_cast<BoxRenderer*>(r);
                // A culled shape skips to the next renderer and so misses the drawn count at the
                // loop's end.
                if (!visible(box_bounds(m, box->center, box->size * 0.5f))) continue;
                geometry.add_box(m, box->center, box->size, box->color);
                break;
            }
            case Renderer::Kind::Sphere: {
                auto* sphere = static_cast<SphereRenderer*>(r);
                // The scaled radius serves the culling test only; add_sphere takes the model
                // matrix and the unscaled radius.
                float radius = sphere->radius * max_scale(m);
                Vec3 c = m.transform_point(sphere->center);
                if (!visible({c, {radius, radius, radius}})) continue;
                geometry.add_sphere(m, sphere->center, sphere->radius, sphere->color);
                break;
            }
            case Renderer::Kind::Capsule: {
                auto* capsule = static_cast<CapsuleRenderer*>(r);
                // A capsule shorter than its own width still reaches a full radius up and down.
                float reach = std::max(capsule->height * 0.5f, capsule->radius);
                if (!visible(
                        box_bounds(m, capsule->center, {capsule->radius, reach, capsule->radius})))
                    continue;
                geometry.add_capsule(m, capsule->center, capsule->radius, capsule->height,
                                     capsule->color);
                break;
            }
            case Renderer::Kind::Limb: {
                auto* limb = static_cast<LimbRenderer*>(r);
                std::array<Vec3, 2> ends = {m.transform_point(limb->start),
                                            m.transform_point(limb->end)};
                float radius = limb->radius * max_scale(m);
                if (!visible(bounds_of_points(ends, radius))) continue;
                geometry.add_limb(ends[0], ends[1], radius, limb->color);
                break;
            }
            case Renderer::Kind::BlobShadow: {
                auto* shadow = static_cast<BlobShadowRenderer*>(r);
                Vec3 p = r->transform().position();
                bool on_ground = false;
                float y = ground_height_under(grounds, p, on_ground);
                // Fades over 3 units of height: at 1.5 up, rise is 0.5, the radius 85% and the
                // alpha half. A ground slightly above the point clamps to 0.
                float rise = clamp01((p.y - y) / 3.0f);
                float radius = shadow->radius * max_scale(m) * (1 - 0.3f * rise);
                Vec3 c{p.x, y + 0.01f, p.z};
                if (!visible({c, {radius, 0.01f, radius}})) continue;
                Color col = shadow->color;
                col.a *= 1 - rise;
                geometry.add_ground_disc(c, radius, col);
                break;
            }
            case Renderer::Kind::Ground:
                continue;
        }
        ++stats_.renderers_drawn;
    }

    stats_.triangles = geometry.triangle_count();
    if (raster) {
        fill_scene(geometry_, *raster);
        painter.end_scene_raster();
    } else {
        draw_batched(painter);
    }
}

// A batch ends only where opaque and translucent shapes meet, so the back-to-front order survives:
// opaque, opaque, translucent, opaque makes three batches.
void SceneRenderer::draw_batched(Painter& painter) {
    const std::vector<ScenePolygon>& polygons = geometry_.polygons();
    const std::vector<std::uint32_t>& order = geometry_.sorted();
    // Opaque runs are drawn without blending (cheaper everywhere);
    // translucent runs keep their place in the order.
    auto translucent = [&](std::uint32_t k) {
        for (Color c : geometry_.colors_of(polygons[k]))
            if (c.a < 1) return true;
        return false;
    };
    std::size_t i = 0;
    while (i < order.size()) {
        const bool run_translucent = translucent(order[i]);
        vertices_.clear();
        // The first test repeats the one that set the run's type, so each run takes at least one
        // polygon and the outer loop advances.
        for (; i < order.size() && translucent(order[i]) == run_translucent; ++i) {
            const ScenePolygon& p = polygons[order[i]];
            const std::span<const Vec2> points = geometry_.points_of(p);
            const std::span<const Color> colors = geometry_.colors_of(p);
            // Fans out from corner 0: four corners give (0,1,2) and (0,2,3), fewer than three give
            // nothing.
            for (std::size_t k = 1; k + 1 < points.size(); ++k) {
                vertices_.push_back({points[0], colors[0], {}});
                vertices_.push_back({points[k], colors[k], {}});
                vertices_.push_back({points[k + 1], colors[k + 1], {}});
            }
        }
        painter.draw_triangles(vertices_);
    }
}

}  // namespace engine
