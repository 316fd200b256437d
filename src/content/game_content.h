#pragma once
// Everything the game registers with a fresh world: scenes, object
// templates and named resources.

#include <string>

#include "content/tuning/promo_data.h"

namespace engine {
class World;
}

namespace content {

// What a run may change about the content (from the command line).
struct GameOptions {
    PromoOverrides promo;
};

void register_game(engine::World& world, const GameOptions& options = {});
// The scene the game starts in (build index 0).
std::string start_scene_name();

}  // namespace content
