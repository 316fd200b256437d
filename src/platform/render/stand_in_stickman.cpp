/*
 * Builds a jointed figure from child objects with renderers and makes it walk by turning its
 * joints. Arms and head hang from the chest, and chest and legs from the hips, so a turned joint
 * carries what is below it. The builder returns pointers to the joints, which have to be put into
 * the walk component's bones. The walk sets rotations alone and leaves the offsets from building
 * as they are.
 */
#include "platform/render/stand_in_stickman.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/renderers.h"

namespace engine {
namespace {

constexpr float kLimbRadius = 0.065f;

// The limb is drawn from the joint down local -y, so a child bone placed at -length starts where
// this one ends.
Transform* bone(World& world, const char* name, Transform* parent, Vec3 at, float length,
                Color color) {
    GameObject& o = world.create_object(name, parent);
    o.transform().set_local_position(at);
    auto& limb = o.add_component<LimbRenderer>();
    limb.start = {};
    limb.end = {0, -length, 0};
    limb.radius = kLimbRadius;
    limb.color = color;
    return &o.transform();
}

}  // namespace

StandInStickman build_stand_in_stickman(World& world, Vec3 position, Color color,
                                        float facing_degrees, Transform* parent) {
    StandInStickman s;
    GameObject& root = world.create_object("StandInStickman", parent);
    root.transform().set_position_and_rotation(position, Quat::euler(0, facing_degrees, 0));
    root.add_component<BlobShadowRenderer>().radius = 0.45f;
    s.root = &root;

    GameObject& hips = world.create_object("hips", &root.transform());
    // The legs measure 0.47 + 0.46 = 0.93, so they end 0.02 above the root. Change this height
    // together with the leg lengths.
    hips.transform().set_local_position({0, 0.95f, 0});
    s.hips = &hips.transform();

    GameObject& chest = world.create_object("chest", s.hips);
    chest.transform().set_local_position({0, 0.62f, 0});
    auto& spine = chest.add_component<LimbRenderer>();
    spine.start = {};
    // Reaches back down to the hips, so it must match the chest's offset of 0.62.
    spine.end = {0, -0.62f, 0};
    spine.radius = kLimbRadius * 1.15f;
    spine.color = color;
    s.chest = &chest.transform();

    GameObject& head = world.create_object("head", s.chest);
    head.transform().set_local_position({0, 0.26f, 0});
    auto& skull = head.add_component<SphereRenderer>();
    skull.radius = 0.19f;
    skull.color = color;

    for (int side = 0; side < 2; ++side) {
        float x = side == 0 ? -0.05f : 0.05f;
        // Upper bones come first because the lower ones take them as parent. Each length appears
        // again as the lower bone's offset, and the two must agree.
        s.upper_arm[side] = bone(world, side ? "upper_arm_r" : "upper_arm_l", s.chest,
                                 {x, -0.02f, 0}, 0.34f, color);
        s.lower_arm[side] = bone(world, side ? "lower_arm_r" : "lower_arm_l", s.upper_arm[side],
                                 {0, -0.34f, 0}, 0.32f, color);
        s.upper_leg[side] =
            bone(world, side ? "upper_leg_r" : "upper_leg_l", s.hips, {x, 0, 0}, 0.47f, color);
        s.lower_leg[side] = bone(world, side ? "lower_leg_r" : "lower_leg_l", s.upper_leg[side],
                                 {0, -0.47f, 0}, 0.46f, color);
    }
    return s;
}

void StandInWalk::update() {
    // One step is half a swing cycle: 1.6 steps per second advance the phase by 1.6 pi, a full
    // cycle in 1.25 seconds.
    phase += world().time().delta_time() * steps_per_second * 2 * kPi * 0.5f;
    float swing = std::sin(phase);
    for (int side = 0; side < 2; ++side) {
        float sign = side == 0 ? 1.0f : -1.0f;
        // Arms swing against the legs; knees and elbows bend on the back swing.
        if (bones.upper_arm[side])
            bones.upper_arm[side]->set_local_euler_angles({-35 * swing * sign, 0, 8 * sign});
        // Dropping the sign bends both elbows alike, from 25 degrees at mid swing to 40 at either
        // end.
        if (bones.lower_arm[side])
            bones.lower_arm[side]->set_local_euler_angles({-25 - 15 * std::fabs(swing), 0, 0});
        if (bones.upper_leg[side])
            bones.upper_leg[side]->set_local_euler_angles({30 * swing * sign, 0, 5 * sign});
        // The floor at zero lets a knee bend one way. At swing 1 the left thigh is at 30 and its
        // knee at 40, while the right thigh is at -30 with a straight knee.
        if (bones.lower_leg[side])
            bones.lower_leg[side]->set_local_euler_angles(
                {std::max(0.0f, 40 * swing * sign), 0, 0});
    }
}

}  // namespace engine
