#pragma once
// The camera component: a perspective view from its object's world pose
// (position and rotation, so a local offset on the camera shakes the view).
// It looks along its transform's forward (+z); the level camera sits at +z
// looking towards -z, so that screen-right is world -x.
//
// Screen points are window pixels with the origin at the top left and y
// down, the same space the input's pointers use; a screen point's z is the
// depth in front of the camera in world units.

#include "platform/core/component.h"
#include "platform/core/math/bounds.h"
#include "platform/core/math/color.h"
#include "platform/core/math/mat4.h"

namespace engine {

class World;

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 point_at(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  public:
    float field_of_view = 60.0f;  // vertical, degrees
    float near_clip_plane = 0.3f;
    float far_clip_plane = 1000.0f;
    // The background: a sky gradient from `sky_top` at the top of the view
    // to `sky_horizon` at its bottom, or a flat `background` colour.
    bool draw_sky = true;
    Color sky_top = Color::hex(0x4f86c6);
    Color sky_horizon = Color::hex(0xd6e6f2);
    Color background = Color::hex(0x202830);

    // The scene's main camera: the first enabled camera (in creation order)
    // on an active object tagged "MainCamera"; nullptr when there is none.
    // Kept until the world's structure changes, so asking every frame costs
    // nothing.
    static Camera* main(World& world);

    // The size of the screen it draws to; the renderer keeps it current, so
    // the helpers below match what is on screen.
    Vec2 pixel_size() const { return pixel_size_; }
    void set_pixel_size(Vec2 size);
    float aspect() const { return pixel_size_.x / pixel_size_.y; }

    Mat4 view_matrix() const;  // world -> camera space (+z forward)
    Mat4 projection_matrix() const;
    Mat4 view_projection_matrix() const { return projection_matrix() * view_matrix(); }

    // The six planes around what the camera sees (inner side positive);
    // test boxes with test_planes_aabb (core/math/bounds.h).
    ViewVolume view_volume() const;
    bool can_see(const Bounds& box) const { return test_planes_aabb(view_volume(), box); }

    // x, y in screen pixels, z the depth in front of the camera (negative
    // behind it, where x and y mean nothing).
    Vec3 world_to_screen_point(Vec3 world) const;
    // The ray from the camera through a screen point (z ignored).
    Ray screen_point_to_ray(Vec2 screen) const;
    // The world point at `depth` in front of the camera under a screen point.
    Vec3 screen_to_world_point(Vec3 screen) const;

  private:
    Vec2 pixel_size_{1280, 720};
};

// The six planes of a view-projection matrix whose depth runs 0..1.
ViewVolume view_volume_from_matrix(const Mat4& view_projection);

}  // namespace engine
