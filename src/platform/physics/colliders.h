#pragma once
// The three collider shapes content uses: boxes for props, ground and
// areas, spheres, and upright capsules for units.

#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    // Whole size along each axis (the box spans centre ± size / 2).
    Vec3 size() const { return size_; }
    void set_size(Vec3 size);
    ColliderShape shape(Vec3 lossy_scale) const override;

  private:
    Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void set_radius(float radius);
    ColliderShape shape(Vec3 lossy_scale) const override;

  private:
    float radius_ = 0.5f;
};

// Stands along the object's y axis.
class CapsuleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void set_radius(float radius);
    // Whole length, both caps included; below 2 × radius it is a sphere.
    float height() const { return height_; }
    void set_height(float height);
    ColliderShape shape(Vec3 lossy_scale) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
