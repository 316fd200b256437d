// The combo counter: the fighter's run of landed blows, shown from the
// third, ended by a pause between blows, a blocked blow or a blow he takes.
#include "combat/hud/combo_counter.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"
#include "support/test_world.h"

namespace {

using kravok::HitOutcome;
using kravok::HitReport;

// Feeds a ComboCounter with made-up hit reports and reads back its count and its label. A report
// names the struck object first and the striker second, and his_blow and blow_on_him differ in
// that order. The handler list in HitReport is static and outlives a world, so the scene empties
// it before adding the counter and again when it ends. Both helpers also let time pass, which
// spaces the blows and moves the label's fade along.
struct ComboScene {
    testing_support::TestWorld world;
    engine::GameObject* fighter = &world.create_object("fighter");
    engine::GameObject* enemy = &world.create_object("enemy");
    kravok::ComboCounter* counter = nullptr;
    engine::Text* label = nullptr;

    ComboScene() {
        HitReport::onHit.clear();
        fighter->set_tag("Player");
        enemy->set_tag("Enemy");
        auto& canvas = engine::create_canvas(world);
        label = &engine::create_label(world, canvas.transform(), "", {0.5f, 0.5f}, {}, {300, 80});
        counter = &canvas.game_object().add_component<kravok::ComboCounter>();
        counter->labels = {label};
        world.run_frames(1);
    }
    ~ComboScene() { HitReport::onHit.clear(); }

    void his_blow(HitOutcome outcome = HitOutcome::Landed) {
        HitReport::Announce({enemy, fighter, {}, outcome, false});
        world.run_seconds(0.3f);
    }
    void blow_on_him() {
        HitReport::Announce({fighter, enemy, {}, HitOutcome::Landed, false});
        world.run_frames(1);
    }
    bool showing() const { return label->drawn_color().a > 0.5f; }
};

TEST(ComboCounter, ShowsTheRunFromTheThirdBlowAndFadesAfterIt) {
    ComboScene s;
    s.his_blow();
    s.his_blow();
    EXPECT_EQ(s.counter->count(), 2);
    EXPECT_FALSE(s.showing()) << "two blows are no combo yet";
    s.his_blow();
    EXPECT_TRUE(s.showing());
    EXPECT_EQ(s.label->text(), "3 HITS");
    s.his_blow();
    EXPECT_EQ(s.label->text(), "4 HITS");

    // his_blow has already let 0.3 s go by, so the count is read 1.6 s after the last blow, and
    // the label then gets 0.6 s more to fade.
    s.world.run_seconds(1.3f);  // longer than the chain window
    EXPECT_EQ(s.counter->count(), 0);
    s.world.run_seconds(0.6f);
    EXPECT_FALSE(s.showing()) << "faded once the run is over";
    s.his_blow();
    EXPECT_EQ(s.counter->count(), 1) << "a new run";
}

TEST(ComboCounter, ABlockedBlowOrOneHeTakesEndsTheRun) {
    struct Case {
        const char* what;
        void (*end)(ComboScene&);
    } cases[] = {
        {"blocked", [](ComboScene& s) { s.his_blow(HitOutcome::Blocked); }},
        {"struck", [](ComboScene& s) { s.blow_on_him(); }},
    };
    for (const Case& c : cases) {
        ComboScene s;
        for (int i = 0; i < 3; ++i) s.his_blow();
        ASSERT_EQ(s.counter->count(), 3);
        // The 0.3 s inside his_blow is too short to end a run, as the three blows before it show,
        // so the zero comes from the block and not from a pause.
        c.end(s);
        EXPECT_EQ(s.counter->count(), 0) << c.what;
        s.his_blow();
        EXPECT_EQ(s.counter->count(), 1) << c.what;
    }
}

TEST(ComboCounter, BlowsBetweenEnemiesDoNotCount) {
    ComboScene s;
    engine::GameObject& other = s.world.create_object("other");
    other.set_tag("Enemy");
    for (int i = 0; i < 4; ++i) {
        // The fighter is the struck one here and guards, so no report has him as the striker and
        // the count stays where it began.
        HitReport::Announce({s.fighter, &other, {}, HitOutcome::Blocked, false});
        s.world.run_frames(5);
    }
    EXPECT_EQ(s.counter->count(), 0);
}

}  // namespace
