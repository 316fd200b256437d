// The fight's bursts, made while a scene is built: blows show them instead
// of making objects, and when every burst of a kind is on screen a new blow
// takes the one nearest its end, so no fight makes more.
#include "content/items/hit_effects.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>

#include "effects/impact_burst.h"
#include "support/test_world.h"

namespace {

std::size_t bursts(engine::World& world) {
    return world.find_objects_of_type<kravok::ImpactBurst>(true).size();
}

TEST(HitEffects, BlowsShowTheBurstsMadeWithTheSceneAndNeverMakeMore) {
    testing_support::TestWorld world;
    content::register_hit_effects(world);
    content::make_spare_hit_effects(world);
    const std::size_t made = bursts(world);
    ASSERT_GT(made, 0u);
    for (kravok::ImpactBurst* b : world.find_objects_of_type<kravok::ImpactBurst>(true))
        EXPECT_FALSE(b->game_object().active_self()) << "a spare shows before any blow";

    // A crowd of blows in one frame and the next: more sparks of a kind
    // than were made.
    std::set<engine::GameObject*> shown;
    engine::GameObject* last = nullptr;
    for (int blow = 0; blow <= 20; ++blow) {
        last = world.instantiate("Bang01", {0.1f * static_cast<float>(blow), 1, 0},
                                 engine::Quat::identity());
        ASSERT_NE(last, nullptr);
        shown.insert(last);
        if (blow % 5 == 4) world.run_frames(1);
    }
    EXPECT_EQ(bursts(world), made) << "a burst was made in the fight";
    EXPECT_LT(shown.size(), 21u) << "bursts on screen were taken again";
    // The one taken last starts afresh, where the last blow landed.
    EXPECT_TRUE(last->active_self());
    EXPECT_EQ(last->get_component<kravok::ImpactBurst>()->progress(), 0.0f);
    EXPECT_FLOAT_EQ(last->transform().position().x, 2.0f);

    world.run_seconds(0.5f);
    for (engine::GameObject* o : shown) EXPECT_FALSE(o->active_self()) << "spent, put away";
}

}  // namespace
