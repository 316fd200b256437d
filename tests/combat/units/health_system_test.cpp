// Hit points, the health-change event and the two health bars.
#include "combat/units/health_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/enemies/enemy_actions.h"
#include "combat/hud/health_bar.h"
#include "combat/presentation_world.h"
#include "platform/render/renderers.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progress/game_data.h"

namespace {

using presentation_test::PresentationWorld;

// Stands in for whatever else sits on a unit: it counts the "Death" messages reaching its object,
// through the handler registered under that name.
struct DeathCounter : engine::Component {
    int deaths = 0;
    static void register_messages(engine::MessageTable& t) { t.on("Death", &DeathCounter::Death); }
    void Death() { ++deaths; }
};

// One report of the health-change event. The object is kept as a bare pointer, for comparing
// identity.
struct HealthEvent {
    float percentage;
    engine::GameObject* go;
};

// Records the reports in order and builds units with a death counter beside their health. The
// event belongs to the class and not to one unit, so a test with several units finds the reports
// of them all in the same list.
class HealthTest : public PresentationWorld {
  protected:
    HealthTest() {
        kravok::HealthSystem::onHealthChange.subscribe(
            this, [this](float p, engine::Ref<engine::GameObject> go) {
                events.push_back({p, go.get()});
            });
    }

    // Hit points are set before the first frame because start may replace them: an enemy comes
    // back with the points of the current level (10 on level 1, not the 20 passed in), while a
    // unit with is_player set keeps what it was given. Tests that do their own arithmetic
    // therefore ask for a player.
    kravok::HealthSystem& unit(bool is_player, int max_hp = 20, const char* tag = "Enemy") {
        auto& o = world.create_object("unit");
        o.set_tag(tag);
        // Follows the newest unit only: a second call to unit() makes deaths point at that unit's
        // counter.
        deaths = &o.add_component<DeathCounter>();
        auto& h = o.add_component<kravok::HealthSystem>();
        h.is_player = is_player;
        h.MaxHp = max_hp;
        h.CurrentHp = max_hp;
        world.run_frames(1);  // start
        return h;
    }

    std::vector<HealthEvent> events;
    DeathCounter* deaths = nullptr;
};

TEST_F(HealthTest, EnemyHitPointsFollowTheLevelAndTheFighterKeepsHis) {
    // The rows sit at the edges of the level bands: 10 points up to level 4, 13 for 5 to 8, 16 for
    // 9 and 10, 22 for 11 to 15, and 30 from 16 on. A band moved by one level fails here.
    struct Case {
        int level;
        int enemy_hp;
    } cases[] = {{1, 10},  {4, 10},  {5, 13},  {8, 13},  {9, 16},
                 {10, 16}, {11, 22}, {15, 22}, {16, 30}, {21, 30}};
    for (const Case& c : cases) {
        // Must come before unit(), whose frame runs the start that reads the level.
        kravok::game_data::Instance(world).level_no = c.level;
        auto& enemy = unit(false);
        EXPECT_EQ(enemy.MaxHp, c.enemy_hp) << "level " << c.level;
        EXPECT_EQ(enemy.CurrentHp, c.enemy_hp) << "level " << c.level;
        EXPECT_EQ(enemy.level_no, c.level);
        auto& fighter = unit(true, 35, "Player");
        EXPECT_EQ(fighter.MaxHp, 35) << "level " << c.level;
        EXPECT_EQ(fighter.CurrentHp, 35);
    }
}

TEST_F(HealthTest, SubtractionClampsReportsAndSendsDeathOnEveryHitAtZero) {
    auto& h = unit(true, 20, "Player");
    h.SubstractHealth(5);
    ASSERT_EQ(events.size(), 1u);
    // 20 - 5 leaves 15, and 15 / 20 = 0.75. The event carries the share that is left, not the
    // damage done.
    EXPECT_FLOAT_EQ(events.back().percentage, 0.75f);
    EXPECT_EQ(events.back().go, &h.game_object());
    EXPECT_EQ(deaths->deaths, 0);

    h.SubstractHealth(100);  // more than is left: exactly zero
    EXPECT_EQ(h.CurrentHp, 0);
    EXPECT_TRUE(h.isDead());
    EXPECT_FLOAT_EQ(events.back().percentage, 0.0f);
    EXPECT_EQ(deaths->deaths, 1);

    h.SubstractHealth(1);  // already dead: "Death" again, receivers ignore it
    EXPECT_EQ(deaths->deaths, 2);
    EXPECT_EQ(h.CurrentHp, 0);
}

TEST_F(HealthTest, InvulnerableUnitsKeepTheirPointsButStillReport) {
    auto& h = unit(true, 20, "Player");
    h.SubstractHealth(4);
    h.invulnerable = true;
    h.SubstractHealth(10);
    // Still 20 - 4 = 16: the blow of 10 took nothing, yet it is the second report, with 16 / 20 =
    // 0.8.
    EXPECT_EQ(h.CurrentHp, 16);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(events.back().percentage, 0.8f);
    // Far more than the 16 points left, so a "Death" sent on the size of the blow and not on the
    // points would be counted below.
    h.SubstractHealth(1000);
    EXPECT_EQ(deaths->deaths, 0);
}

// Both methods take either sign and keep the result between 0 and MaxHp. Here 20 - 5 = 15, then 15
// + 50 is cut to 20, then 20 - 50 is raised to 0. Reaching zero through AddHealth sends no
// "Death"; that belongs to SubstractHealth.
TEST_F(HealthTest, NegativeAmountsHealAndHurtWithinBoundsWithoutDeath) {
    auto& h = unit(true, 20, "Player");
    h.SubstractHealth(5);
    h.SubstractHealth(-50);  // a negative blow heals, capped at the maximum
    EXPECT_EQ(h.CurrentHp, 20);
    h.AddHealth(-50);  // a negative heal hurts, floored at 0, and kills nobody
    EXPECT_EQ(h.CurrentHp, 0);
    EXPECT_EQ(deaths->deaths, 0);
    h.AddHealth(3);
    EXPECT_EQ(h.CurrentHp, 3);
    // 3 / 20 = 0.15, so healing reports through the same event as damage.
    EXPECT_FLOAT_EQ(events.back().percentage, 0.15f);
}

// With a maximum of 0 the share would be 0 / 0, which is not a number in floating point; the bars
// must be given a plain 0 instead.
TEST_F(HealthTest, NoHitPointsAtAllReadAsEmpty) {
    auto& h = unit(true, 0, "Player");
    h.SubstractHealth(1);
    ASSERT_FALSE(events.empty());
    EXPECT_FLOAT_EQ(events.back().percentage, 0.0f);
}

// Adds the two bars to the health fixture: the player's sits on the "bars" object itself, the
// enemy's on a child of it. The enemy's images are children of the slider object, so switching
// that container off hides them whatever their own enabled flags say.
class HealthBarTest : public HealthTest {
  protected:
    HealthBarTest() {
        auto& canvas = engine::create_canvas(world);
        auto& bars = world.create_object("bars", &canvas.transform());
        auto& slider_object = world.create_object("EnemySlider", &bars.transform());
        slider = &slider_object.add_component<engine::Slider>();
        grey = &engine::create_image(world, slider_object.transform(), "grey", {0.5f, 0.5f}, {},
                                     {100, 10});
        enemy_fill = &engine::create_image(world, slider_object.transform(), "fill", {0.5f, 0.5f},
                                           {}, {100, 10});
        player_fill =
            &engine::create_image(world, bars.transform(), "player", {0.5f, 0.5f}, {}, {100, 10});
        name = &engine::create_label(world, bars.transform(), "", {0.5f, 0.5f}, {}, {100, 20});
        for (engine::Image* i : {grey, enemy_fill, player_fill})
            i->set_type(engine::ImageType::Filled);

        auto& pb = bars.add_component<kravok::HealthBar>();
        pb.isPlayer = true;
        pb.player_image_bar_to_fill = player_fill;
        auto& eb =
            world.create_object("enemy bar", &bars.transform()).add_component<kravok::HealthBar>();
        eb.enemy_image_bar_to_fill = enemy_fill;
        eb.enemy_grey_bar = grey;
        eb.nameField = name;
        eb.HpSlider = slider;
        // Lets both bars start before a test strikes anybody.
        world.run_frames(1);
    }

    // An enemy with a name; its actions component is never woken, only read.
    kravok::HealthSystem& named_enemy(const char* enemy_name) {
        auto& o = world.create_object(enemy_name);
        o.set_tag("Enemy");
        // Switched off before the components are added, so start never replaces the 10 hit points
        // below with the level's. Blows still work, since the tests call the health system
        // directly.
        o.set_active(false);
        o.add_component<kravok::EnemyActions>().enemyName = enemy_name;
        auto& h = o.add_component<kravok::HealthSystem>();
        h.MaxHp = h.CurrentHp = 10;
        return h;
    }

    engine::Slider* slider = nullptr;
    engine::Image* grey = nullptr;
    engine::Image* enemy_fill = nullptr;
    engine::Image* player_fill = nullptr;
    engine::Text* name = nullptr;
};

TEST_F(HealthBarTest, EachBarShowsOnlyItsOwnSide) {
    auto& fighter = unit(true, 20, "Player");
    fighter.SubstractHealth(10);
    EXPECT_FLOAT_EQ(player_fill->fill_amount(), 0.5f);
    EXPECT_FLOAT_EQ(enemy_fill->fill_amount(), 1.0f);

    // Flagged as a player but tagged "Untagged": neither bar moves, so the tag decides who is
    // shown, not is_player.
    auto& stranger = unit(true, 20, "Untagged");
    stranger.SubstractHealth(15);
    EXPECT_FLOAT_EQ(player_fill->fill_amount(), 0.5f);
    EXPECT_FLOAT_EQ(enemy_fill->fill_amount(), 1.0f);
    EXPECT_EQ(name->text(), "");
}

TEST_F(HealthBarTest, TheEnemyBarShowsTheLastEnemyAndHidesTwoSecondsAfterADeath) {
    auto& jim = named_enemy("Jim");
    auto& bob = named_enemy("Bob");
    jim.SubstractHealth(3);
    EXPECT_FLOAT_EQ(enemy_fill->fill_amount(), 0.7f);
    EXPECT_EQ(name->text(), "Jim");
    bob.SubstractHealth(10);
    EXPECT_FLOAT_EQ(enemy_fill->fill_amount(), 0.0f);
    EXPECT_EQ(name->text(), "Bob");

    // 1.9 s and then 2.1 s after Bob's death: the two checks stand on either side of the
    // two-second mark.
    world.run_seconds(1.9f);
    EXPECT_TRUE(slider->game_object().active_self());
    world.run_seconds(0.2f);
    EXPECT_FALSE(slider->game_object().active_self());
    EXPECT_FALSE(grey->enabled());
    EXPECT_EQ(name->text(), "");

    // Another hit lights the images again but leaves the container hidden.
    jim.SubstractHealth(1);
    EXPECT_TRUE(grey->enabled());
    EXPECT_TRUE(enemy_fill->enabled());
    // Jim had 7 of 10 left from the first blow, so one more leaves 0.6.
    EXPECT_FLOAT_EQ(enemy_fill->fill_amount(), 0.6f);
    EXPECT_FALSE(slider->game_object().active_self());
}

// Struck after another enemy's death, a living enemy keeps the bar: the
// hide that death asked for does not take its bar away.
TEST_F(HealthBarTest, ALivingEnemyStruckAfterADeathKeepsTheBar) {
    auto& jim = named_enemy("Jim");
    auto& bob = named_enemy("Bob");
    bob.SubstractHealth(10);
    // Jim is struck one second into Bob's two. The run below then ends three seconds after the
    // death, well past the moment when Bob's hide was due.
    world.run_seconds(1);
    jim.SubstractHealth(2);
    world.run_seconds(kravok::HealthBar::kShownAfterDeath);
    EXPECT_TRUE(slider->game_object().active_self());
    EXPECT_TRUE(grey->enabled());
    EXPECT_EQ(name->text(), "Jim");
}

// Each bar's portrait takes the colour of the unit it shows (its head's,
// not a detail's): the fighter's once his body is there (he is tagged a
// frame before his head is added here), an enemy's when it is struck; the
// enemy's goes with its bar after a death.
TEST_F(HealthBarTest, PortraitsTakeTheColourOfTheUnitShown) {
    auto& bars = *player_fill->game_object().parent_object();
    auto& player_bar = *bars.get_component<kravok::HealthBar>();
    // The search also finds the player's bar on the parent, so the enemy's, on the child, is taken
    // from the back of the list.
    auto* enemy_bar = bars.get_components_in_children<kravok::HealthBar>().back();
    auto portrait = [&](kravok::HealthBar& bar, const char* label) {
        auto& frame = world.create_object(std::string(label) + " frame", &bars.transform());
        bar.portrait =
            &engine::create_image(world, frame.transform(), label, {0.5f, 0.5f}, {}, {40, 40});
        bar.portrait_frame = &frame;
        return bar.portrait.get();
    };
    engine::Image* mine = portrait(player_bar, "mine");
    engine::Image* theirs = portrait(*enemy_bar, "theirs");
    // Starts hidden so that the check after the blow proves the bar itself switched the frame on.
    theirs->game_object().parent_object()->set_active(false);
    auto head = [&](engine::GameObject& unit, engine::Color colour) {
        // A glove on a hand first: a sphere of another colour, not the head.
        auto& hand = world.create_object("hand_r", &unit.transform());
        hand.add_component<engine::SphereRenderer>().color = engine::Color(1, 1, 1);
        world.create_object("head", &unit.transform())
            .add_component<engine::SphereRenderer>()
            .color = colour;
    };
    const engine::Color navy(0.1f, 0.1f, 0.4f), red(0.55f, 0.12f, 0.1f);
    auto& fighter = unit(true, 20, "Player");
    head(fighter.game_object(), navy);
    world.run_frames(1);
    EXPECT_EQ(mine->color, navy);

    auto& jim = named_enemy("Jim");
    head(jim.game_object(), red);
    // Takes all 10 points at once: the same blow must show the portrait and start the countdown
    // that hides it.
    jim.SubstractHealth(10);
    EXPECT_EQ(theirs->color, red);
    EXPECT_TRUE(theirs->game_object().active_in_hierarchy());
    world.run_seconds(2.1f);
    EXPECT_FALSE(theirs->game_object().parent_object()->active_self());
    EXPECT_EQ(mine->color, navy) << "the fighter's stays";
}

// The bar has already started in the fixture, so this checks that switching its object off is
// enough to stop it following the event. The fill stays at 1 although the fighter drops to half.
TEST_F(HealthBarTest, AnInactiveBarListensToNothing) {
    player_fill->game_object().parent_object()->set_active(false);
    auto& fighter = unit(true, 20, "Player");
    fighter.SubstractHealth(10);
    EXPECT_FLOAT_EQ(player_fill->fill_amount(), 1.0f);
}

}  // namespace
