#pragma once
// Every sound of the fight and of the menus' sound bank, synthesised once
// per world on first use and looked up by clip name. The effects player's
// table (assets/sound_table.json) maps the game's sound names onto these.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace engine {
class World;
}

namespace content {

// The asset name of the world's clip bank.
inline constexpr const char* kCombatClipsAsset = "CombatClips";

using ClipBank = std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>;

// Renders every clip (a second or two of work, done once).
ClipBank make_combat_clips();

// The world's clip bank, made on first use (the boot makes it: clip_bank_warm_up.h).
std::shared_ptr<const ClipBank> combat_clips(engine::World& world);
// One clip of the bank; nullptr for an unknown name.
std::shared_ptr<const engine::AudioClip> combat_clip(engine::World& world, std::string_view name);

void register_combat_sounds(engine::World& world);

}  // namespace content
