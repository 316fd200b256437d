// Weapon and health pickups: what a fighter walking around them is offered
// or given.

#include <gtest/gtest.h>

#include "combat/item_fixtures.h"
#include "combat/items/health_pickup.h"
#include "combat/items/weapon_pickup.h"
#include "combat/units/health_system.h"
#include "support/test_world.h"

namespace {

using item_fixtures::OfferListener;

// A fighter who logs the pickup messages and a weapon pickup in one world. The members are
// references initialised in the order they are declared, so the world must stay first.
struct Scene {
    testing_support::TestWorld world;
    engine::GameObject& player = world.create_object("fighter");
    OfferListener& ears = player.add_component<OfferListener>();
    engine::GameObject& pickup_object = world.create_object("bat");
    kravok::WeaponPickup& pickup = pickup_object.add_component<kravok::WeaponPickup>();

    Scene() {
        player.set_tag("Player");
        // Out of range before the first frame runs, so the log is empty when a test begins.
        player.transform().set_position({5, 0, 0});
        world.run_frames(1);
    }
    // Moves the fighter and runs a single frame, so each call gives the pickup one chance to
    // notice the new distance.
    void stand_at(float x) {
        player.transform().set_position({x, 0, 0});
        world.run_frames(1);
    }
};

TEST(WeaponPickup, OffersOnceInRangeAndWithdrawsWhenLeft) {
    Scene s;
    s.stand_at(0.5f);
    s.stand_at(0.4f);  // still in range: no second offer
    s.stand_at(3.0f);
    s.stand_at(4.0f);  // already withdrawn: nothing more
    s.stand_at(0.5f);  // back in range: offered again
    EXPECT_EQ(testing_support::CallLog{s.ears.heard}.joined(), "in,out,in");
    // The pickup also remembers whom it made the offer to.
    EXPECT_EQ(s.pickup.playerinRange.get(), &s.player);
}

TEST(WeaponPickup, ExactlyAtTheRangeSendsNeither) {
    Scene s;
    // The limit itself counts as neither inside nor outside: coming to 1.0 brings no offer, and
    // stepping back to 1.0 from 0.5 does not withdraw one.
    s.stand_at(1.0f);
    EXPECT_TRUE(s.ears.heard.empty());
    s.stand_at(0.5f);
    s.stand_at(1.0f);
    EXPECT_EQ(testing_support::CallLog{s.ears.heard}.joined(), "in");
}

TEST(WeaponPickup, AFarFighterDoesNotWithdrawAnotherFightersOffer) {
    testing_support::TestWorld world;
    engine::GameObject& near = world.create_object("near");
    near.set_tag("Player");
    auto& near_ears = near.add_component<OfferListener>();
    engine::GameObject& far = world.create_object("far");
    far.set_tag("Player");
    far.transform().set_position({9, 0, 0});
    auto& far_ears = far.add_component<OfferListener>();
    world.create_object("bat").add_component<kravok::WeaponPickup>();
    // Several frames, because a far fighter who cleared the offer would cause it to be withdrawn
    // and made again, which would show as extra entries in the log.
    world.run_frames(5);
    EXPECT_EQ(testing_support::CallLog{near_ears.heard}.joined(), "in");
    EXPECT_TRUE(far_ears.heard.empty());
}

TEST(WeaponPickup, PickupWithoutCombatLeavesNothingBehind) {
    Scene s;
    s.pickup.pickupEffect = item_fixtures::tagged_template("sparkle", "Untagged");
    // Sent straight to the pickup, with a fighter that has no combat component. The pickup must
    // still vanish and leave its effect.
    s.pickup_object.send_message("OnPickup", engine::Ref<engine::GameObject>(s.player));
    EXPECT_EQ(s.world.find("bat"), nullptr);
    EXPECT_NE(s.world.find("sparkle"), nullptr);
}

TEST(HealthPickup, HealsTheFighterInRangeAndIsUsedUp) {
    testing_support::TestWorld world;
    engine::GameObject& player = world.create_object("fighter");
    player.set_tag("Player");
    player.transform().set_position({3, 0, 0});
    auto& health = player.add_component<kravok::HealthSystem>();
    health.is_player = true;
    health.CurrentHp = 10;
    engine::GameObject& pack = world.create_object("medkit");
    auto& pickup = pack.add_component<kravok::HealthPickup>();
    pickup.RestoreHP = 5;
    pickup.pickupEffect = item_fixtures::tagged_template("sparkle", "Untagged");

    // Three units away for three frames: the health must not change.
    world.run_frames(3);
    EXPECT_EQ(health.CurrentHp, 10);  // out of range
    player.transform().set_position({0.5f, 0, 0});
    // More frames than one heal needs. A pack that worked on each of them would bring the health
    // to 25 instead of 15.
    world.run_frames(3);
    EXPECT_EQ(health.CurrentHp, 15);  // once, then gone
    EXPECT_EQ(world.find("medkit"), nullptr);
    EXPECT_EQ(item_fixtures::count_named(world, "sparkle"), 1);
}

TEST(HealthPickup, AFighterWithoutHealthIsNamedInTheLogAndThePackStillGoes) {
    testing_support::TestWorld world;
    // Must exist before the frames run in order to catch the message.
    engine::LogCapture log;
    world.create_object("dummy").set_tag("Player");
    world.create_object("medkit").add_component<kravok::HealthPickup>();
    // The fighter and the pack are both left where they were created, so they are in range from
    // the start.
    world.run_frames(2);
    EXPECT_TRUE(log.contains("no health system found on gameObject 'dummy'."));
    EXPECT_EQ(world.find("medkit"), nullptr);
}

}  // namespace
