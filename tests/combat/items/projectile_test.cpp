/*
 * Fires a knife along a line of targets and checks whom it hits, whether it survives and which way
 * it flies. The scene is built complete by its constructor, so a test only picks the destroy
 * setting, may change the direction, and then lets time run. Hits are counted by recorders on the
 * targets, and the knife's fate is read from the world.
 */
#include "combat/items/projectile.h"

#include <gtest/gtest.h>

#include "combat/item_fixtures.h"
#include "support/test_world.h"

namespace {

using item_fixtures::HitRecorder;

// The lane along x: knife at 0, fighter at 1, crate at 2.5, enemies at 4 and 6. The references are
// set in declaration order, which fixes the order of creation.
struct Range {
    testing_support::TestWorld world;
    engine::GameObject& fighter;
    HitRecorder& fighter_hits;
    HitRecorder& first;
    HitRecorder& second;
    engine::GameObject& shot;

    explicit Range(bool destroyOnHit)
        : fighter(add(world, "fighter", "Player", 1)),
          fighter_hits(fighter.add_component<HitRecorder>()),
          first(add(world, "first", "Enemy", 4).add_component<HitRecorder>()),
          second(add(world, "second", "Enemy", 6).add_component<HitRecorder>()),
          shot(world.create_object("knife")) {
        // A crate in the way: props do not stop it either.
        engine::GameObject& crate = world.create_object("crate");
        crate.transform().set_position({2.5f, 1, 0});
        crate.add_component<engine::BoxCollider>();
        crate.add_component<HitRecorder>();

        // One unit up, so the path crosses the 1.8 tall capsules of the units.
        shot.transform().set_position({0, 1, 0});
        shot.add_component<engine::Rigidbody>().set_use_gravity(false);
        shot.add_component<engine::SphereCollider>().set_radius(0.1f);
        auto& p = shot.add_component<kravok::Projectile>();
        // Left flies towards +x here, where the targets are.
        p.direction = kravok::DIRECTION::Left;
        p.destroyOnHit = destroyOnHit;
        p.SetDamage(std::make_shared<kravok::DamageObject>(3, &fighter));
        p.EffectOnSpawn = item_fixtures::tagged_template("flash", "Untagged");
    }
    // Static because it is called from the initialiser list, before the scene is fully built.
    static engine::GameObject& add(engine::World& w, const char* name, const char* tag, float x) {
        item_fixtures::physics_of(w);
        return item_fixtures::add_unit(w, name, tag, {x, 0, 0});
    }
};

TEST(Projectile, PassesTheFighterAndPropsAndHitsTheFirstEnemy) {
    Range r(true);
    // Long enough to cover about 10 units, so the enemy at 6 is spared only because the knife is
    // already gone.
    r.world.run_seconds(1.0f);
    EXPECT_EQ(r.fighter_hits.hits, 0);
    EXPECT_EQ(r.first.hits, 1);
    EXPECT_EQ(r.first.last_damage, 3);
    EXPECT_EQ(r.second.hits, 0);
    EXPECT_EQ(r.world.find("knife"), nullptr);
    EXPECT_NE(r.world.find("flash"), nullptr);
}

TEST(Projectile, WithoutDestroyOnHitItGoesOnThroughEveryEnemy) {
    Range r(false);
    r.world.run_seconds(1.0f);
    // The knife overlaps an enemy for about 0.08 seconds, yet each enemy must be hit just once.
    EXPECT_EQ(r.first.hits, 1);
    EXPECT_EQ(r.second.hits, 1);
    ASSERT_NE(r.world.find("knife"), nullptr);
    // 10 units a second along +x, undisturbed by what it passed.
    EXPECT_GT(r.shot.transform().position().x, 8.0f);
    EXPECT_NEAR(r.shot.transform().position().y, 1.0f, 1e-3);
}

TEST(Projectile, FliesTheWayItFaces) {
    Range r(true);
    // Changed before the first frame, so the knife starts out the other way.
    r.shot.get_component<kravok::Projectile>()->direction = kravok::DIRECTION::Right;
    r.world.run_seconds(0.5f);
    // Half a second at 10 units a second is about -5; the limit of -4 leaves some slack.
    EXPECT_LT(r.shot.transform().position().x, -4.0f);
    EXPECT_EQ(r.first.hits, 0);
}

}  // namespace
