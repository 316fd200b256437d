#pragma once
// The stickman rig: bones as child objects of a unit's model, each drawn as
// a limb (the head as a sphere) in the unit's colour. Clips animate the
// bones by these names; other code finds a bone by name too (the right hand
// holds weapons and is the projectile start).
//
// The model's own frame: feet on its origin, +y up, facing +z, its right
// hand on +x. At rest every bone's local rotation is the identity and
// limbs hang straight down; clips turn them.

#include <array>
#include <optional>
#include <string_view>

#include "platform/core/math/color.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

inline constexpr std::array<std::string_view, 17> kStickmanBones = {
    "hips",        "spine",  "chest",       "neck",        "head",   "upper_arm_l",
    "lower_arm_l", "hand_l", "upper_arm_r", "lower_arm_r", "hand_r", "upper_leg_l",
    "lower_leg_l", "foot_l", "upper_leg_r", "lower_leg_r", "foot_r",
};
// The marker object under the right hand where thrown things start.
inline constexpr std::string_view kProjectileSpawnPoint = "projectile_spawn";

// What a figure wears so its type reads at a glance, even as a silhouette
// in a crowd: wraps on both fists, a band round the head with two tails
// flying behind, or a broad belt.
enum class StickmanDetail { None, Gloves, Headband, Belt };
// "none", "gloves", "headband", "belt" (the data files' words); nullopt
// for any other word.
std::optional<StickmanDetail> stickman_detail_from_name(std::string_view name);

struct StickmanLook {
    engine::Color color = engine::Color::hex(0x1c1c1c);
    // Uniform size; 1 is a figure 1.85 units tall.
    float scale = 1;
    float limb_radius = 0.055f;
    float head_radius = 0.14f;
    // Broader build: shoulders and hips wider and the trunk and limbs
    // thicker by this factor (the heavy is broader than the rest).
    float bulk = 1;
    StickmanDetail detail = StickmanDetail::None;
    // The detail's colour.
    engine::Color accent = engine::Color(0.9f, 0.9f, 0.85f);
    // The dark rim round every limb and the head: it keeps two figures
    // apart where they overlap.
    engine::Color outline = engine::Color(0.04f, 0.04f, 0.06f);
};

struct StickmanRig {
    engine::Ref<engine::GameObject> hips, spine, chest, neck, head;
    engine::Ref<engine::GameObject> upper_arm_l, lower_arm_l, hand_l, upper_arm_r, lower_arm_r,
        hand_r;
    engine::Ref<engine::GameObject> upper_leg_l, lower_leg_l, foot_l, upper_leg_r, lower_leg_r,
        foot_r;
    // Under the right hand: the projectile start.
    engine::Ref<engine::GameObject> projectile_spawn;

    // The hand that holds weapons (`weaponBone`).
    engine::GameObject* weapon_bone() const { return hand_r.get(); }
};

// Builds the bones under `model` (which stays where it is).
StickmanRig build_stickman_rig(engine::World& world, engine::GameObject& model,
                               const StickmanLook& look);

// The bone of that name under `model`, or nullptr.
engine::Transform* find_bone(engine::GameObject& model, std::string_view name);

}  // namespace content
