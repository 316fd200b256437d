// Effects kept when spent: they hide and wait with their spares instead of
// going, live again each time they are shown, and can be made ahead inside
// a build (a scene's) as spares that were never shown.

#include <gtest/gtest.h>

#include <memory>

#include "effects/impact_burst.h"
#include "effects/spare_objects.h"
#include "effects/time_to_live.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

// As a template shows a spare: inside a build of its own.
engine::GameObject* show_in_a_build(engine::World& world, kravok::SpareObjects& spares) {
    engine::World::ConstructionScope building(world);
    return kravok::show_spare(spares);
}

TEST(SpareObjects, AKeptObjectHidesWhenItsLifeIsOverAndLivesAgainWhenShown) {
    TestWorld world;
    auto spares = std::make_shared<kravok::SpareObjects>();
    engine::GameObject& flash = world.create_object("flash");
    auto& life = flash.add_component<kravok::TimeToLive>();
    life.LifeTime = 0.5f;
    life.spares = spares;

    for (int shown = 0; shown < 2; ++shown) {
        world.run_seconds(0.45f);
        EXPECT_TRUE(flash.active_self()) << "showing " << shown;
        world.run_seconds(0.1f);
        ASSERT_TRUE(flash.alive());
        EXPECT_FALSE(flash.active_self());
        ASSERT_EQ(spares->size(), 1u);
        EXPECT_EQ(show_in_a_build(world, *spares), &flash);
        EXPECT_TRUE(spares->empty());
    }
    EXPECT_EQ(kravok::show_spare(*spares), nullptr) << "none left";
}

TEST(SpareObjects, SparesMadeInsideABuildAreReadyAndShowLikeNewOnes) {
    TestWorld world;
    auto bursts = std::make_shared<kravok::SpareObjects>();
    auto flashes = std::make_shared<kravok::SpareObjects>();
    engine::GameObject* burst_object = nullptr;
    engine::GameObject* flash_object = nullptr;
    {
        engine::World::ConstructionScope scene(world);
        burst_object = &world.create_object("spark");
        auto& burst = burst_object->add_component<kravok::ImpactBurst>();
        burst.look.life = 0.2f;
        burst.spares = bursts;
        burst.keep_as_spare();
        flash_object = &world.create_object("flash");
        auto& life = flash_object->add_component<kravok::TimeToLive>();
        life.LifeTime = 0.2f;
        life.spares = flashes;
        life.keep_as_spare();
    }
    // Built (its streaks made) and put away before any frame showed it.
    EXPECT_FALSE(burst_object->active_self());
    ASSERT_GT(burst_object->transform().children().size(), 0u);
    EXPECT_EQ(bursts->size(), 1u);
    EXPECT_FALSE(flash_object->active_self());
    EXPECT_EQ(flashes->size(), 1u);

    ASSERT_EQ(show_in_a_build(world, *bursts), burst_object);
    ASSERT_EQ(show_in_a_build(world, *flashes), flash_object);
    world.run_frames(1);
    auto* burst = burst_object->get_component<kravok::ImpactBurst>();
    EXPECT_GT(burst->progress(), 0.0f) << "the shown spark runs";
    EXPECT_TRUE(burst_object->transform().children()[0]->game_object().active_in_hierarchy());
    world.run_seconds(0.3f);
    EXPECT_EQ(bursts->size(), 1u) << "spent again, back with the spares";
    EXPECT_EQ(flashes->size(), 1u);
}

}  // namespace
