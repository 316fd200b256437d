// Sampling tracks, finding targets and the events a playhead passes.
#include "platform/anim/clip.h"

#include <gtest/gtest.h>

#include "platform/anim/playhead.h"
#include "support/test_world.h"

namespace {

// Four keys make a rising, a flat and a falling stretch: 0 to 10, 10 to 10 and 10 to 0, one second
// each. The caller picks just the way of blending between them.
engine::Track scalar_track(engine::Interpolation mode) {
    engine::Track t;
    t.property = engine::TrackProperty::Custom;
    t.custom_property = "alpha";
    t.components = 1;
    t.interpolation = mode;
    t.keys = {{0.0f, {{0}}}, {1.0f, {{10}}}, {2.0f, {{10}}}, {3.0f, {{0}}}};
    return t;
}

TEST(Track, SamplesEachInterpolationAndHoldsBeyondTheEnds) {
    using engine::Interpolation;
    struct Case {
        Interpolation mode;
        // Smooth follows t * t * (3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625, times 10 gives
        // 1.5625, while at 0.5 it meets the straight line at 5. Step keeps the earlier key up to
        // 0.99 and takes the new one at exactly 1.0. Times -1 and 9 give the first and last key,
        // not an extension of the slope.
        float time, value;
    } cases[] = {
        {Interpolation::Linear, -1, 0},          {Interpolation::Linear, 0.25f, 2.5f},
        {Interpolation::Linear, 1.5f, 10},       {Interpolation::Linear, 2.5f, 5},
        {Interpolation::Linear, 9, 0},           {Interpolation::Smooth, 0.5f, 5},
        {Interpolation::Smooth, 0.25f, 1.5625f}, {Interpolation::Step, 0.99f, 0},
        {Interpolation::Step, 1.0f, 10},         {Interpolation::Step, 2.9f, 10},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(scalar_track(c.mode).sample(c.time).v[0], c.value, 1e-4f)
            << static_cast<int>(c.mode) << " at " << c.time;
    }
}

TEST(Track, RotationsBlendAlongTheShortArc) {
    // The track's property and interpolation are left at their defaults, so the test also depends
    // on those meaning a plain blend of rotations.
    engine::Track t;
    t.keys = {{0, engine::AnimValue::of(engine::Quat::euler(0, 0, 0))},
              {1, engine::AnimValue::of(engine::Quat::euler(0, 90, 0))}};
    engine::Quat mid = t.sample(0.5f).quat();
    EXPECT_NEAR(engine::angle_degrees(mid, engine::Quat::euler(0, 45, 0)), 0, 0.01f);
}

// Keys close together blend by a normalised lerp, far ones by a slerp: the
// pose stays within a tenth of a degree of the slerp either way, also on
// the far side of the quaternion sphere and on both sides of the switch.
TEST(Track, RotationBlendsKeepToTheSlerpNearAndFar) {
    // A start away from the identity, so that an error in handling the first rotation is not
    // hidden by zeros.
    const engine::Quat from = engine::Quat::euler(10, -20, 5);
    const float apart[] = {1, 20, 35, 36.5f, 38, 90, 170};
    for (float degrees : apart) {
        // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the two turns
        // together come close to the wanted angle while it is small: 36.5 gives about 36.4
        // degrees. Large ones fall short, 170 giving about 153.
        const engine::Quat to = from * engine::Quat::euler(degrees * 0.6f, degrees * 0.8f, 0);
        // Negating all four components leaves the rotation the same but flips the sign of the dot
        // product, so the blend has to notice this and still go the short way.
        for (const engine::Quat& b : {to, engine::Quat{-to.x, -to.y, -to.z, -to.w}}) {
            for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
                const engine::Quat blended = engine::blend_rotations(from, b, t);
                // The dot product with itself is the squared length. A lerp without the
                // normalising step would fail here, since the straight line between two unit
                // quaternions runs inside the sphere.
                EXPECT_NEAR(engine::dot(blended, blended), 1, 1e-5f);
                EXPECT_NEAR(engine::angle_degrees(blended, engine::slerp(from, b, t)), 0, 0.1f)
                    << degrees << " degrees apart, t " << t;
            }
        }
    }
}

// The chain is model, hips, spine, head. A bare name is found at any depth, while a name with a
// slash is walked step by step from the root, whose own name is not part of the path.
TEST(Clip, FindsTargetsByNameDeepOrByPath) {
    testing_support::TestWorld world;
    auto& root = world.create_object("model");
    auto& hips = world.create_object("hips", &root.transform());
    auto& spine = world.create_object("spine", &hips.transform());
    auto& head = world.create_object("head", &spine.transform());
    EXPECT_EQ(engine::find_animation_target(root.transform(), ""), &root.transform());
    EXPECT_EQ(engine::find_animation_target(root.transform(), "head"), &head.transform());
    EXPECT_EQ(engine::find_animation_target(root.transform(), "hips/spine"), &spine.transform());
    EXPECT_EQ(engine::find_animation_target(root.transform(), "spine/head"),
              nullptr);  // paths start at the root
    EXPECT_EQ(engine::find_animation_target(root.transform(), "tail"), nullptr);
}

// Events at both ends and two between them, already in time order. The times are exact in binary,
// so the cast to int cuts nothing off and the names are e0, e25, e50 and e100.
engine::AnimationClip clip_with_events() {
    engine::AnimationClip c;
    c.name = "c";
    c.length = 1;
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f})
        c.events.push_back({t, "e" + std::to_string(static_cast<int>(t * 100)), {}});
    return c;
}

std::string passed(const engine::AnimationClip& clip, float from, float to, bool reaches_end) {
    std::string out;
    engine::EventSpan s = engine::passed_events(clip, from, to, reaches_end);
    // Compared with != because the step is -1 when time runs backwards. A span that goes down to
    // event 0 then ends at -1, which is also why the index stays signed until it is used.
    for (int i = s.first; i != s.end; i += s.step)
        out += clip.events[static_cast<std::size_t>(i)].function + " ";
    return out;
}

// Leaving out the far side makes moves that meet at an event send it once: 0 to 0.25 gives e0, and
// the next move from 0.25 gives e25. At the end of a clip no next move would pick the event up, so
// reaches_end takes it in. A move of no length gives nothing even then, or a clip held at its end
// would repeat e100.
TEST(Clip, PassedEventsTakeTheStartAndLeaveTheFarSideUnlessItIsTheEnd) {
    engine::AnimationClip c = clip_with_events();
    struct Case {
        float from, to;
        bool end;
        const char* events;
    } cases[] = {
        {0, 0.25f, false, "e0 "},         {0.25f, 0.5f, false, "e25 "},
        {0, 1, true, "e0 e25 e50 e100 "}, {0.5f, 1, false, "e50 "},
        {0.3f, 0.3f, true, ""},           {1, 1, true, ""},
        {1, 0.25f, false, "e100 e50 "},   {0.5f, 0, true, "e50 e25 e0 "},
        {0.26f, 0.24f, false, "e25 "},    {0.24f, 0.26f, false, "e25 "},
        {0.1f, 0.2f, false, ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(passed(c, k.from, k.to, k.end), k.events) << k.from << " -> " << k.to;
}

std::string moved(engine::Playhead& p, const engine::AnimationClip& clip, bool loop, float amount) {
    std::string out;
    p.move(clip, loop, amount, [&](const engine::ClipEvent& e) {
        out += e.function + " ";
        // Returning true tells the playhead to carry on; the test for losing control returns false
        // instead.
        return true;
    });
    return out;
}

// When a loop wraps, the end and the start both count: from 0.3 by 1.0 it passes e50 and e100,
// then e0 and e25. From 0.9 by 2.2 it reaches 3.1, so it wraps three times and stops at 0.1.
// Backwards from 0.1 by 0.2 it meets e0 first, then e100, and lands on 0.9. Without looping the
// time is held at 0 or 1, and a further move from there sends nothing.
TEST(Playhead, WrapsOrHoldsAndMeetsEveryEventOncePerPass) {
    engine::AnimationClip c = clip_with_events();
    struct Case {
        bool loop;
        float start, amount, end_time;
        const char* events;
    } cases[] = {
        {false, 0, 0.3f, 0.3f, "e0 e25 "},
        {false, 0.3f, 5, 1, "e50 e100 "},
        {false, 1, 5, 1, ""},
        {true, 0.3f, 1.0f, 0.3f, "e50 e100 e0 e25 "},
        {true, 0.9f, 2.2f, 0.1f, "e100 e0 e25 e50 e100 e0 e25 e50 e100 e0 "},
        {true, 0.3f, -0.2f, 0.1f, "e25 "},
        {true, 0.1f, -0.2f, 0.9f, "e0 e100 "},
        {false, 0.1f, -0.5f, 0, "e0 "},
    };
    for (const Case& k : cases) {
        engine::Playhead p;
        p.time = k.start;
        EXPECT_EQ(moved(p, c, k.loop, k.amount), k.events) << k.start << " + " << k.amount;
        // Wrapping adds and subtracts floats, so the time is compared with a small tolerance.
        EXPECT_NEAR(p.time, k.end_time, 1e-4f) << k.start << " + " << k.amount;
    }
}

TEST(Playhead, GivesUpCountingPassesOfATinyClip) {
    engine::AnimationClip c;
    c.length = 0.001f;
    c.events.push_back({0, "tick", {}});
    engine::Playhead p;
    int ticks = 0;
    // Ten seconds of a 0.001 s clip would be about 10000 passes. The one event at 0 makes the
    // number of ticks equal the number of passes walked, which has to stop at the limit.
    p.move(c, true, 10, [&](const engine::ClipEvent&) { return ++ticks, true; });
    EXPECT_EQ(ticks, engine::Playhead::kMaxPassesPerMove);
    // Giving up on the count must still leave the playhead inside the clip, or the next sample
    // would start from a time that is out of range.
    EXPECT_GE(p.time, 0);
    EXPECT_LE(p.time, c.length);
}

TEST(Playhead, StopsWhenTheOwnerLosesControl) {
    engine::AnimationClip c = clip_with_events();
    engine::Playhead p;
    int seen = 0;
    // The callback returns true for e0 and false for e25, which must end the move at once,
    // although three seconds would pass twelve events or more. The false result of move tells the
    // caller that it was cut short.
    EXPECT_FALSE(p.move(c, true, 3, [&](const engine::ClipEvent&) { return ++seen < 2; }));
    EXPECT_EQ(seen, 2);
}

}  // namespace
