// The in-level air-strike and medic-pack buttons: one taken in a store
// transaction with its use counted, nothing at 0 or outside play, the
// aircraft's strike, the fighter healed in full.
#include "level/level_consumables.h"

#include "combat/units/health_system.h"
#include "level/air_strike_movement.h"
#include "level/state/game_manager.h"
#include "level_fixture.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;

// Presses the item buttons in a small hand-built level and checks what they cost and cause. The
// fixture wires a fighter with 20 health, two buttons with their count labels, and templates for
// the objects an item spawns. Each test first sets the stock through counts(), then calls the use
// methods directly, and reads the result from the store, the labels and the objects now in the
// world. StruckEnemy takes the place of a real enemy and only counts the strike messages it
// receives, so a strike can be checked without any combat going on.
struct StruckEnemy : engine::Component {
    int strikes = 0;
    static void register_messages(engine::MessageTable& t) {
        t.on("die_with_air_strike", &StruckEnemy::die_with_air_strike);
    }
    void die_with_air_strike() { ++strikes; }
};

class Consumables : public level_test::LevelTest {
  protected:
    Consumables() {
        engine::GameObject& f = world().create_object("fighter");
        f.set_tag("Player");
        health = &f.add_component<kravok::HealthSystem>();
        health->is_player = true;
        health->MaxHp = health->CurrentHp = 20;
        // Everything below is created and wired while the scope is open, so the consumables
        // component has all its references by the time the scope closes at the end of the
        // constructor.
        engine::World::ConstructionScope building(world());
        engine::GameObject& holder = world().create_object("consumables");
        uses = &holder.add_component<kravok::level_consumables>();
        uses->air_strike_button = &world().create_object("strike").add_component<engine::Button>();
        uses->air_strike_count_text =
            &world().create_object("strikes").add_component<engine::Text>();
        uses->medic_pack_button = &world().create_object("medic").add_component<engine::Button>();
        uses->medic_pack_count_text = &world().create_object("packs").add_component<engine::Text>();
        // The name given to the built object matters: tests find "jet" in the world to tell
        // whether an aircraft was launched, and "spark" in the same way for the medic effect.
        uses->aircraft = engine::Template("jet", [](engine::World& w) -> engine::GameObject& {
            engine::GameObject& o = w.create_object("jet");
            o.add_component<kravok::air_strike_movement>();
            return o;
        });
        uses->medic_effect = engine::Template("spark", [](engine::World& w) -> engine::GameObject& {
            return w.create_object("spark");
        });
    }
    // Stock is written straight to the store, past the component, so refresh() has to be called
    // for the labels and button colours to catch up.
    void counts(int strikes, int packs) {
        prefs().set_int(pref::air_strike_count, strikes);
        prefs().set_int(pref::medic_pack_count, packs);
        world().run_frames(1);
        uses->refresh();
    }

    kravok::HealthSystem* health = nullptr;
    kravok::level_consumables* uses = nullptr;
};

TEST_F(Consumables, TheButtonsShowTheCountsAndAreGreyedAtNone) {
    counts(2, 0);
    EXPECT_EQ(uses->air_strike_count_text->text(), "2");
    EXPECT_EQ(uses->medic_pack_count_text->text(), "0");
    EXPECT_EQ(uses->air_strike_button->normal_color, engine::Color::white());
    // Only "not white" is required, so the exact grey can change without breaking the test.
    EXPECT_NE(uses->medic_pack_button->normal_color, engine::Color::white());
}

TEST_F(Consumables, AnAirStrikeTakesOneCountsItsUseAndEveryEnemyIsStruck) {
    counts(2, 3);
    engine::GameObject& enemy = world().create_object("enemy");
    enemy.set_tag("Enemy");
    auto& struck = enemy.add_component<StruckEnemy>();
    uses->use_air_strike();
    EXPECT_EQ(prefs().get_int(pref::air_strike_count), 1);
    EXPECT_EQ(prefs().get_int(pref::air_strikes_used), 1);
    EXPECT_EQ(uses->air_strike_count_text->text(), "1");
    EXPECT_NE(world().find("jet"), nullptr);
    world().run_seconds(1.7f);
    // Exactly one strike after 1.7 seconds: an aircraft that struck again on every frame would
    // fail here as surely as one that missed.
    EXPECT_EQ(struck.strikes, 1);
}

TEST_F(Consumables, NothingIsTakenAtNoneOrOutsidePlay) {
    struct Case {
        const char* when;
        int strikes;
        float time_scale;
        bool ended;
    };
    // Each row breaks one condition and leaves the others good, so a refusal can be put down to
    // that condition alone. "frozen", for instance, has 2 of each item and an unfinished level,
    // but a time scale of 0.
    for (const Case& c : {Case{"none left", 0, 1, false}, Case{"frozen", 2, 0, false},
                          Case{"after the end", 2, 1, true}}) {
        SCOPED_TRACE(c.when);
        counts(c.strikes, c.strikes);
        // At 5 of 20 the fighter does need a medic, so full health cannot be what stops the pack.
        health->CurrentHp = 5;
        world().time().set_time_scale(c.time_scale);
        kravok::GameManager::is_game_ended = c.ended;
        uses->use_air_strike();
        uses->use_medic_pack();
        EXPECT_EQ(prefs().get_int(pref::air_strike_count), c.strikes);
        EXPECT_EQ(prefs().get_int(pref::medic_pack_count), c.strikes);
        EXPECT_EQ(world().find("jet"), nullptr);
        EXPECT_EQ(health->CurrentHp, 5);
        // The rows share one world, and is_game_ended is a static that outlives even that, so both
        // are put back before the next row or test.
        world().time().set_time_scale(1);
        kravok::GameManager::is_game_ended = false;
    }
}

TEST_F(Consumables, AMedicPackHealsInFullAndIsNotWastedAtFullHealth) {
    counts(0, 2);
    uses->use_medic_pack();  // already full
    EXPECT_EQ(prefs().get_int(pref::medic_pack_count), 2);
    // 20 - 14 leaves 6; the pack then brings health back to 20 and the stock goes from 2 to 1.
    health->SubstractHealth(14);
    uses->use_medic_pack();
    EXPECT_EQ(health->CurrentHp, 20);
    EXPECT_EQ(prefs().get_int(pref::medic_pack_count), 1);
    EXPECT_EQ(prefs().get_int(pref::medic_packs_used), 1);
    EXPECT_NE(world().find("spark"), nullptr);
    // One pack is still in stock here, so the count staying at 1 shows that the refusal comes from
    // the fighter's state and not from an empty store.
    health->SubstractHealth(20);  // down: too late for a medic
    uses->use_medic_pack();
    EXPECT_EQ(prefs().get_int(pref::medic_pack_count), 1);
}

}  // namespace
