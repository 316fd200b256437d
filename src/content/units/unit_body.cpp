/*
 * Puts the parts that units share in place: a rigid body, a capsule and a flash component on the
 * root, and on the model an animator whose effect fields are looked up by name in the world's
 * resources.
 */
#include "content/units/unit_body.h"

#include "combat/units/unit_animator.h"
#include "combat/units/unit_flash.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"

namespace content {

namespace {
constexpr float kUnitRadius = 0.3f;
constexpr float kUnitHeight = 1.8f;
}  // namespace

UnitBody add_unit_body(engine::GameObject& root, float scale) {
    auto& body = root.add_component<engine::Rigidbody>();
    body.set_freeze_rotation(true);
    auto& capsule = root.add_component<engine::CapsuleCollider>();
    capsule.set_radius(kUnitRadius * scale);
    capsule.set_height(kUnitHeight * scale);
    // The centre sits half the scaled height up, so the capsule starts at the root's origin: at
    // scale 2 it is 3.6 tall, centred at 1.8, and spans 0 to 3.6.
    capsule.set_center({0, kUnitHeight * scale / 2, 0});
    capsule.set_friction(0);
    root.add_component<kravok::UnitFlash>();
    return {body, capsule};
}

kravok::UnitAnimator& add_unit_animator(engine::World& world, engine::GameObject& model,
                                        std::string_view defend_effect) {
    auto& bridge = model.add_component<kravok::UnitAnimator>();
    engine::Resources& resources = world.resources();
    bridge.DustEffectLand = resources.find_template("DustLand");
    bridge.DustEffectJump = resources.find_template("DustJump");
    bridge.HitEffect = resources.find_template("Bang01");
    bridge.DefendEffect = resources.find_template(defend_effect);
    return bridge;
}

}  // namespace content
