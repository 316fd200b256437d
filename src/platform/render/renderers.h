#pragma once
// The things the 3D renderer draws. Each is a component on the object whose
// transform places it; its shape is given in that object's local space.
// Switching a renderer's enabled flag shows or hides it (blinking units do).
// The renderers of one object tree (a unit with all it holds) are drawn as
// one: behind or in front of another tree whole, never interleaved.

#include "platform/core/component.h"
#include "platform/core/math/color.h"
#include "platform/core/math/vec.h"

namespace engine {

class Renderer : public Component {
  public:
    // Which of the shapes below it is, so drawing needs no dynamic_cast.
    enum class Kind { Box, Sphere, Capsule, Limb, Ground, BlobShadow };
    Kind kind() const { return kind_; }

    Color color = Color::white();
    // A dark rim round limbs and balls, so figures read against each other
    // (clear: none).
    Color outline = Color::clear();
    // 0..1: how far the colour is pushed towards flash_color (a unit struck).
    float flash = 0;
    Color flash_color = Color::white();

  protected:
    explicit Renderer(Kind kind) : kind_(kind) {}

  private:
    Kind kind_;
};

class BoxRenderer : public Renderer {
  public:
    BoxRenderer() : Renderer(Kind::Box) {}
    Vec3 center;
    Vec3 size{1, 1, 1};
};

class SphereRenderer : public Renderer {
  public:
    SphereRenderer() : Renderer(Kind::Sphere) {}
    Vec3 center;
    float radius = 0.5f;
};

// Upright along local y, like a capsule collider.
class CapsuleRenderer : public Renderer {
  public:
    CapsuleRenderer() : Renderer(Kind::Capsule) {}
    Vec3 center;
    float radius = 0.5f;
    float height = 2.0f;
};

// A limb of a stickman: a rounded segment between two local points.
class LimbRenderer : public Renderer {
  public:
    LimbRenderer() : Renderer(Kind::Limb) {}
    Vec3 start;
    Vec3 end{0, -0.3f, 0};
    float radius = 0.05f;
};

// A flat rectangle in the local x-z plane (ground, floors).
class GroundRenderer : public Renderer {
  public:
    GroundRenderer() : Renderer(Kind::Ground) {}
    Vec3 center;
    Vec2 size{10, 10};
    // With tile_size > 0 the ground is a checkerboard of `color` and
    // `tile_color` squares (it shows movement along a long fight line).
    float tile_size = 0;
    Color tile_color = Color::clear();
};

// A soft dark disc on the ground under a unit: it lies on the highest
// ground below the object and fades as the object rises above it.
class BlobShadowRenderer : public Renderer {
  public:
    float radius = 0.5f;
    BlobShadowRenderer() : Renderer(Kind::BlobShadow) { color = Color(0, 0, 0, 0.45f); }
};

}  // namespace engine
