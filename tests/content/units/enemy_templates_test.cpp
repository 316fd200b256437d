// The three enemy templates as the arena uses them: what they are made of,
// that they face and strike the right way, that they differ, and a small
// fight in which they spread out, take turns, block, knock the fighter
// down and blink out.
#include "content/units/enemy_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "combat/enemies/bang_bang.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/units/health_system.h"
#include "combat/units/i_damagable.h"
#include "combat/units/unit_animator.h"
#include "content/items/combat_items.h"
#include "content/tuning/arena_level_data.h"
#include "content/tuning/enemy_tuning.h"
#include "content/units/unit_models.h"
#include "platform/anim/animation_service.h"
#include "platform/core/engine.h"
#include "platform/core/paths.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderers.h"
#include "support/test_world.h"

namespace {

using engine::Vec3;
using kravok::EnemyAI;
using kravok::EnemyManager;
using kravok::UNITSTATE;

// The fighter's side: takes the enemies' blows and counts them.
class FighterStandIn : public engine::Component, public kravok::IDamagable {
  public:
    int hits = 0;
    int knockdowns = 0;
    void Hit(kravok::DamageObject& d) override {
        ++hits;
        if (d.knockDown) ++knockdowns;
    }
};

// Each test gets a fresh world with a floor, a fighter at the origin and no enemies; the tests add
// those through spawn(). Distances in the tests are measured from x = 0, so moving the fighter
// would shift what they check.
struct EnemyTemplatesTest : ::testing::Test {
    testing_support::TestWorld world{11};
    // Both pointers are set in SetUp and refer to objects the world holds; the fixture does not
    // delete them.
    engine::GameObject* fighter = nullptr;
    FighterStandIn* fighter_hits = nullptr;

    void SetUp() override {
        world.add_service<engine::Physics>();
        world.add_service<engine::AnimationService>();
        content::register_unit_animation(world);
        content::register_enemy_content(world);
        content::register_item_content(world, content::builtin_arena_level());  // the effects
        engine::GameObject& ground = world.create_object("Ground");
        ground.set_layer(engine::layer::Environment);
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height at which
        // the units are spawned.
        ground.transform().set_position({0, -0.5f, 0});
        ground.add_component<engine::BoxCollider>().set_size({100, 1, 20});

        fighter = &world.create_object("Fighter");
        fighter->set_tag("Player");
        fighter->set_layer(engine::layer::Player);
        // Kinematic, so enemies bumping into the fighter do not push it away from x = 0.
        fighter->add_component<engine::Rigidbody>().set_is_kinematic(true);
        auto& capsule = fighter->add_component<engine::CapsuleCollider>();
        capsule.set_radius(0.3f);
        capsule.set_height(1.8f);
        // Half of the 1.8 height, so the capsule runs from 0 to 1.8 and stands on the floor.
        capsule.set_center({0, 0.9f, 0});
        fighter_hits = &fighter->add_component<FighterStandIn>();
    }

    // The name must be one that SetUp registered. The world keeps the object; a test that wants it
    // gone early destroys it through the world.
    EnemyAI& spawn(std::string_view name, Vec3 at) {
        engine::GameObject* o = world.instantiate(name, at, engine::Quat::identity());
        EXPECT_TRUE(o) << name;
        return *o->get_component<EnemyAI>();
    }
};

TEST_F(EnemyTemplatesTest, EachTemplateIsACompleteNamedEnemy) {
    engine::Resources resources;
    resources.set_asset_root(engine::default_asset_folder());
    std::set<std::string> names;
    std::string line;
    const std::optional<std::string> text = resources.read_text("EnemyNames.txt");
    ASSERT_TRUE(text);
    for (char c : *text) {
        // Either character ends a line. With "\r\n" the second one finds the line already empty,
        // and the check for that keeps an empty name out of the set.
        if (c == '\n' || c == '\r') {
            if (!line.empty()) names.insert(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    ASSERT_GT(names.size(), 3u);

    for (std::string_view name :
         {content::kEnemyBrawler, content::kEnemyKicker, content::kEnemyHeavy}) {
        SCOPED_TRACE(name);
        EnemyAI& ai = spawn(name, {20, 0, 0});
        world.run_frames(1);
        engine::GameObject& root = ai.game_object();
        EXPECT_TRUE(root.compare_tag("Enemy"));
        EXPECT_EQ(root.layer(), engine::layer::Enemy);
        EXPECT_TRUE(ai.enableAI);
        EXPECT_TRUE(ai.animator && ai.rb && ai.capsule);
        EXPECT_TRUE(root.get_component<kravok::HealthSystem>());
        EXPECT_EQ(ai.target.get(), fighter);
        // A set holds a name once at most, so the count is 1 for a listed name and 0 for any
        // other.
        EXPECT_EQ(names.count(ai.enemyName), 1u) << ai.enemyName;
        EXPECT_FALSE(ai.AttackList.empty());
        EXPECT_TRUE(ai.HitLayerMask.contains(engine::layer::Player));
    }
}

// Two enemies of one template must not share attack records, because striking writes the striker
// into the record. If they shared, a's attack would also show up as the inflictor in b's list.
TEST_F(EnemyTemplatesTest, EveryEnemyStrikesWithItsOwnRecords) {
    EnemyAI& a = spawn(content::kEnemyBrawler, {20, 0, 0});
    EnemyAI& b = spawn(content::kEnemyBrawler, {22, 0, 0});
    world.run_frames(1);
    ASSERT_EQ(a.AttackList.size(), b.AttackList.size());
    EXPECT_NE(a.AttackList[0], b.AttackList[0]);
    a.ATTACK();
    EXPECT_EQ(a.lastAttack->inflictor.get(), &a.game_object());
    EXPECT_FALSE(b.AttackList[0]->inflictor);
}

TEST_F(EnemyTemplatesTest, TheThreeFightDifferently) {
    const auto tuning = content::load_enemy_tuning(world);
    auto find = [&](std::string_view n) {
        return *std::find_if(tuning->begin(), tuning->end(),
                             [&](const content::EnemyTuning& t) { return t.name == n; });
    };
    const auto brawler = find(content::kEnemyBrawler);
    const auto kicker = find(content::kEnemyKicker);
    const auto heavy = find(content::kEnemyHeavy);
    // The kicker is the quickest and keeps the closest distance.
    EXPECT_GT(kicker.actions.walkSpeed, brawler.actions.walkSpeed);
    EXPECT_LT(kicker.actions.attackInterval, brawler.actions.attackInterval);
    EXPECT_LT(kicker.actions.midRangeDistance, brawler.actions.midRangeDistance);
    // Every blow of the heavy knocks down; the others' never do.
    for (const auto& a : heavy.attacks) EXPECT_TRUE(a.knockDown);
    for (const auto& a : brawler.attacks) EXPECT_FALSE(a.knockDown);
    for (const auto& a : kicker.attacks) EXPECT_FALSE(a.knockDown);
    EXPECT_GT(heavy.scale, brawler.scale);
    std::set<std::tuple<float, float, float>> colours;
    // Equal colours collapse in the set: three templates of which two match would leave 2 entries.
    for (const auto& t : *tuning) colours.insert({t.color.r, t.color.g, t.color.b});
    EXPECT_EQ(colours.size(), 3u);
}

// Each type reads at a glance, also as a silhouette in a crowd: the
// brawler's fists wrapped, the kicker's headband, the heavy broader with a
// belt; each detail in its type's accent colour, each unit over a shadow.
TEST_F(EnemyTemplatesTest, EachTypeHasItsOwnSilhouetteDetailAndAShadow) {
    struct Look {
        float shoulders = 0;  // width of the shoulder line
        int accent_pieces = 0;
        int shadows = 0;
    };
    // Spawns one enemy, tallies its renderers and removes it again, with a frame run before
    // returning, so the next type is measured without this one standing at the same spot.
    auto look_of = [&](std::string_view name) {
        EnemyAI& ai = spawn(name, {20, 0, 0});
        const auto tuning = content::load_enemy_tuning(world);
        const content::EnemyTuning& t =
            *std::find_if(tuning->begin(), tuning->end(),
                          [&](const content::EnemyTuning& e) { return e.name == name; });
        Look look;
        for (auto* r : ai.game_object().get_components_in_children<engine::Renderer>()) {
            if (dynamic_cast<engine::BlobShadowRenderer*>(r)) ++look.shadows;
            // A type whose accent equals its body colour counts no pieces; otherwise its plain
            // body parts would pass for details.
            if (r->color == t.accent && !(t.accent == t.color)) ++look.accent_pieces;
            auto* limb = dynamic_cast<engine::LimbRenderer*>(r);
            if (limb && r->game_object().name() == "shoulders")
                look.shoulders = (limb->end - limb->start).length();
        }
        world.destroy(&ai.game_object());
        world.run_frames(1);
        return look;
    };
    const Look brawler = look_of(content::kEnemyBrawler);
    const Look kicker = look_of(content::kEnemyKicker);
    const Look heavy = look_of(content::kEnemyHeavy);
    EXPECT_EQ(brawler.accent_pieces, 2) << "a wrap on each fist";
    EXPECT_EQ(kicker.accent_pieces, 4) << "the band, seen from either side, and its two tails";
    EXPECT_EQ(heavy.accent_pieces, 1) << "the belt";
    EXPECT_GT(heavy.shoulders, brawler.shoulders * 1.3f);
    EXPECT_GT(brawler.shoulders, kicker.shoulders);
    for (const Look& l : {brawler, kicker, heavy}) EXPECT_EQ(l.shadows, 1);
}

TEST_F(EnemyTemplatesTest, AnEnemyFacesAndStrikesTowardsTheFighter) {
    // The fighter is at x = 0, so an enemy at 1.2 has to look towards -1 and one at -1.2 towards
    // +1: the expected sign is always -side.
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        EnemyAI& ai = spawn(content::kEnemyBrawler, {1.2f * side, 0, 0});
        // Far longer than the half second run below, so the wait between attacks does not run out
        // while the facing is checked.
        ai.attackInterval = 100;  // stand and look
        world.run_seconds(0.5f);
        // The model's front is its own +z; it must point at the fighter.
        const Vec3 front = ai.GFX->transform().forward();
        EXPECT_NEAR(front.x, -side, 0.05f);
        EXPECT_EQ(kravok::facing_sign(ai.currentDirection), -side);
        world.destroy(&ai.game_object());
        world.run_frames(1);
    }
}

TEST_F(EnemyTemplatesTest, ASmallFightSpreadsTakesTurnsKnocksDownAndBlinksOut) {
    std::vector<EnemyAI*> enemies;
    const char* order[] = {"EnemyBrawler", "EnemyKicker", "EnemyHeavy", "EnemyBrawler",
                           "EnemyKicker"};
    // Spawned in a row at x = 5, 6.2, 7.4, 8.6 and 9.8, with z switching between -0.6 and 0.6. The
    // last two start farthest from the fighter and are the ones expected to be held back below.
    for (int i = 0; i < 5; ++i)
        enemies.push_back(
            &spawn(order[i], {5.0f + 1.2f * static_cast<float>(i), 0, (i % 2 ? 0.6f : -0.6f)}));
    world.run_seconds(0.2f);
    EnemyManager::SetEnemyTactics();  // as the wave system does 0.1 s into a wave

    // Take turns: only the three engaged come into striking range, the two
    // held back keep their distance.
    int max_close = 0;
    float min_z = 0, max_z = 0;
    for (int f = 0; f < 60 * 12; ++f) {
        world.run_frames(1);
        int close = 0;
        for (EnemyAI* e : enemies) {
            const Vec3 p = e->transform().position();
            // Distance along x alone: an enemy at x = 0.9 counts as close whatever its depth.
            if (std::fabs(p.x) < 1.0f) ++close;
            min_z = std::min(min_z, p.z);
            max_z = std::max(max_z, p.z);
        }
        // Keeps the most crowded single frame. More than three enemies may come close over the
        // whole fight, as long as no frame has more than three there together.
        max_close = std::max(max_close, close);
    }
    EXPECT_LE(max_close, 3);
    EXPECT_GT(fighter_hits->hits, 3) << "they fight";
    EXPECT_GT(fighter_hits->knockdowns, 0) << "the heavy knocks down";
    // The range covers the whole run, not one moment.
    EXPECT_GT(max_z - min_z, 1.0f) << "spread out in depth";
    for (int i = 3; i < 5; ++i)
        EXPECT_EQ(enemies[static_cast<std::size_t>(i)]->enemyTactic,
                  kravok::ENEMYTACTIC::KEEPMEDIUMDISTANCE);

    // The fighter punches each of them until it falls: some blows are
    // blocked, every enemy dies and blinks out.
    int blocked = 0;
    // Taken while all five still exist; a Ref tests false once its object is gone, which the last
    // check relies on.
    std::vector<engine::Ref<engine::GameObject>> bodies;
    for (EnemyAI* e : enemies) bodies.emplace_back(&e->game_object());
    // The cap ends the test even if an enemy never falls: 200 rounds of 0.25 s are 50 s at most.
    // Normally the loop stops at the first round that finds nobody left to punch.
    for (int round = 0; round < 200; ++round) {
        bool any = false;
        for (EnemyAI* e : enemies) {
            if (!e->alive() || e->isDead) continue;
            any = true;
            kravok::DamageObject punch(2, fighter);
            punch.collHeight = 1.2f;
            e->Hit(punch);
            // Read straight after the blow, before the world runs on and the state can change. The
            // comparison adds 1 for a block and 0 otherwise.
            blocked += e->enemyState == UNITSTATE::DEFEND;
        }
        if (!any) break;
        world.run_seconds(0.25f);
    }
    EXPECT_GT(blocked, 0);
    // Checked before the wait for the blinking, so the dead must leave the list when they fall,
    // not when their bodies are removed.
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    world.run_seconds(4.5f);
    for (const auto& b : bodies) EXPECT_FALSE(b) << "blinked out and removed";
}

}  // namespace
