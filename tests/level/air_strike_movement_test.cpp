// The air strike: it lines up behind the fighter, calls in, sets off 1.5 s
// later, strikes every enemy 0.1 s apart and is gone after 8 s.
#include "level/air_strike_movement.h"

#include "level_fixture.h"
#include "support/test_world.h"

namespace {

// Plays both the enemy and the radio, since it answers both messages. Objects share one log, so
// the order of entries across them can be checked.
struct Target : engine::Component {
    testing_support::CallLog* log = nullptr;
    static void register_messages(engine::MessageTable& t) {
        t.on("die_with_air_strike", &Target::die_with_air_strike);
        t.on("play_request_air_support", &Target::play_request_air_support);
    }
    // Writes name@time, so a test can read back who was struck and when.
    void die_with_air_strike() { log->add(name() + "@" + std::to_string(world().time().time())); }
    void play_request_air_support() { log->add("radio"); }
};

class AirStrike : public level_test::LevelTest {
  protected:
    // The tag decides the part an object plays: "Enemy" puts it among the strike's targets,
    // "interactive_sound" makes it hear the radio call.
    engine::GameObject& with_log(const std::string& name, const std::string& tag) {
        engine::GameObject& o = world().create_object(name);
        o.set_tag(tag);
        o.add_component<Target>().log = &log;
        return o;
    }
    engine::GameObject& aircraft() {
        engine::GameObject& plane = world().create_object("aircraft");
        plane.add_component<kravok::air_strike_movement>();
        return plane;
    }
    testing_support::CallLog log;
};

TEST_F(AirStrike, FliesOverTheFighterAndStrikesEveryEnemyInTurn) {
    engine::GameObject& fighter = world().create_object("fighter");
    fighter.set_tag("Player");
    fighter.transform().set_position({2, 0, 1});
    with_log("radio", "interactive_sound");
    with_log("enemy a", "Enemy");
    with_log("enemy b", "Enemy");
    engine::GameObject& plane = aircraft();
    auto& strike = *plane.get_component<kravok::air_strike_movement>();
    // No frame has run yet: the radio call and the line-up happen while the component is being
    // added, so the fighter, radio and enemies must exist before `aircraft()` is called.
    EXPECT_EQ(log.joined(), "radio");
    // The plane starts 50 units behind the fighter in z and heads for a point 150 ahead of it: 1 -
    // 50 = -49 and 1 + 150 = 151, with x taken from the fighter.
    EXPECT_EQ(plane.transform().position(), (engine::Vec3{2, 0, -49}));
    EXPECT_EQ(strike.final_pos, (engine::Vec3{2, 0, 151}));

    // At 1.45 s the plane still waits and only the radio call is logged. At 1.75 s it is moving
    // and both strikes, due at about 1.5 s and 1.6 s, are in.
    world().run_seconds(1.45f);
    EXPECT_EQ(plane.transform().position().z, -49);
    EXPECT_EQ(log.entries.size(), 1u);
    world().run_seconds(0.3f);
    EXPECT_GT(plane.transform().position().z, -49);
    ASSERT_EQ(log.entries.size(), 3u);
    const float first = std::stof(log.entries[1].substr(log.entries[1].find('@') + 1));
    const float second = std::stof(log.entries[2].substr(log.entries[2].find('@') + 1));
    EXPECT_NEAR(second - first, 0.1f, 0.02f);

    // This brings the total to 8.15 s, just past the 8 s lifetime.
    world().run_seconds(6.4f);
    EXPECT_EQ(world().find("aircraft"), nullptr);
}

TEST_F(AirStrike, AnEnemyGoneBeforeItsTurnIsSkippedAndOneComeAfterIsNotOnTheList) {
    world().create_object("fighter").set_tag("Player");
    with_log("enemy a", "Enemy");
    engine::GameObject& b = with_log("enemy b", "Enemy");
    aircraft();
    world().run_seconds(1.52f);  // the first strike has gone out, b's is 0.1 s off
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].substr(0, 7), "enemy a");
    world().destroy(&b);
    with_log("enemy c", "Enemy");
    // The run now reaches 2.02 s, well past the turns of b and of any third target. The log stays
    // at one entry, so b was skipped and c, made after the list was drawn up, was never on it.
    world().run_seconds(0.5f);
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST_F(AirStrike, WithNoEnemiesItOnlyFliesOver) {
    world().create_object("fighter").set_tag("Player");
    engine::GameObject& plane = aircraft();
    world().run_seconds(3);
    // With the fighter at the origin the plane starts at z -50, so passing 100 means it has flown
    // over and beyond.
    EXPECT_GT(plane.transform().position().z, 100);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(AirStrike, WithoutAFighterItWaitsOutItsTimeAndGoes) {
    with_log("enemy", "Enemy");
    engine::GameObject& plane = aircraft();
    world().run_seconds(7.9f);
    // Without a fighter there is nothing to line up on: the plane stays where it was made and even
    // the enemy present is not struck, but the 8 s lifetime still ends it.
    EXPECT_EQ(plane.transform().position(), engine::Vec3::zero());
    EXPECT_TRUE(log.entries.empty());
    world().run_seconds(0.2f);
    EXPECT_EQ(world().find("aircraft"), nullptr);
}

}  // namespace
