#pragma once
// Small physics scenes shared by the physics tests and benchmarks: a ground
// box, walls, and upright capsule units as the game builds them.

#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace physics_scene {

using engine::Vec3;

// A unit's capsule: 1.8 m tall, 0.3 m radius, its feet at the object's origin.
inline constexpr float kUnitRadius = 0.3f;
inline constexpr float kUnitHeight = 1.8f;

inline engine::Physics& physics_of(engine::World& world) {
    if (auto* p = world.service<engine::Physics>()) return *p;
    return world.add_service<engine::Physics>();
}

// A static box centred at `center`.
inline engine::GameObject& add_box(engine::World& world, const char* name, Vec3 center, Vec3 size,
                                   int layer = engine::layer::Environment) {
    engine::GameObject& o = world.create_object(name);
    o.set_layer(layer);
    o.transform().set_position(center);
    o.add_component<engine::BoxCollider>().set_size(size);
    return o;
}

// Ground whose top face is at y = 0.
inline engine::GameObject& add_ground(engine::World& world, float width = 200) {
    return add_box(world, "ground", {0, -0.5f, 0}, {width, 1, width});
}

// An upright capsule unit standing (or dropped) with its feet at `feet`.
inline engine::GameObject& add_unit(engine::World& world, const char* name, Vec3 feet,
                                    int layer = engine::layer::Enemy) {
    engine::GameObject& o = world.create_object(name);
    o.set_layer(layer);
    o.transform().set_position(feet);
    auto& body = o.add_component<engine::Rigidbody>();
    body.set_freeze_rotation(true);
    auto& capsule = o.add_component<engine::CapsuleCollider>();
    capsule.set_radius(kUnitRadius);
    capsule.set_height(kUnitHeight);
    capsule.set_center({0, kUnitHeight / 2, 0});
    return o;
}

// Walks its unit along `velocity` the way the game's units do: the wanted
// horizontal velocity each step, gravity added by hand to the vertical one.
class Walker : public engine::Component {
  public:
    Vec3 velocity;
    void fixed_update() override {
        auto* body = get_component<engine::Rigidbody>();
        auto* physics = world().service<engine::Physics>();
        float dt = world().time().fixed_delta_time();
        float vy = body->velocity().y + physics->gravity().y * dt;
        body->set_velocity({velocity.x, vy, velocity.z});
    }
};

}  // namespace physics_scene
