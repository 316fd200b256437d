// The world health bar: the foreground's width and place by health, and
// the bar following its own unit's health.
#include "level/health_bar_controller.h"

#include "combat/units/health_system.h"
#include "level_fixture.h"

namespace {

TEST(HealthBarController, ShrinksTowardItsLeftEndHealthClampedToNoneAndFull) {
    level_test::LevelWorld w;
    engine::GameObject& bar = w.world().create_object("bar");
    engine::GameObject& fill = w.world().create_object("fill", &bar.transform());
    auto& controller = bar.add_component<kravok::health_bar_controller>();
    controller.fg_object = &fill;
    struct Case {
        int health;
        float scale;
        float x;
    };
    // The same bar goes through all the rows, so the full ones after 50 and -10 also show that it
    // grows back and returns to x 0.
    for (const Case& c : {Case{50, 0.5f, -0.75f}, Case{150, 1, 0}, Case{-10, 0, -1.5f},
                          Case{100, 1, 0}, Case{25, 0.25f, -1.125f}}) {
        SCOPED_TRACE(c.health);
        bar.send_message("change_health", c.health);
        EXPECT_FLOAT_EQ(fill.transform().local_scale().x, c.scale);
        EXPECT_FLOAT_EQ(fill.transform().local_scale().y, 1);
        EXPECT_FLOAT_EQ(fill.transform().local_position().x, c.x);
    }
}

TEST(HealthBarFollower, FollowsItsOwnUnitOnlyAndGoesWhenItIsDown) {
    level_test::LevelWorld w;
    // Builds a unit with its bar as first child and the fill as the bar's first child. The lookups
    // below rely on that order, because the bars of both units have the same name.
    auto make = [&w](const char* name) -> kravok::HealthSystem& {
        engine::GameObject& unit = w.world().create_object(name);
        auto& health = unit.add_component<kravok::HealthSystem>();
        health.MaxHp = health.CurrentHp = 20;
        engine::GameObject& bar = w.world().create_object("bar", &unit.transform());
        engine::GameObject& fill = w.world().create_object("fill", &bar.transform());
        auto& controller = bar.add_component<kravok::health_bar_controller>();
        controller.fg_object = &fill;
        unit.add_component<kravok::health_bar_follower>().bar = &controller;
        return health;
    };
    kravok::HealthSystem& a = make("a");
    kravok::HealthSystem& b = make("b");
    auto bar_of = [](kravok::HealthSystem& h) -> engine::Transform& {
        return *h.game_object().transform().children()[0];
    };
    auto fill_of = [&bar_of](kravok::HealthSystem& h) -> engine::Transform& {
        return *bar_of(h).children()[0];
    };
    // 15 of 20 left is 75 percent, hence the scale of 0.75. The later blow of 50 exceeds what
    // remains, so the unit is down and its bar is hidden while the other stays.
    a.SubstractHealth(5);
    EXPECT_FLOAT_EQ(fill_of(a).local_scale().x, 0.75f);
    EXPECT_FLOAT_EQ(fill_of(b).local_scale().x, 1);
    a.SubstractHealth(50);
    EXPECT_FALSE(bar_of(a).game_object().active_self());
    EXPECT_TRUE(bar_of(b).game_object().active_self());
}

}  // namespace
