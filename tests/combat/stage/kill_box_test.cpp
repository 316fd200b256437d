/*
 * Drops a tagged unit into a trigger volume and checks two results: the unit is gone from the
 * world, and the current scene is built again only when the flag for the unit's tag is set. The
 * registered scene counts its own builds, so a restart shows up as one more. A table of cases
 * supplies the tag, the two flags and the expected outcome.
 */
#include "combat/stage/kill_box.h"

#include <gtest/gtest.h>

#include "combat/item_fixtures.h"
#include "support/test_world.h"

namespace {

struct KillCase {
    const char* name;
    const char* tag;
    bool restartOnPlayer;
    bool restartOnEnemy;
    bool restarts;
};

class KillBoxCases : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillBoxCases, DeletesWhatFallsInAndRestartsWhenAsked) {
    const KillCase& c = GetParam();
    testing_support::TestWorld world;
    int loads = 0;
    world.scenes().register_scene({"pit level", 0, [&loads](engine::World&) { ++loads; }, {}});
    world.scenes().load("pit level");
    world.run_frames(1);
    // The load above has already counted one build; from zero again, the count holds only
    // restarts.
    loads = 0;

    item_fixtures::physics_of(world);
    engine::GameObject& pit = world.create_object("kill box");
    pit.transform().set_position({0, -5, 0});
    auto& volume = pit.add_component<engine::BoxCollider>();
    volume.set_size({40, 2, 40});
    volume.set_is_trigger(true);
    auto& box = pit.add_component<kravok::KillBox>();
    box.RestartOnPlayerKill = c.restartOnPlayer;
    box.RestartOnEnemyKill = c.restartOnEnemy;
    engine::GameObject& faller = item_fixtures::add_unit(world, "faller", c.tag, {0, -5, 0});
    faller.get_component<engine::Rigidbody>()->set_is_kinematic(false);

    world.run_frames(3);
    EXPECT_EQ(world.find("faller"), nullptr);
    world.run_frames(3);
    EXPECT_EQ(loads, c.restarts ? 1 : 0);
}

// The last two rows cross tags and flags: an enemy does not restart on the player's flag, and an
// untagged prop is removed without a restart although both flags are set.
INSTANTIATE_TEST_SUITE_P(
    Cases, KillBoxCases,
    ::testing::Values(KillCase{"PlayerSilently", "Player", false, false, false},
                      KillCase{"EnemySilently", "Enemy", false, false, false},
                      KillCase{"PlayerRestarts", "Player", true, false, true},
                      KillCase{"EnemyRestarts", "Enemy", false, true, true},
                      KillCase{"EnemyWithPlayerFlagOnly", "Enemy", true, false, false},
                      KillCase{"PropWithBothFlags", "Untagged", true, true, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
