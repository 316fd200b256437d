#pragma once
// The effects player's sound table as a designer edits it
// (assets/sound_table.json): names, volumes, repeat limits and the names of
// the clips each entry picks from.
//
//     {"sounds": [
//        {"name": "FootStep", "volume": 0.5, "MinTimeBetweenCall": 0.08,
//         "clips": ["footstep_a", "footstep_b"]},
//        {"name": "Music", "volume": 0.6, "loop": true, "clips": ["level_music"]}]}
//
// "volume" (0..1, default 1), "MinTimeBetweenCall" (0..10 seconds,
// default 0) and "loop" (default false) may be left out; "name" and "clips"
// may not. A bad volume, wait or loop is logged and the default stands in.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/sound/audio_item.h"

namespace kravok {

// The clip of a name, or nullptr when there is none.
using ClipLookup = std::function<std::shared_ptr<const engine::AudioClip>(std::string_view)>;

// The table's entries in file order, or nullopt with a message naming
// `source`, the entry and the field when the text is malformed, an entry has
// no name or clips, or names a clip that `clips` does not know.
std::optional<std::vector<AudioItem>> ReadSoundTable(std::string_view json, std::string_view source,
                                                     const ClipLookup& clips, std::string* error);

}  // namespace kravok
