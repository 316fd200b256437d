/*
 * Checks what a breakable object leaves behind when it is hit. The table-driven test strikes a
 * crate several times and counts the pieces and drops among the world's root objects, with and
 * without the crate being destroyed by a hit. The second test strikes from two sides and compares
 * which way the pieces face. Hits are delivered by calling the component directly, and the results
 * are read without running another frame.
 */
#include "combat/items/breakable_object.h"

#include <gtest/gtest.h>

#include "combat/item_fixtures.h"
#include "support/test_world.h"

namespace {

using item_fixtures::count_named;

// One row: the settings of the crate, the number of blows tried, then the drops and broken pieces
// expected in total.
struct DropCase {
    const char* name;
    float spawnChance;
    bool destroyOnHit;
    int hits;
    int drops;
    int broken;
};

class BreakableDrops : public ::testing::TestWithParam<DropCase> {};

TEST_P(BreakableDrops, EveryHitBreaksAndMayDrop) {
    const DropCase& c = GetParam();
    testing_support::TestWorld world;
    item_fixtures::physics_of(world);
    engine::GameObject& crate = world.create_object("crate");
    crate.transform().set_position({1, 0, 2});
    auto& breakable = crate.add_component<kravok::BreakableObject>();
    breakable.destroyedGO = item_fixtures::tagged_template("planks", "Untagged");
    // Made with a body because the launch speed is read from it below.
    breakable.spawnItem = item_fixtures::tagged_template("medkit", "Untagged", true);
    breakable.spawnChance = c.spawnChance;
    breakable.destroyOnHit = c.destroyOnHit;
    world.run_frames(1);
    EXPECT_EQ(crate.layer(), engine::layer::DestroyableObject);

    kravok::DamageObject blow(1, nullptr);
    for (int i = 0; i < c.hits; ++i) {
        // Looked up again for each blow, since a blow may destroy the crate. In the third case
        // blows two and three find nothing to hit, so the counts stay at 1.
        if (auto* b = crate.alive() ? crate.get_component<kravok::BreakableObject>() : nullptr)
            b->Hit(blow);
    }
    EXPECT_EQ(count_named(world, "medkit"), c.drops);
    EXPECT_EQ(count_named(world, "planks"), c.broken);
    EXPECT_EQ(world.find("crate") == nullptr, c.destroyOnHit);
    // Drops leave straight upwards.
    for (engine::GameObject* o : world.root_objects()) {
        if (o->name() != "medkit") continue;
        EXPECT_FLOAT_EQ(o->get_component<engine::Rigidbody>()->velocity().y, 8.0f);
        EXPECT_FLOAT_EQ(o->transform().position().x, 1.0f);
    }
}

// Only chances of 100 and 0 are used, so no result depends on a random draw.
INSTANTIATE_TEST_SUITE_P(Cases, BreakableDrops,
                         ::testing::Values(DropCase{"SureDropEveryHit", 100, false, 3, 3, 3},
                                           DropCase{"NeverDrops", 0, false, 3, 0, 3},
                                           DropCase{"GoneAfterFirstHit", 100, true, 3, 1, 1}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(BreakableObject, PiecesTurnAwayFromTheAttacker) {
    testing_support::TestWorld world;
    engine::GameObject& crate = world.create_object("crate");
    auto& breakable = crate.add_component<kravok::BreakableObject>();
    breakable.destroyedGO = item_fixtures::tagged_template("planks", "Untagged");
    breakable.orientToImpactDir = true;
    engine::GameObject& attacker = world.create_object("attacker");
    world.run_frames(1);

    // The crate has to survive the first blow, as the same component is struck again from the
    // other side.
    for (float side : {-2.0f, 2.0f}) {
        attacker.transform().set_position({side, 0, 0});
        kravok::DamageObject blow(1, &attacker);
        breakable.Hit(blow);
    }
    std::vector<float> z;
    for (engine::GameObject* o : world.root_objects())
        if (o->name() == "planks") z.push_back(o->transform().forward().z);
    ASSERT_EQ(z.size(), 2u);
    // The attacker stands on the x axis but the pieces face along z, so they lie across the line
    // of the blow and flip with its side. The check relies on root objects being listed in the
    // order they were made.
    EXPECT_NEAR(z[0], -1.0f, 1e-4);
    EXPECT_NEAR(z[1], 1.0f, 1e-4);
}

}  // namespace
