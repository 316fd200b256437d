/*
 * Draws health as a foreground that shrinks toward its left end, and ties such a bar to one unit.
 * The follower listens to the health event shared by the units, picks out its own unit's changes
 * and passes them to the controller as 0 to 100.
 */
#include "level/health_bar_controller.h"

#include <algorithm>
#include <cmath>

#include "combat/units/health_system.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"

namespace kravok {

void health_bar_controller::register_messages(engine::MessageTable& t) {
    t.on("change_health", &health_bar_controller::change_health);
}

void health_bar_controller::awake() {
    fg_image_bar = get_component<engine::Renderer>();
}

void health_bar_controller::change_health(int health_value) {
    engine::GameObject* fg = fg_object.get();
    if (!fg) return;
    const float f = std::clamp(static_cast<float>(health_value) / 100.0f, 0.0f, 1.0f);
    fg->transform().set_local_scale({f, 1, 1});
    // Scaling shrinks the foreground about its middle, so it is moved left by half the lost width.
    // At health 40, f is 0.4 and x is -0.9; the 1.2 wide bar still begins at -1.5.
    fg->transform().set_local_position({-kForegroundWidth / 2 * (1 - f), 0, 0});
}

void health_bar_follower::on_enable() {
    HealthSystem::onHealthChange.subscribe(
        this, [this](float percentage, engine::Ref<engine::GameObject> unit) {
            if (unit.get() != &game_object()) return;
            health_bar_controller* b = bar.get();
            if (!b) return;
            b->change_health(static_cast<int>(std::lround(percentage * 100)));
            if (percentage <= 0) b->game_object().set_active(false);
        });
}

// The subscribed function holds this object's pointer, so it must not stay subscribed after the
// follower is disabled.
void health_bar_follower::on_disable() {
    HealthSystem::onHealthChange.unsubscribe(this);
}

void health_bar_follower::late_update() {
    health_bar_controller* b = bar.get();
    engine::Camera* camera = engine::Camera::main(world());
    if (!b || !camera) return;
    // Face the viewer, whichever way the unit turns.
    b->transform().set_rotation(camera->transform().rotation());
}

}  // namespace kravok
