#pragma once
// The bursts of the fight, as templates by name: the sparks a landed blow
// throws at the contact point ("Bang01" warm, "Zap01" cold, "Poof01" a
// white ring; enemies pick one at random), the blocked hit's flash
// ("BlockFlash"), and the dust of feet and falls ("DustLand", "DustJump",
// which also rises where a shoved body slides).

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kBlockFlashEffect = "BlockFlash";

void register_hit_effects(engine::World& world);

}  // namespace content
