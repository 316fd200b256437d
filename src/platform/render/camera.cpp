/*
 * Finds the scene's main camera and converts between world space and screen pixels. The view and
 * projection matrices come from the object's transform and the clip settings; their product feeds
 * both the visibility planes and world_to_screen_point. The two screen-to-world helpers skip the
 * matrices and work from the field of view, with the same clamp, so both directions agree.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

namespace {

// The main camera found last, good while the world's structure (cameras
// made, enabled, destroyed, tags changed) stays as it was.
struct MainCameraCache {
    // No real version is expected to equal this, so the first lookup searches.
    std::uint64_t structure = ~std::uint64_t{0};
    Ref<Camera> camera;
};

}  // namespace

Camera* Camera::main(World& world) {
    MainCameraCache& cache = world.cache<MainCameraCache>();
    if (cache.structure == world.structure_version()) return cache.camera.get();
    Camera* found = nullptr;
    for (Camera* c : world.components_of<Camera>()) {
        if (c->is_active_and_enabled() && c->game_object().compare_tag("MainCamera")) {
            found = c;
            break;
        }
    }
    // A null result is cached too, so a scene without a main camera is not searched every frame.
    cache = {world.structure_version(), found};
    return found;
}

void Camera::set_pixel_size(Vec2 size) {
    // Sizes below one pixel are ignored, which keeps aspect() and the divisions by pixel_size_
    // away from zero.
    if (size.x >= 1 && size.y >= 1) pixel_size_ = size;
}

Mat4 Camera::view_matrix() const {
    const Transform& t = transform();
    // Scale is left at one, so a scaled parent cannot distort the view.
    return Mat4::trs(t.position(), t.rotation(), Vec3::one()).affine_inverse();
}

Mat4 Camera::projection_matrix() const {
    // Guard against content that sets near to 0 or far before near: the
    // depth mapping divides by both.
    float n = std::max(near_clip_plane, 1e-3f);
    float f = std::max(far_clip_plane, n + 1e-3f);
    float fov = std::clamp(field_of_view, 1.0f, 179.0f);
    return Mat4::perspective(fov, aspect(), n, f);
}

// Clip x is r0·p and clip w is r3·p, so -w <= x becomes (r3 + r0)·p >= 0, which is a plane.
// Dividing by the normal's length makes plane distances world units.
ViewVolume view_volume_from_matrix(const Mat4& m) {
    auto row = [&](int r) { return Vec4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto plane = [](Vec4 v) {
        Vec3 n{v.x, v.y, v.z};
        float l = n.length();
        return l > 0 ? Plane{n / l, v.w / l} : Plane{n, v.w};
    };
    auto add = [](Vec4 a, Vec4 b) { return Vec4{a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; };
    auto sub = [](Vec4 a, Vec4 b) { return Vec4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; };
    // -w <= x <= w, -w <= y <= w, 0 <= z <= w.
    return {plane(add(r3, r0)), plane(sub(r3, r0)), plane(add(r3, r1)),
            plane(sub(r3, r1)), plane(r2),          plane(sub(r3, r2))};
}

ViewVolume Camera::view_volume() const {
    return view_volume_from_matrix(view_projection_matrix());
}

Vec3 Camera::world_to_screen_point(Vec3 world) const {
    Vec4 c = view_projection_matrix() * Vec4{world.x, world.y, world.z, 1};
    // On the camera's own plane the division by w would blow up, so x and y are given as 0.
    if (std::fabs(c.w) < 1e-6f) return {0, 0, c.w};
    float x = c.x / c.w, y = c.y / c.w;
    // Clip y points up and pixels run down, hence 1 - y: at 1280x720, x = y = 0 gives (640, 360).
    return {(x + 1) * 0.5f * pixel_size_.x, (1 - y) * 0.5f * pixel_size_.y, c.w};
}

Ray Camera::screen_point_to_ray(Vec2 screen) const {
    float t = std::tan(std::clamp(field_of_view, 1.0f, 179.0f) * kDegToRad * 0.5f);
    float x = (screen.x / pixel_size_.x * 2 - 1) * t * aspect();
    float y = (1 - screen.y / pixel_size_.y * 2) * t;
    const Transform& tr = transform();
    Vec3 dir = tr.rotation() * Vec3{x, y, 1};
    return {tr.position(), dir.normalized()};
}

Vec3 Camera::screen_to_world_point(Vec3 screen) const {
    float t = std::tan(std::clamp(field_of_view, 1.0f, 179.0f) * kDegToRad * 0.5f);
    float x = (screen.x / pixel_size_.x * 2 - 1) * t * aspect();
    float y = (1 - screen.y / pixel_size_.y * 2) * t;
    const Transform& tr = transform();
    // The direction is not normalised: its z stays 1, so screen.z is depth along forward, not
    // distance along the ray.
    return tr.position() + tr.rotation() * (Vec3{x, y, 1} * screen.z);
}

}  // namespace engine
