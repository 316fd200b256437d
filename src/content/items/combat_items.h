#pragma once
// The objects of the playing field that are not fighters, as templates by
// name: the hit effects "Bang01", "Poof01", "Zap01", the dust puffs
// "DustLand" and "DustJump", the spawn flash "SpawnFlash"; the weapons on
// the ground ("Bat Pickup", a bat that wears on hits; "Bottle Pickup", gone
// after one swing; "ThrowingKnife Pickup", knives thrown by the
// weapon_throw clip's animation event, which creates the flying knife
// "ThrowingKnife"); "HealthPack"; "Crate", which may drop a health pack.

#include <string>

#include "platform/core/template.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

struct ArenaLevelData;

// The name the throwing clip's SpawnProjectile event asks for.
inline constexpr const char* kProjectileName = "ThrowingKnife";

// Templates of the weapon pickups are named "<weapon> Pickup" ("Bat
// Pickup"), so that the knife's pickup and its projectile do not clash.
std::string pickup_template_name(const std::string& weapon);

void register_item_content(engine::World& world, const ArenaLevelData& level);

// A trigger volume under the stage that deletes what falls in and restarts
// the level when the fighter does.
engine::GameObject& build_kill_box(engine::World& world, float center_x, float width);

}  // namespace content
