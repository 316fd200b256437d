#include "level/waving_anim.h"

#include "combat/camera/camera_follow.h"
#include "combat/fighter/player_combat.h"
#include "combat/fighter/player_movement.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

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
    // The follow camera looks down past the fighter's feet; closing in, it
    // tips up to the fighter.
    engine::Transform& eye = camera->transform();
    const engine::Vec3 chest = transform().position() + engine::Vec3{0, kAimHeight, 0};
    const engine::Quat at_fighter = engine::Quat::look_rotation(chest - eye.position());
    eye.set_rotation(engine::slerp(eye.rotation(), at_fighter, kAimRate * dt));
    // Easing toward 9 never lands on exactly 10; stop once it is that narrow.
    if (camera->field_of_view <= kZoomStopsAt) win = false;
}

}  // namespace kravok
