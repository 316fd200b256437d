// The shipped weapon pickups in a fighter's hands: a punch beside one picks
// it up through the pickup state, the next punch swings it, and while the
// fighter bends for it, swings it or jump-kicks, blows do not reach him.
// Also the fighter kept inside the camera's view.
#include "content/items/combat_items.h"

#include <gtest/gtest.h>

#include "combat/fighter_scene.h"
#include "combat/items/weapon.h"
#include "combat/items/weapon_pickup.h"
#include "content/tuning/arena_level_data.h"
#include "content/units/enemy_templates.h"
#include "platform/render/camera.h"

namespace {

using engine::Vec3;
using fighter_scene::FighterScene;
using kravok::INPUTACTION;
using kravok::UNITSTATE;

class WeaponInHand : public ::testing::Test {
  protected:
    WeaponInHand() {
        content::register_item_content(s.world, content::load_arena_level(s.world));
        s.settle(-1);  // facing Right, towards -x
    }

    // A blow from an attacker standing ahead of the fighter.
    void strike() {
        kravok::DamageObject blow(3, attacker);
        blow.DefenceOverride = true;
        s.combat->Hit(blow);
    }
    int hp() const { return s.health->CurrentHp; }

    FighterScene s;
    engine::GameObject* attacker = &s.world.create_object("attacker");
};

TEST_F(WeaponInHand, APunchBesideABatPicksItUpAndTheNextSwingsIt) {
    attacker->transform().set_position(s.fighter->transform().position() + Vec3{-1, 0, 0});
    engine::GameObject* bat = s.world.instantiate(
        content::pickup_template_name("Bat"), s.fighter->transform().position() + Vec3{-0.4f, 0, 0},
        engine::Quat::identity());
    ASSERT_TRUE(bat);
    engine::Ref<engine::GameObject> pickup = bat;
    s.world.run_frames(2);
    ASSERT_EQ(s.combat->itemInRange.get(), bat) << "the pickup offers itself";

    s.press(INPUTACTION::PUNCH);
    EXPECT_EQ(s.state(), UNITSTATE::PICKUPITEM);
    const int before = hp();
    strike();
    EXPECT_EQ(hp(), before) << "bending for the weapon, the fighter is out of reach";
    s.world.run_seconds(0.25f);
    EXPECT_FALSE(pickup) << "the pickup is taken";
    ASSERT_TRUE(s.combat->currentWeapon);
    EXPECT_EQ(s.combat->currentWeapon->weaponName, "Bat");
    ASSERT_TRUE(s.combat->currentWeapon->playerHandInstance);
    EXPECT_EQ(s.combat->currentWeapon->playerHandInstance->transform().parent(),
              &s.combat->weaponBone->transform());
    s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 1);

    fighter_scene::Target& target =
        s.add_target(s.fighter->transform().position() + Vec3{-0.9f, 1, 0});
    s.world.run_frames(1);
    s.press(INPUTACTION::PUNCH);
    EXPECT_EQ(s.state(), UNITSTATE::USEWEAPON);
    strike();
    EXPECT_EQ(hp(), before) << "mid-swing, too";
    s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 2);
    EXPECT_EQ(target.hits, 1) << "the swing's hit frame found the target";
    EXPECT_EQ(s.combat->currentWeapon->timesToUse, 5) << "the bat wears with each hit";
}

TEST_F(WeaponInHand, AJumpKickIsOutOfReachOfBlowsButTheJumpBeforeItIsNot) {
    attacker->transform().set_position(s.fighter->transform().position() + Vec3{-1, 0, 0});
    s.press(INPUTACTION::JUMP);
    s.world.run_frames(6);
    ASSERT_EQ(s.state(), UNITSTATE::JUMPING);
    s.press(INPUTACTION::KICK);
    ASSERT_EQ(s.state(), UNITSTATE::JUMPKICK);
    const int before = hp();
    strike();
    EXPECT_EQ(hp(), before);
    s.run_until([&] { return s.state() == UNITSTATE::IDLE; }, 3);

    s.world.run_seconds(0.5f);  // past the last blow's threshold
    s.press(INPUTACTION::JUMP);
    s.world.run_frames(6);
    ASSERT_EQ(s.state(), UNITSTATE::JUMPING);
    strike();
    EXPECT_LT(hp(), before) << "a plain jump can be hit (and knocked down)";
}

// A camera looking at the fight from the front: walking on towards the
// edge of its view stops the fighter before he leaves it.
TEST(FighterInView, WalkingTowardsTheEdgeOfTheViewStopsTheFighterInsideIt) {
    FighterScene s;
    engine::GameObject& cam = s.world.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, 2, 8});
    cam.transform().set_forward({0, -0.2f, -1});
    auto& camera = cam.add_component<engine::Camera>();
    s.world.run_frames(10);
    for (int i = 0; i < 6 * 60; ++i) {
        s.move({1, 0});  // screen right: towards -x
        s.world.run_frames(1);
    }
    const float stopped_at = s.fighter->transform().position().x;
    EXPECT_LT(stopped_at, -3.0f) << "he walked a good way first";
    const engine::ViewVolume view = camera.view_volume();
    const float r = s.fighter->get_component<engine::CapsuleCollider>()->radius();
    EXPECT_TRUE(engine::test_planes_aabb(view, {s.fighter->transform().position(), Vec3{r, r, r}}))
        << "stopped at x " << stopped_at << ", inside the view";
    EXPECT_EQ(s.state(), UNITSTATE::IDLE);
    EXPECT_NEAR(s.body().velocity().x, 0, 0.05f);
}

}  // namespace
