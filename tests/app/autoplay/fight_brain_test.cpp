// The bot's fighting decisions on views of a fight made up in the test.

#include "app/autoplay/fight_brain.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using app::FightBrain;
using app::FightMove;
using app::FightView;
using app::SeenUnit;
using engine::Key;
using kravok::DIRECTION;
using kravok::UNITSTATE;

SeenUnit unit(float x, float z, DIRECTION facing = DIRECTION::Left,
              UNITSTATE state = UNITSTATE::IDLE, int hp = 20) {
    return {{x, 0, z}, state, facing, hp, 20};
}

FightView fight(SeenUnit me, std::vector<SeenUnit> enemies) {
    FightView view;
    view.fighter = me;
    view.enemies = std::move(enemies);
    return view;
}

// Thinks for `frames` frames on the same view; true when any frame struck.
bool strikes_within(FightBrain& brain, const FightView& view, int frames) {
    for (int i = 0; i < frames; ++i) {
        const FightMove m = brain.think(view);
        if (m.punch || m.kick) return true;
    }
    return false;
}

TEST(FightBrain, WalksTheArrowsThatLeadBesideTheNearestEnemy) {
    struct Case {
        const char* name;
        SeenUnit enemy;
        std::set<Key> arrows;
    };
    // The arrows steer against the world's axes: left walks towards +x.
    const Case cases[] = {
        {"far along +x", unit(5, 0), {Key::Left}},
        {"far along -x", unit(-5, 0), {Key::Right}},
        {"deeper and ahead", unit(4, 3), {Key::Left, Key::Down}},
        {"same x, nearer the camera", unit(0.8f, -2), {Key::Up}},
        // Deep enough: no slant into the street's edge beside it.
        {"ahead, a little deeper", unit(4, 0.4f), {Key::Left}},
    };
    for (const Case& c : cases) {
        FightBrain brain;
        EXPECT_EQ(brain.think(fight(unit(0, 0), {c.enemy})).hold, c.arrows) << c.name;
    }
}

TEST(FightBrain, StrikesOnlyAtAKicksLengthAndFacingTheEnemy) {
    FightBrain facing;
    EXPECT_TRUE(strikes_within(facing, fight(unit(0, 0, DIRECTION::Left), {unit(1.3f, 0)}), 10));
    // Deeper than the fighter can walk (at the street's far edge), but in
    // a blow's reach: struck from where it stands.
    FightBrain at_the_edge;
    EXPECT_TRUE(
        strikes_within(at_the_edge, fight(unit(0, 0, DIRECTION::Left), {unit(1.3f, 0.7f)}), 10));

    FightBrain turned_away;
    const FightMove turn = turned_away.think(fight(unit(0, 0, DIRECTION::Right), {unit(1.3f, 0)}));
    EXPECT_EQ(turn.hold, std::set<Key>{Key::Left});  // turns towards it first
    EXPECT_FALSE(turn.punch || turn.kick);

    // Too close for a kick: a step back (towards -x) first.
    FightBrain crowded;
    const FightMove back = crowded.think(fight(unit(0, 0, DIRECTION::Left), {unit(0.6f, 0)}));
    EXPECT_EQ(back.hold, std::set<Key>{Key::Right});
    EXPECT_FALSE(back.punch || back.kick);
}

TEST(FightBrain, KicksBareHandedAndSwingsAWeaponInHand) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed ? "armed" : "bare-handed");
        FightBrain brain;
        FightView view = fight(unit(0, 0, DIRECTION::Left), {unit(1.3f, 0)});
        view.armed = armed;
        std::string blows;
        for (int i = 0; i < 40 && blows.size() < 3; ++i) {
            const FightMove m = brain.think(view);
            if (m.punch) blows += 'p';
            if (m.kick) blows += 'k';
        }
        EXPECT_EQ(blows, armed ? "ppp" : "kkk");
    }
}

// An enemy at `x` swinging a blow that began `seconds` ago.
SeenUnit striking(float x, float z, DIRECTION facing, float seconds) {
    SeenUnit u = unit(x, z, facing, UNITSTATE::ATTACK);
    u.blow_seconds = seconds;
    return u;
}

TEST(FightBrain, BlocksAWindUpFromTheFrontAndStrikesBackWhileItRecovers) {
    struct Case {
        const char* name;
        SeenUnit me;
        SeenUnit enemy;
        bool blocks;
    };
    // An enemy at +x faces the fighter when it faces -x (Right).
    const SeenUnit me = unit(0, 0, DIRECTION::Left);
    const Case cases[] = {
        {"a blow just begun", me, striking(1.3f, 0, DIRECTION::Right, 0.0f), true},
        {"a heavy's late blow", me, striking(1.3f, 0.6f, DIRECTION::Right, 0.45f), true},
        {"its recovery: strike back", me, striking(1.3f, 0, DIRECTION::Right, 0.6f), false},
        {"it faces away", me, striking(1.3f, 0, DIRECTION::Left, 0.1f), false},

        {"it is out of reach", me, striking(3.0f, 0, DIRECTION::Right, 0.1f), false},
        {"the fighter is mid-kick", unit(0, 0, DIRECTION::Left, UNITSTATE::KICK),
         striking(1.3f, 0, DIRECTION::Right, 0.1f), false},
    };
    for (const Case& c : cases) {
        FightBrain brain;
        EXPECT_EQ(brain.think(fight(c.me, {c.enemy})).hold.count(Key::C) == 1, c.blocks) << c.name;
    }
    // From behind a block stops nothing: the fighter turns to it first.
    FightBrain turning;
    EXPECT_EQ(
        turning
            .think(fight(unit(0, 0, DIRECTION::Right), {striking(1.3f, 0, DIRECTION::Right, 0.1f)}))
            .hold,
        std::set<Key>{Key::Left});

    // Two enemies taking turns, each blow straight after the last: each new
    // wind-up would raise the block again, and the fight would never end.
    FightBrain pressed_hard;
    int longest_unblocked = 0;
    int unblocked = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // Each swings 0.9 s out of every 64 frames, the two half a cycle
        // apart: between their wind-ups come two frames with none, too
        // short to strike back in.
        const auto swing = [frame](int offset) {
            const float z = offset ? 0.6f : 0.0f;
            const int at = (frame + offset) % 64;
            return at < 54 ? striking(1.3f, z, DIRECTION::Right, static_cast<float>(at) / 60)
                           : unit(1.3f, z, DIRECTION::Right);
        };
        const FightMove m = pressed_hard.think(fight(me, {swing(0), swing(32)}));
        unblocked = m.hold.count(Key::C) ? 0 : unblocked + 1;
        longest_unblocked = std::max(longest_unblocked, unblocked);
    }
    EXPECT_GE(longest_unblocked, 20) << "never let the block down long enough to strike back";
}

TEST(FightBrain, FetchesAWeaponWhenFreeAndAHealthPackWhenHurt) {
    FightBrain brain;
    FightView view = fight(unit(0, 0), {unit(9, 0)});
    view.items.push_back({{2, 0, 0}, false});
    EXPECT_EQ(brain.think(view).hold, std::set<Key>{Key::Left});  // towards the weapon at +x

    view.armed = true;  // hands full: the weapon is left where it lies, the enemy sought
    view.items = {{{-2, 0, 0}, false}};
    EXPECT_EQ(brain.think(view).hold, std::set<Key>{Key::Left});

    FightView hurt = fight(unit(0, 0, DIRECTION::Left, UNITSTATE::IDLE, 5), {unit(9, 0)});
    hurt.items.push_back({{-3, 0, 0}, true});
    EXPECT_EQ(brain.think(hurt).hold, std::set<Key>{Key::Right});  // the pack at -x first
}

TEST(FightBrain, WalksOnWhenNobodyIsLeftAndTurnsBackAtTheStagesEnd) {
    FightBrain brain;
    EXPECT_EQ(brain.think(fight(unit(0, 0), {})).hold, std::set<Key>{Key::Right});
    EXPECT_TRUE(brain.think(FightView{}).hold.empty());  // no fighter: hands off
    // Back to the middle of the street on the way.
    EXPECT_EQ(brain.think(fight(unit(0, 1.5f), {})).hold, (std::set<Key>{Key::Right, Key::Up}));

    // Held against the end wall: the same spot frame after frame. The bot
    // first steps round it in depth (a crate would be passed so), then
    // turns back.
    std::set<Key> seen;
    int frames = 0;
    for (; frames < 1000; ++frames) {
        const std::set<Key> hold = brain.think(fight(unit(-40, 0), {})).hold;
        seen.insert(hold.begin(), hold.end());
        if (hold == std::set<Key>{Key::Left}) break;
    }
    EXPECT_LT(frames, 1000) << "never turned back";
    EXPECT_TRUE(seen.count(Key::Up) || seen.count(Key::Down)) << "turned back without going round";
}

TEST(FightBrain, StepsRoundWhatBlocksItsWay) {
    FightBrain brain;
    // The enemy is behind a crate: walking up gets nowhere.
    const FightView blocked = fight(unit(0, 0), {unit(0.8f, -3)});
    FightMove m;
    int frames = 0;
    for (; frames < 120; ++frames) {
        m = brain.think(blocked);
        if (!m.hold.count(Key::Up)) break;
    }
    ASSERT_LT(frames, 120) << "never stopped walking into the obstacle";
    EXPECT_EQ(m.hold.size(), 1u);
    EXPECT_FALSE(m.punch || m.kick);  // a blow would root it to the spot
}

TEST(FightBrain, CallsAnAirStrikeOnACrowdAndAMedicPackWhenBadlyHurt) {
    struct Case {
        const char* what;
        int hp;
        int enemies_close;
        int strikes, packs;
        bool strike, medic;
    };
    const Case cases[] = {
        {"one enemy, healthy", 20, 1, 2, 2, false, false},
        {"a crowd", 20, 3, 2, 2, true, false},
        {"a crowd, no strikes left", 20, 3, 0, 2, false, false},
        {"badly hurt", 5, 1, 2, 2, false, true},
        {"badly hurt, no packs", 5, 1, 2, 0, false, false},
        {"hurt, not badly", 12, 1, 2, 2, false, false},
    };
    for (const Case& c : cases) {
        FightBrain brain;
        std::vector<SeenUnit> enemies;
        for (int i = 0; i < c.enemies_close; ++i) enemies.push_back(unit(1.0f + i, 0));
        FightView view = fight(unit(0, 0, DIRECTION::Left, UNITSTATE::IDLE, c.hp), enemies);
        view.air_strikes = c.strikes;
        view.medic_packs = c.packs;
        const FightMove m = brain.think(view);
        EXPECT_EQ(m.air_strike, c.strike) << c.what;
        EXPECT_EQ(m.medic_pack, c.medic) << c.what;
        // One item, then a second for the game to answer before the next.
        if (c.strike || c.medic) {
            const FightMove next = brain.think(view);
            EXPECT_FALSE(next.air_strike || next.medic_pack) << c.what;
        }
    }
}

}  // namespace
