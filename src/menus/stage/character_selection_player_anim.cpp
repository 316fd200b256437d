#include "menus/stage/character_selection_player_anim.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace kravok {
namespace {
// The dust sits this far above the feet.
constexpr float kDustHeight = 0.13f;
// The ground test's capsule reaches this far below the collider's bottom cap.
constexpr float kGroundReach = 0.1f;
}  // namespace

void character_selection_player_anim::drop_in() {
    if (!capsule) capsule = get_component<engine::CapsuleCollider>();
    if (!animator) animator = get_component_in_children<engine::Animator>(true);
    AS = get_component<engine::AudioSource>();
    if (engine::GameObject* start_point = intail_pos.get())
        transform().set_position(start_point->transform().position());
    // A model shown again drops in again: it starts at rest and unlanded,
    // as its animator's parameters were when it was first shown.
    if (auto* body = get_component<engine::Rigidbody>()) body->set_velocity({});
    if (engine::Animator* a = animator.get()) a->set_bool("land", false);
    isGrounded = false;
}

void character_selection_player_anim::fixed_update() {
    engine::Physics* physics = world().service<engine::Physics>();
    engine::CapsuleCollider* c = capsule.get();
    if (!physics || !c) return;
    const engine::Vec3 position = transform().position();
    const engine::Vec3 up{0, 1, 0};
    isGrounded =
        physics->check_capsule(position + c->center(), position + up * (c->radius() - kGroundReach),
                               c->radius(), CollisionLayer);
    engine::Animator* a = animator.get();
    if (!isGrounded || !a || a->get_bool("land")) return;
    a->set_bool("land", true);
    if (DustEffectLand)
        world().instantiate(DustEffectLand, position + up * kDustHeight, engine::Quat::identity());
    if (engine::AudioSource* source = AS.get(); source && land_sound)
        source->play_one_shot(land_sound);
}

}  // namespace kravok
