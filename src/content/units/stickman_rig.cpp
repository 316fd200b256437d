/*
 * Builds the stickman as a tree of bone objects with limbs and spheres drawn on them.
 * build_stickman_rig works outwards from the hips: trunk and head first, then the arms from the
 * chest and the legs from the hips, as each bone needs its parent to exist. The Builder applies
 * the look's scale to each offset and size, so the constants here stay in the units of a figure of
 * scale 1. The finished rig refers to the bones directly, while find_bone looks one up by name.
 */
#include "content/units/stickman_rig.h"

#include <string>

#include "platform/anim/clip.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/renderers.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

// Joint offsets from each bone's parent, for a figure 1.85 units tall.
constexpr float kHipHeight = 0.96f;
// Each offset starts at the bone before it, so they add up: the head joint is at 0.96 + 0.06 +
// 0.22 + 0.26 + 0.08 = 1.58, and the default skull reaches 0.266 above that, to about 1.85.
// Changing one moves everything further out.
constexpr Vec3 kSpine{0, 0.06f, 0};
constexpr Vec3 kChest{0, 0.22f, 0};
constexpr Vec3 kNeck{0, 0.26f, 0};
constexpr Vec3 kHead{0, 0.08f, 0};
constexpr float kShoulderX = 0.19f, kShoulderY = 0.22f;
constexpr float kUpperArm = 0.28f, kLowerArm = 0.26f, kHand = 0.07f;
constexpr float kHipX = 0.1f, kHipY = -0.02f;
// Hip height less the hip drop and both leg parts leaves the ankle at 0.96 - 0.02 - 0.44 - 0.44 =
// 0.06 above the ground. Longer legs need a higher kHipHeight, or the feet sink in.
constexpr float kUpperLeg = 0.44f, kLowerLeg = 0.44f;
constexpr Vec3 kFoot{0, -0.03f, 0.15f};
// The details, in the figure's units (scaled with it).
constexpr float kGloveRadius = 0.085f;
constexpr float kBandRadius = 0.04f;    // the band round the head, and its tails
constexpr float kBandHeight = 1.15f;    // in head radii above the neck joint
constexpr float kBeltThickness = 1.9f;  // times the hips' own

struct Builder {
    engine::World& world;
    const StickmanLook& look;

    GameObject& bone(std::string_view name, GameObject& parent, Vec3 at) {
        GameObject& o = world.create_object(std::string(name), &parent.transform());
        // Scale goes into the offset and not into the bone's own transform, where it would
        // multiply again at every child.
        o.transform().set_local_position(at * look.scale);
        return o;
    }
    // A limb from the bone's joint to `end` (bone space), thicker with bulk.
    engine::LimbRenderer& limb(GameObject& o, Vec3 start, Vec3 end, float thickness = 1) {
        // Bulk thickens limbs here and not in piece, so the headband keeps its width on a broad
        // figure.
        return piece(o, start, end, look.limb_radius * thickness * look.bulk, look.color);
    }
    engine::LimbRenderer& piece(GameObject& o, Vec3 start, Vec3 end, float radius,
                                engine::Color color) {
        auto& l = o.add_component<engine::LimbRenderer>();
        l.start = start * look.scale;
        l.end = end * look.scale;
        l.radius = radius * look.scale;
        l.color = color;
        l.outline = look.outline;
        return l;
    }
    void ball(GameObject& o, Vec3 centre, float radius, engine::Color color) {
        auto& s = o.add_component<engine::SphereRenderer>();
        s.center = centre * look.scale;
        s.radius = radius * look.scale;
        s.color = color;
        s.outline = look.outline;
    }
};

// The figure faces +z and the camera sees it side on. The band is drawn
// as a stripe on each side of the head, just outside it, so that the side
// nearer the camera lies over the head (the far one is hidden behind it);
// its two tails stick out behind the head in the silhouette.
void add_headband(Builder& b, GameObject& head) {
    const float r = b.look.head_radius;
    // With the default head this is 0.14 * 1.15 = 0.161 above the head joint, a little over the
    // skull's centre at 0.126.
    const float y = r * kBandHeight;
    for (float side : {-1.0f, 1.0f})
        b.piece(head, {side * r, y, r * 0.75f}, {side * r, y, -r * 0.75f}, kBandRadius,
                b.look.accent);
    // A child of the head at its back, so the tails turn with it; the knot is not one of
    // kStickmanBones.
    GameObject& knot = b.bone("headband_knot", head, {0, y, -r});
    b.piece(knot, {}, {0, -0.05f, -0.2f}, kBandRadius * 0.7f, b.look.accent);
    b.piece(knot, {}, {0.03f, -0.12f, -0.15f}, kBandRadius * 0.6f, b.look.accent);
}

}  // namespace

// The match is exact, including case. An unknown word gives nullopt, so the caller chooses the
// fallback; build_enemy takes None.
std::optional<StickmanDetail> stickman_detail_from_name(std::string_view name) {
    if (name == "none") return StickmanDetail::None;
    if (name == "gloves") return StickmanDetail::Gloves;
    if (name == "headband") return StickmanDetail::Headband;
    if (name == "belt") return StickmanDetail::Belt;
    return std::nullopt;
}

StickmanRig build_stickman_rig(engine::World& world, GameObject& model, const StickmanLook& look) {
    Builder b{world, look};
    StickmanRig r;
    // Bulk moves the hip and shoulder joints apart but leaves bone lengths alone: at 1.3 the
    // shoulders sit at 0.247 instead of 0.19, at the same height.
    const float hip_x = kHipX * look.bulk;
    const float shoulder_x = kShoulderX * look.bulk;
    GameObject& hips = b.bone("hips", model, {0, kHipHeight, 0});
    engine::LimbRenderer& pelvis = b.limb(hips, {-hip_x, kHipY, 0}, {hip_x, kHipY, 0}, 1.1f);
    if (look.detail == StickmanDetail::Belt) {
        // The radius already includes scale and bulk, so the belt grows with the figure: 0.055 *
        // 1.1 * 1.9 is about 0.115 when both are 1.
        pelvis.radius *= kBeltThickness;
        pelvis.color = look.accent;
    }
    // The shadow under the unit follows the hips.
    hips.add_component<engine::BlobShadowRenderer>().radius = 0.42f * look.bulk * look.scale;
    GameObject& spine = b.bone("spine", hips, kSpine);
    // A trunk limb ends at the offset where the next bone begins, so the joints stay closed when a
    // clip bends them.
    b.limb(spine, {}, kChest, 1.2f);
    GameObject& chest = b.bone("chest", spine, kChest);
    b.limb(chest, {}, kNeck, 1.2f);
    // The shoulder bar has an object of its own that the rig does not keep. The arms hang from the
    // chest, not from this bar, so turning it would not move them.
    b.limb(b.bone("shoulders", chest, {0, kShoulderY, 0}), {-shoulder_x, 0, 0}, {shoulder_x, 0, 0},
           1.1f);
    GameObject& neck = b.bone("neck", chest, kNeck);
    b.limb(neck, {}, kHead, 0.8f);
    GameObject& head = b.bone("head", neck, kHead);
    auto& skull = head.add_component<engine::SphereRenderer>();
    // Set at 0.9 of the radius, the skull dips slightly below the head joint and overlaps the end
    // of the neck.
    skull.center = Vec3{0, look.head_radius * 0.9f, 0} * look.scale;
    skull.radius = look.head_radius * look.scale;
    skull.color = look.color;
    skull.outline = look.outline;
    if (look.detail == StickmanDetail::Headband) add_headband(b, head);
    r.hips = &hips;
    r.spine = &spine;
    r.chest = &chest;
    r.neck = &neck;
    r.head = &head;

    // `side` is -1 for left and 1 for right and mirrors the shoulder's x. The bones come back from
    // the shoulder outwards, the order in which the rig's fields are filled below.
    auto arm = [&](const char* upper, const char* lower, const char* hand, float side) {
        GameObject& u = b.bone(upper, chest, {side * shoulder_x, kShoulderY, 0});
        b.limb(u, {}, {0, -kUpperArm, 0});
        GameObject& l = b.bone(lower, u, {0, -kUpperArm, 0});
        b.limb(l, {}, {0, -kLowerArm, 0}, 0.9f);
        GameObject& h = b.bone(hand, l, {0, -kLowerArm, 0});
        b.limb(h, {}, {0, -kHand, 0}, 1.35f);
        if (look.detail == StickmanDetail::Gloves)
            b.ball(h, {0, -kHand * 0.6f, 0}, kGloveRadius, look.accent);
        return std::array<GameObject*, 3>{&u, &l, &h};
    };
    auto left_arm = arm("upper_arm_l", "lower_arm_l", "hand_l", -1);
    auto right_arm = arm("upper_arm_r", "lower_arm_r", "hand_r", 1);
    r.upper_arm_l = left_arm[0];
    r.lower_arm_l = left_arm[1];
    r.hand_l = left_arm[2];
    r.upper_arm_r = right_arm[0];
    r.lower_arm_r = right_arm[1];
    r.hand_r = right_arm[2];
    // At the tip of the right hand and slightly forward. As a child of the hand it follows the
    // throwing arm, so its position depends on the pose at that moment.
    r.projectile_spawn = &b.bone(kProjectileSpawnPoint, *right_arm[2], {0, -kHand, 0.05f});

    // Legs hang from the hips, so a clip can bend the spine without moving them. The foot's limb
    // points forward along +z, the way the figure faces.
    auto leg = [&](const char* upper, const char* lower, const char* foot, float side) {
        GameObject& u = b.bone(upper, hips, {side * hip_x, kHipY, 0});
        b.limb(u, {}, {0, -kUpperLeg, 0}, 1.1f);
        GameObject& l = b.bone(lower, u, {0, -kUpperLeg, 0});
        b.limb(l, {}, {0, -kLowerLeg, 0});
        GameObject& f = b.bone(foot, l, {0, -kLowerLeg, 0});
        b.limb(f, {}, kFoot);
        return std::array<GameObject*, 3>{&u, &l, &f};
    };
    auto left_leg = leg("upper_leg_l", "lower_leg_l", "foot_l", -1);
    auto right_leg = leg("upper_leg_r", "lower_leg_r", "foot_r", 1);
    r.upper_leg_l = left_leg[0];
    r.lower_leg_l = left_leg[1];
    r.foot_l = left_leg[2];
    r.upper_leg_r = right_leg[0];
    r.lower_leg_r = right_leg[1];
    r.foot_r = right_leg[2];
    return r;
}

engine::Transform* find_bone(GameObject& model, std::string_view name) {
    return engine::find_animation_target(model.transform(), name);
}

}  // namespace content
