// Enemies that crowd the fighter keep a body's width apart: two never
// stand in one place, however they arrive.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/enemies/enemy_ai.h"
#include "combat/enemy_scene.h"
#include "platform/physics/colliders.h"

namespace {

// Height is left out, so the result is the gap along the ground.
float apart(const kravok::EnemyAI& a, const kravok::EnemyAI& b) {
    engine::Vec3 d = a.transform().position() - b.transform().position();
    d.y = 0;
    return d.length();
}

TEST(EnemySeparation, TwoEnemiesComingFromOnePlaceStayABodyApart) {
    struct Case {
        const char* what;
        engine::Vec3 first, second;
    } cases[] = {
        {"started in one spot", {4, 0, 0}, {4.02f, 0, 0.01f}},
        {"one behind the other", {4, 0, 0}, {5, 0, 0}},
        {"from both sides", {3, 0, 0.5f}, {-3, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps earlier enemies out of the crowd.
        enemy_scene::EnemyScene scene;
        kravok::EnemyAI& a = scene.add_enemy(c.first);
        kravok::EnemyAI& b = scene.add_enemy(c.second);
        for (kravok::EnemyAI* e : {&a, &b}) e->attackInterval = 100;  // they crowd, not fight
        scene.run_frames(2);
        // Twice the capsule radius is one body's width, the least distance at which two capsules
        // do not overlap.
        const float body = 2 * a.get_component<engine::CapsuleCollider>()->radius();
        float closest = 1e9f;
        for (int i = 0; i < 5 * 60; ++i) {
            scene.run_frames(1);
            // The first 61 frames are not measured, since the first pair starts only about 0.02
            // apart and needs time to separate. After that the smallest gap counts, so even one
            // frame of crowding fails the case.
            if (i > 60) closest = std::min(closest, apart(a, b));
        }
        EXPECT_GE(closest, body * 1.1f) << c.what << ": a gap between them, not touching";
    }
}

}  // namespace
