#pragma once
// The fighter stage of the main menu: a lit floor behind the fighter
// selection panel with one model per fighter, and the two decorative
// stickmen that stand on it while the main panel shows.
//
// Each fighter model drops in at its start point above the floor and lands
// (dust, a thud), and runs off to the right of the screen before the panel
// steps to the next fighter. The stage object is tagged "characters".

#include <vector>

#include "platform/core/ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace kravok {
class characer_selection_env;
class weapon_selection;
}  // namespace kravok

namespace content {

struct FighterStage {
    engine::Ref<kravok::characer_selection_env> env;
    // The main panel's decorations.
    std::vector<engine::Ref<engine::GameObject>> decorations;
};

// The camera that looks at the stage: where it stands and what it looks at.
inline constexpr float kStageCameraHeight = 1.7f;
inline constexpr float kStageCameraDistance = 7.5f;

// Builds the camera-facing stage; the models' run-off steps `panel`.
FighterStage build_fighter_stage(engine::World& world, engine::Ref<kravok::weapon_selection> panel);

}  // namespace content
