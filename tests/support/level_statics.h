#pragma once
// The level flow's run-long statics, put back as a fresh run has them, for
// tests that play the level scene.

#include "combat/input/input_manager.h"
#include "combat/units/health_system.h"
#include "effects/infinite_object.h"
#include "level/game_starter.h"
#include "level/ingame_gui.h"
#include "level/state/entry_character.h"
#include "level/state/game_manager.h"

namespace testing_support {

inline void reset_level_statics() {
    kravok::InputManager::onInputEvent.clear();
    kravok::InputManager::onCombatInputEvent.clear();
    kravok::InputManager::defendKeyDown = false;
    kravok::HealthSystem::onHealthChange.clear();
    kravok::GameManager::is_game_ended = false;
    kravok::GameManager::waves_completed = false;
    kravok::entry_character::is_entry = false;
    kravok::game_starter::toggle = false;
    kravok::IngameGui::rate_us_iterator = 1;
    kravok::infinite_object::objCreated = false;
}

}  // namespace testing_support
