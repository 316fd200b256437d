// What a blow feels like: how long the game stands still and how the struck
// unit flashes, per kind of blow; a pause or a slow motion is never undone
// by a hit-stop; and the units' own hit code announces what it takes.
#include "combat/camera/impact_feel.h"

#include <gtest/gtest.h>

#include "combat/camera/cam_shake.h"
#include "combat/camera/cam_slow_motion_delay.h"
#include "combat/enemy_scene.h"
#include "combat/fighter_scene.h"
#include "combat/units/unit_flash.h"
#include "platform/render/renderers.h"
#include "support/test_world.h"

namespace {

using kravok::HitOutcome;
using kravok::HitReport;
using kravok::ImpactFeel;

struct FeelScene {
    testing_support::TestWorld world;
    ImpactFeel* feel = nullptr;
    kravok::CamShake* shake = nullptr;
    engine::GameObject* victim = nullptr;
    engine::LimbRenderer* limb = nullptr;

    FeelScene() {
        HitReport::onHit.clear();
        engine::GameObject& cam = world.create_object("Main Camera");
        shake = &cam.add_component<kravok::CamShake>();
        feel = &cam.add_component<ImpactFeel>();
        feel->knockbackDust.clear();
        victim = &world.create_object("victim");
        limb =
            &world.create_object("arm", &victim->transform()).add_component<engine::LimbRenderer>();
        world.run_frames(1);
    }
    ~FeelScene() { HitReport::onHit.clear(); }

    void blow(HitOutcome outcome, bool heavy) {
        HitReport::Announce({victim, nullptr, {}, outcome, heavy});
    }
    // Real seconds (in frames of 1/60 s) the game stood still.
    float stopped_for() {
        int frames = 0;
        while (world.time().time_scale() == ImpactFeel::kStopTimeScale && frames < 600) {
            world.run_frames(1);
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }
};

struct KindCase {
    const char* name;
    HitOutcome outcome;
    bool heavy;
    float stop;           // seconds, from the tuning
    engine::Color flash;  // colour the unit is pushed towards
    float flash_strength;
    bool shakes_hard;
};

class BlowKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(BlowKinds, EachKindStopsTheGameAndFlashesTheUnitItsOwnWay) {
    const KindCase& c = GetParam();
    FeelScene s;
    s.blow(c.outcome, c.heavy);
    EXPECT_FLOAT_EQ(s.world.time().time_scale(), ImpactFeel::kStopTimeScale) << "stopped at once";
    EXPECT_EQ(s.limb->flash_color, c.flash);
    EXPECT_FLOAT_EQ(s.limb->flash, c.flash_strength);
    EXPECT_EQ(s.shake->running_sequence_count() > 0, c.shakes_hard);
    EXPECT_NEAR(s.stopped_for(), c.stop, 1.5f / 60);
    EXPECT_EQ(s.world.time().time_scale(), 1.0f) << "play speed again";
    s.world.run_seconds(0.3f);
    EXPECT_EQ(s.limb->flash, 0) << "the flash has faded";
}

const ImpactFeel kTuned;
INSTANTIATE_TEST_SUITE_P(
    Kinds, BlowKinds,
    ::testing::Values(KindCase{"landed", HitOutcome::Landed, false, kTuned.stopLanded,
                               kTuned.flashColor, kTuned.flashStrength, false},
                      KindCase{"heavy", HitOutcome::Landed, true, kTuned.stopHeavy,
                               kTuned.flashColor, kTuned.flashStrength, true},
                      KindCase{"blocked", HitOutcome::Blocked, false, kTuned.stopBlocked,
                               kTuned.blockFlashColor, kTuned.blockFlashStrength, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ImpactFeel, AStopIsLongerThanTheBlowsButNotTheirSum) {
    FeelScene s;
    s.blow(HitOutcome::Landed, false);
    s.world.run_frames(1);
    s.blow(HitOutcome::Landed, true);  // a heavy blow during the stop extends it
    EXPECT_NEAR(s.stopped_for(), s.feel->stopHeavy, 2.0f / 60);
}

TEST(ImpactFeel, PausesAndSlowMotionsAreLeftAlone) {
    FeelScene s;
    s.world.time().set_time_scale(0);  // paused: a blow stops nothing
    s.blow(HitOutcome::Landed, true);
    s.world.run_seconds(0.5f);
    EXPECT_EQ(s.world.time().time_scale(), 0);

    s.world.time().set_time_scale(0.2f);  // slow motion
    s.blow(HitOutcome::Landed, false);
    EXPECT_EQ(s.world.time().time_scale(), 0.2f);

    s.world.time().set_time_scale(1);
    s.blow(HitOutcome::Landed, true);
    s.world.time().set_time_scale(0);  // paused during the stop: it stays paused
    s.world.run_seconds(0.5f);
    EXPECT_EQ(s.world.time().time_scale(), 0);
}

// The units' own hit code: an enemy struck by the fighter's chain
// announces a landed blow at its body, the chain's last step as heavy,
// and a blow it blocks as blocked.
TEST(ImpactFeel, AnEnemyAnnouncesWhatItTakes) {
    enemy_scene::EnemyScene scene;
    std::vector<HitReport> heard;
    HitReport::onHit.subscribe(&heard, [&heard](const HitReport& r) { heard.push_back(r); });
    kravok::EnemyAI& ai = scene.add_enemy({1.0f, 0, 0});
    ai.sightDistance = 0;
    ai.defendChance = 0;
    scene.run_frames(3);

    kravok::DamageObject d = scene.blow(1);
    ai.Hit(d);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].outcome, HitOutcome::Landed);
    EXPECT_FALSE(heard[0].heavy);
    EXPECT_EQ(heard[0].victim.get(), &ai.game_object());
    EXPECT_EQ(heard[0].attacker.get(), scene.player);
    EXPECT_LT(std::fabs(heard[0].contact.x - ai.transform().position().x), 0.5f);

    scene.run_seconds(1.0f);
    kravok::DamageObject knock = scene.blow(1);
    knock.knockDown = true;
    ai.Hit(knock);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1].heavy) << "a knockdown is heavy";

    scene.run_seconds(4.0f);
    ai.defendChance = 100;
    kravok::DamageObject blocked = scene.blow(1);
    ai.Hit(blocked);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].outcome, HitOutcome::Blocked);
    HitReport::onHit.unsubscribe(&heard);
}

TEST(ImpactFeel, TheFightersLastChainStepIsHeavy) {
    fighter_scene::FighterScene s;
    kravok::DamageObject& finisher = *s.combat->PunchCombo.back();
    finisher.inflictor = s.fighter;
    EXPECT_TRUE(kravok::IsHeavyBlow(finisher, false));
    kravok::DamageObject& first = *s.combat->PunchCombo.front();
    first.inflictor = s.fighter;
    EXPECT_FALSE(kravok::IsHeavyBlow(first, false));
    EXPECT_TRUE(kravok::IsHeavyBlow(first, true)) << "a finishing blow is heavy";
}

}  // namespace
