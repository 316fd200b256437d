// The game's run-long statics after a world that played the arena: every
// one is back as a fresh start has it, so the next world (the next test)
// does not meet the last one's enemies, subscribers or flags.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/input/input_manager.h"
#include "combat/sound/global_audio_player.h"
#include "combat/units/health_system.h"
#include "content/scenes/arena_scene.h"
#include "level/game_starter.h"
#include "level/ingame_gui.h"
#include "level/state/entry_character.h"
#include "level/state/game_manager.h"
#include "support/app_world.h"

namespace {

TEST(SharedStateAfterPlay, AWorldsEndLeavesTheStaticsFresh) {
    {
        testing_support::AppWorld app;
        app.load(content::kArenaScene);
        app.world().run_frames(30);
        // What a played arena leaves behind, so the check below means something.
        ASSERT_TRUE(kravok::InputManager::onInputEvent.has_subscribers());
        ASSERT_TRUE(kravok::GlobalAudioPlayer::audioPlayer);
        kravok::InputManager::defendKeyDown = true;
        kravok::InputManager::TouchOnlyDevice = !kravok::InputManager::kTouchOnlyBuild;
        kravok::GameManager::is_game_ended = true;
        kravok::GameManager::waves_completed = true;
        kravok::EnemyManager::enemyList.emplace_back(app.world().find_with_tag("Player"));
        kravok::entry_character::is_entry = true;
        kravok::game_starter::toggle = true;
        kravok::IngameGui::rate_us_iterator = 4;
    }
    EXPECT_FALSE(kravok::InputManager::onInputEvent.has_subscribers());
    EXPECT_FALSE(kravok::InputManager::onCombatInputEvent.has_subscribers());
    EXPECT_FALSE(kravok::InputManager::defendKeyDown);
    EXPECT_EQ(kravok::InputManager::TouchOnlyDevice, kravok::InputManager::kTouchOnlyBuild);
    EXPECT_FALSE(kravok::HealthSystem::onHealthChange.has_subscribers());
    EXPECT_FALSE(kravok::EnemyActions::OnUnitDestroy.has_subscribers());
    EXPECT_FALSE(kravok::GlobalAudioPlayer::audioPlayer);
    EXPECT_FALSE(kravok::GameManager::is_game_ended);
    EXPECT_FALSE(kravok::GameManager::waves_completed);
    EXPECT_TRUE(kravok::EnemyManager::enemyList.empty());
    EXPECT_TRUE(kravok::EnemyManager::activeEnemies.empty());
    EXPECT_TRUE(kravok::EnemyManager::enemiesAttackingPlayer.empty());
    EXPECT_FALSE(kravok::entry_character::is_entry);
    EXPECT_FALSE(kravok::game_starter::toggle);
    EXPECT_EQ(kravok::IngameGui::rate_us_iterator, 1);
}

}  // namespace
