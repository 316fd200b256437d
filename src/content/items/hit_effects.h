#pragma once
// The bursts of the fight, as templates by name: the sparks a landed blow
// throws at the contact point ("Bang01" warm, "Zap01" cold, "Poof01" a
// white ring; enemies pick one at random), the blocked hit's flash
// ("BlockFlash"; an enemy's guard shows "EnemyBlockFlash", a plain cold
// ball), and the dust of feet and falls ("DustLand", "DustJump", which also
// rises where a shoved body slides).

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kBlockFlashEffect = "BlockFlash";
inline constexpr const char* kEnemyBlockFlashEffect = "EnemyBlockFlash";

void register_hit_effects(engine::World& world);

// Spare bursts of every kind, made hidden while a fighting scene is built:
// the fight's first blows show spares instead of building sparks (dozens
// of objects and allocations each) in the middle of play.
void make_spare_hit_effects(engine::World& world);

}  // namespace content
