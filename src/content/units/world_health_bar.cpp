#include "content/units/world_health_bar.h"

#include "level/health_bar_controller.h"
#include "platform/core/engine.h"
#include "platform/render/renderers.h"

namespace content {

namespace {

// The bar is drawn 3 units wide (the controller's foreground width) and
// scaled down to sit over a head.
constexpr float kBarScale = 0.22f;
constexpr engine::Vec3 kBarSize{kravok::health_bar_controller::kForegroundWidth, 0.28f, 0.04f};

}  // namespace

void add_world_health_bar(engine::World& world, engine::GameObject& unit, float height) {
    engine::GameObject& bar = world.create_object("HealthBar", &unit.transform());
    bar.transform().set_local_position({0, height, 0});
    bar.transform().set_local_scale(engine::Vec3::one() * kBarScale);
    auto& back = bar.add_component<engine::BoxRenderer>();
    back.size = kBarSize + engine::Vec3{0.2f, 0.16f, 0};
    back.color = engine::Color(0.08f, 0.08f, 0.1f, 0.85f);

    engine::GameObject& fill = world.create_object("Fill", &bar.transform());
    auto& fill_look = fill.add_component<engine::BoxRenderer>();
    // A little nearer the viewer than the back, whichever way the bar faces.
    fill_look.center = {0, 0, 0};
    fill_look.size = kBarSize + engine::Vec3{0, 0, 0.04f};
    fill_look.color = engine::Color::hex(0xe53935);

    auto& controller = bar.add_component<kravok::health_bar_controller>();
    controller.fg_object = &fill;
    unit.add_component<kravok::health_bar_follower>().bar = &controller;
}

}  // namespace content
