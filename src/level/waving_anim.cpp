#include "level/waving_anim.h"

#include "combat/camera/camera_follow.h"
#include "combat/fighter/player_combat.h"
#include "combat/fighter/player_movement.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/drawn_bounds.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kravok {

void waving_anim::register_messages(engine::MessageTable& t) {
    t.on("game_end", &waving_anim::game_end);
}

void waving_anim::game_end() {
    if (engine::GameObject* music = world().find_with_tag("ingamemusic"))
        music->send_message("stop_ingame_play_vic");
    if (auto* movement = get_component<PlayerMovement>()) movement->set_enabled(false);
    if (auto* combat = get_component<PlayerCombat>()) combat->set_enabled(false);
    if (auto* health = get_component<HealthSystem>()) health->set_enabled(false);
    if (auto* bridge = get_component_in_children<UnitAnimator>())
        bridge->SetAnimatorBool("win", true);
    win = true;
    face_camera_rig();
    // The stage's camera limits may hold the view off to one side of a
    // fighter who won by an end wall; the zoom wants it straight in front.
    if (auto* follow = world().find_object_of_type<CameraFollow>()) {
        follow->MinLeft = kUnlimited;
        follow->MaxRight = -kUnlimited;
    }
    if (auto* body = get_component<engine::Rigidbody>()) body->set_is_kinematic(true);
}

void waving_anim::face_camera_rig() {
    engine::GameObject* model = chil_obj.get();
    engine::GameObject* rig = world().find_with_tag("MC_gb");
    if (!model || !rig) return;
    // Level with the model: looking up at a rig above the fighter would
    // tip the whole body over backwards.
    engine::Vec3 at = rig->transform().position();
    at.y = model->transform().position().y;
    model->transform().look_at(at);
}

void waving_anim::update() {
    if (!win) return;
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    const float dt = world().time().delta_time();
    camera->field_of_view = engine::lerp(camera->field_of_view, kZoomTowards, dt);
    const engine::GameObject* model = chil_obj.get();
    const std::optional<engine::Bounds> figure =
        engine::drawn_bounds(model ? *model : game_object(), renderers_);
    // The follow camera looks down past the fighter's feet; closing in, it
    // tips up to the fighter.
    engine::Transform& eye = camera->transform();
    const engine::Vec3 aim =
        figure ? figure->center : transform().position() + engine::Vec3{0, kAimHeight, 0};
    const engine::Quat at_fighter = engine::Quat::look_rotation(aim - eye.position());
    eye.set_rotation(engine::slerp(eye.rotation(), at_fighter, kAimRate * dt));
    if (figure) keep_in_frame(*camera, *figure);
    // Easing toward 9 never lands on exactly 10; stop once it is that narrow.
    if (camera->field_of_view <= kZoomStopsAt) win = false;
}

void waving_anim::keep_in_frame(engine::Camera& camera, const engine::Bounds& figure) {
    engine::Transform& eye = camera.transform();
    const float half_view = std::tan(camera.field_of_view * engine::kDegToRad * 0.5f) * kFrameFill;
    const float tall = half_view;
    const float wide = half_view * camera.aspect();
    // How much nearer than it should be the worst corner of the box is.
    float short_by = 0;
    const engine::Vec3 from = eye.position();
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 e = figure.extents;
        const engine::Vec3 p =
            figure.center +
            engine::Vec3{corner & 1 ? e.x : -e.x, corner & 2 ? e.y : -e.y, corner & 4 ? e.z : -e.z};
        const engine::Vec3 d = p - from;
        const float needed = std::max(std::abs(engine::dot(d, eye.up())) / tall,
                                      std::abs(engine::dot(d, eye.right())) / wide);
        short_by = std::max(short_by, needed - engine::dot(d, eye.forward()));
    }
    if (short_by <= 0) return;
    const engine::Vec3 back = eye.forward() * -short_by;
    // The follow rig re-places itself every frame: the offset keeps the
    // step, and moving the rig now shows it this frame whichever runs first.
    if (auto* follow = eye.game_object().get_component_in_parent<CameraFollow>()) {
        follow->AdditionalOffset = follow->AdditionalOffset + back;
        follow->transform().translate(back);
    } else {
        eye.translate(back);
    }
}

}  // namespace kravok
