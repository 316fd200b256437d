/*
 * Casts a ray down from the followed bone every update and places, sizes and tilts the shadow at
 * the hit. Without a bone nothing is touched, so the shadow stays as it was.
 */
#include "effects/simple_blob_shadow.h"

#include <cmath>

#include "platform/physics/physics.h"
#include "platform/render/renderers.h"

namespace kravok {

namespace {
// The rotation that turns world up onto `normal`.
engine::Quat up_onto(engine::Vec3 normal) {
    const engine::Vec3 up = engine::Vec3::up();
    const engine::Vec3 n = normal.normalized();
    const engine::Vec3 axis = engine::cross(up, n);
    // Rounding can push the dot product just past 1, where acos would return NaN.
    const float d = std::clamp(engine::dot(up, n), -1.0f, 1.0f);
    // Parallel vectors have no cross product to turn about: the same direction needs no turn, and
    // the opposite one takes a half turn about forward.
    if (axis.length_squared() < engine::kTinySquared)
        return d > 0 ? engine::Quat::identity()
                     : engine::Quat::angle_axis_radians(engine::kPi, engine::Vec3::forward());
    return engine::Quat::angle_axis_radians(std::acos(d), axis.normalized());
}
}  // namespace

void SimpleBlobShadow::update() {
    engine::GameObject* bone = FollowBone.get();
    if (!bone) return;
    auto* physics = world().service<engine::Physics>();
    auto* shadow = get_component<engine::Renderer>();

    const engine::Vec3 from = bone->transform().position();
    engine::RaycastHit hit;
    // A world without a physics service counts as no ground, so the shadow hides.
    const bool grounded =
        physics && physics->raycast(from, engine::Vec3::down(), rayDist, hit, GroundLayerMask,
                                    engine::QueryTriggers::Ignore);
    if (shadow) shadow->set_enabled(grounded);
    if (!grounded) return;

    transform().set_position(hit.point + engine::Vec3::up() * Yoffset);
    // The shadow grows with the bone's height; a zero scale step means none.
    const float growth = DistanceScale != 0 ? (from.y - hit.point.y) / DistanceScale : 0.0f;
    // With size 1 and DistanceScale 2, a bone 1 unit above the ground gives 1 + 0.5 = 1.5.
    const float s = BlobShadowSize + growth;
    transform().set_local_scale({s, s, s});
    if (followTerrainRotation) transform().set_rotation(up_onto(hit.normal));
}

}  // namespace kravok
