// The "animations" scene plays every move of both controllers without a
// content complaint, and the clips' events reach the unit's object.
#include "content/scenes/animations_scene.h"

#include <gtest/gtest.h>

#include <set>

#include "content/units/animation_showcase.h"
#include "platform/anim/animation_service.h"
#include "platform/core/log.h"
#include "support/test_world.h"

namespace {

TEST(AnimationsScene, PlaysEveryMoveAndHearsEveryKindOfEvent) {
    testing_support::TestWorld world;
    world.add_service<engine::AnimationService>();
    content::register_animation_content(world);
    engine::LogCapture log;
    world.scenes().load(content::kAnimationsScene);
    world.run_frames(1);
    auto shows = world.find_objects_of_type<content::AnimationShowcase>();
    ASSERT_EQ(shows.size(), 2u);

    // Long enough for both tours to come round once.
    std::set<std::string> fighter_states, enemy_states;
    for (int i = 0; i < 30 * 60; ++i) {
        world.run_frames(1);
        fighter_states.insert(shows[0]->animator->current_state_name());
        enemy_states.insert(shows[1]->animator->current_state_name());
    }
    EXPECT_EQ(log.count(engine::LogLevel::Warning, ""), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error, ""), 0);

    for (const char* s :
         {"idle",           "walk",          "punch1",    "punch2",   "punch3",
          "kick1",          "kick2",         "kick3",     "jump_up",  "jump_air",
          "jump_fall",      "jump_land",     "jump_kick", "gp",       "ground_kick",
          "pickup",         "hit1",          "hit2",      "defend",   "knockdown_up",
          "knockdown_down", "knockdown_end", "lying",     "stand_up", "weapon_swing",
          "weapon_throw",   "win",           "death"}) {
        EXPECT_TRUE(fighter_states.count(s)) << "the fighter never played " << s;
    }
    for (const char* s :
         {"idle", "walk", "attack1", "attack2", "attack3", "hit1", "hit2", "defend", "knockdown_up",
          "knockdown_down", "knockdown_end", "lying", "ground_hit", "stand_up", "death"}) {
        EXPECT_TRUE(enemy_states.count(s)) << "the enemy never played " << s;
    }

    const content::AnimationShowcase& fighter = *shows[0];
    const content::AnimationShowcase& enemy = *shows[1];
    // A hit frame for each of the ten attacks that test hits by frame (the
    // jump kick tests every frame itself), shakes on the heavy ones, the
    // panel back after each of the three chain kicks, and one knife thrown.
    EXPECT_GE(fighter.event_count("Check4Hit"), 10);
    EXPECT_GE(fighter.event_count("ShowIngamePanel"), 3);
    EXPECT_GE(fighter.event_count("CamShake 0.20"), 1);
    EXPECT_GE(fighter.event_count("SpawnProjectile ThrowingKnife"), 1);
    EXPECT_GE(fighter.event_count("PlaySFX Swing"), 10);
    EXPECT_GE(enemy.event_count("Check4Hit"), 3);
    EXPECT_GE(enemy.event_count("Ready"), 1);  // the block ends with it
}

}  // namespace
