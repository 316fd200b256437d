/*
 * Carries calls and events between a unit's root object and its model, letting them through
 * according to the scene and the entry flag. Calls from the logic become animator parameters,
 * effects or sequences; clip events arrive by message name and go on to the PlayerCombat or
 * EnemyAI found on the parent. awake has to run first, because it records the scene index and
 * player flag that later calls branch on. The entry flag is shared and read afresh at each test,
 * so a unit passes from the entry sequence into combat without being told.
 */
#include "combat/units/unit_animator.h"

#include <cmath>

#include "combat/camera/cam_shake.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/fighter/player_combat.h"
#include "combat/items/projectile.h"
#include "combat/items/weapon.h"
#include "combat/sound/global_audio_player.h"
#include "combat/units/projectile_spawn_pos.h"
#include "effects/math_utilities.h"
#include "level/state/entry_character.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"

namespace kravok {

using engine::Vec3;

// These strings are the contract with the content: "Ready", for one, is what StateMachineFunctions
// sends when a state ends. Changing a string here still compiles but cuts that route.
void UnitAnimator::register_messages(engine::MessageTable& t) {
    t.on("Check4Hit", &UnitAnimator::Check4Hit);
    t.on("Ready", &UnitAnimator::Ready);
    t.on("PlaySFX", &UnitAnimator::PlaySFX);
    t.on("CamShake", &UnitAnimator::CamShake);
    t.on("SpawnProjectile", &UnitAnimator::SpawnProjectile);
    t.on("ShowIngamePanel", &UnitAnimator::ShowIngamePanel);
}

void UnitAnimator::awake() {
    if (!animator) animator = get_component<engine::Animator>();
    engine::GameObject* root = unit();
    isplayer = root && root->compare_tag("Player");
    currentDirection = DIRECTION::Right;
    current_scene = world().scenes().active_handle();
    // Has to be set before the showcase test below: scene_index starts at -1, which in_showcase()
    // takes for an ordinary scene, so AS would stay unset.
    scene_index = world().scenes().active_build_index();
    // Only the showcase and the walk-in play sounds on their own source.
    if (in_showcase() || entry_character::is_entry) {
        AS = get_component_in_parent<engine::AudioSource>();
    }
}

bool UnitAnimator::in_entry_sequence() const {
    return entry_character::is_entry;
}

engine::GameObject* UnitAnimator::unit() const {
    return game_object().parent_object();
}

engine::Rigidbody* UnitAnimator::unit_body() const {
    engine::GameObject* root = unit();
    return root ? root->get_component<engine::Rigidbody>() : nullptr;
}

// ---- from the logic ----

void UnitAnimator::SetAnimatorTrigger(const std::string& triggerName) {
    if (!in_combat()) return;
    if (engine::Animator* a = animator.get()) a->set_trigger(triggerName);
}

void UnitAnimator::SetAnimatorBool(const std::string& name, bool state) {
    if (!in_combat()) return;
    if (engine::Animator* a = animator.get()) a->set_bool(name, state);
}

void UnitAnimator::SetAnimatorFloat(const std::string& name, float value) {
    if (!in_combat()) return;
    if (engine::Animator* a = animator.get()) a->set_float(name, value);
}

void UnitAnimator::SetDirection(DIRECTION dir) {
    if (!in_combat()) return;
    currentDirection = dir;
}

// The offset is added to the world position without rotation, so {0, 1.6f, 0} means 1.6 units
// above the model's origin whichever way it faces. Only the showcase suppresses effects; an unset
// template is skipped quietly.
void UnitAnimator::spawn_effect(const engine::Template& effect, Vec3 offset) {
    if (in_showcase() || !effect) return;
    world().instantiate(effect, transform().position() + offset, engine::Quat::identity());
}

void UnitAnimator::ShowHitEffect() {
    spawn_effect(HitEffect, {0, 1.6f, 0});
}
void UnitAnimator::ShowHitEffectAt(Vec3 contact) {
    if (in_showcase() || !HitEffect) return;
    world().instantiate(HitEffect, contact, engine::Quat::identity());
}
void UnitAnimator::ShowDefendEffect() {
    spawn_effect(DefendEffect, {0, 1.3f, 0});
}
void UnitAnimator::ShowDustEffectLand() {
    spawn_effect(DustEffectLand, {0, 0.13f, 0});
}
void UnitAnimator::ShowDustEffectJump() {
    spawn_effect(DustEffectJump, {0, 0.13f, 0});
}

void UnitAnimator::AddForce(float force) {
    if (!in_combat()) return;
    // Unnamed: a second push runs beside the first rather than replacing it.
    start_sequence(AddForceCoroutine(force));
}

engine::Sequence UnitAnimator::AddForceCoroutine(float force) {
    // The facing as -1 or +1; a unit that has never faced a side (0) gets no
    // horizontal push.
    const int d = to_int(currentDirection);
    // Read once, before the first wait, so a unit that turns during the push is still carried the
    // way it faced when the push began.
    const float startDir = d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f);
    // Held as a Ref because the unit may be destroyed while the sequence waits; it is looked up
    // again after the physics step, and the push ends if the body is gone.
    engine::Ref<engine::Rigidbody> body = unit_body();
    constexpr float speed = 8;
    float t = 0;
    do {
        co_await engine::next_fixed_step();
        engine::Rigidbody* rb = body.get();
        if (!rb) co_return;
        // Written straight into the body, not through the pending velocity:
        // the push wins over whatever the logic asked for in this step.
        const float vy = rb->velocity().y;
        rb->set_velocity(
            {startDir * engine::lerp(force, vy, MathUtilities::Sinerp(0, 1, t)), 0, 0});
        // With a fixed step of 0.02 s, t grows by 0.16 a pass, so the seventh pass takes it to
        // 1.12 and ends the loop.
        t += world().time().fixed_delta_time() * speed;
        co_await engine::next_frame();
    } while (t < 1);
}

engine::Sequence UnitAnimator::FlickerCoroutine(float delayBeforeStart) {
    co_await engine::wait_seconds(delayBeforeStart);
    // A model without a parent stands for the whole unit, so its own object is destroyed instead.
    engine::GameObject* doomed = unit() ? unit() : &game_object();
    // Refs rather than plain pointers: a renderer may vanish during the two seconds of blinking,
    // and the loops below skip those that have.
    std::vector<engine::Ref<engine::Renderer>> renderers;
    for (engine::Renderer* r : get_components_in_children<engine::Renderer>(true)) {
        renderers.emplace_back(r);
    }
    if (renderers.empty()) {
        world().destroy(doomed);
        co_return;
    }
    float t = 0;
    while (t < 1) {
        // Blinks speed up from 15 to 35 radians a second over two seconds.
        const float f = engine::lerp(15.0f, 35.0f, MathUtilities::Coserp(0, 1, t));
        const bool visible = std::sin(f * world().time().time()) > 0;
        for (auto& r : renderers) {
            if (r) r->set_enabled(visible);
        }
        // Adding half the frame time takes t from 0 to 1 in two seconds of game time; a frame of
        // 0.1 s adds 0.05.
        t += world().time().delta_time() * 0.5f;
        co_await engine::next_frame();
    }
    // The sine may end on a visible phase, so the model is hidden whatever the last blink left.
    for (auto& r : renderers) {
        if (r) r->set_enabled(false);
    }
    // The parent is asked for again, since the pointer taken before the waits could be stale by
    // now.
    world().destroy(unit() ? unit() : &game_object());
}

// ---- animation events ----

void UnitAnimator::Check4Hit() {
    // The showcase branch returns early, so no hit test reaches the logic there. The kick sound
    // plays on each call, while the hit effect and its sound also need the "gp" state and a clear
    // once flag.
    if (in_showcase()) {
        engine::Animator* a = animator.get();
        if (a && a->is_in_state("gp") && !once) {
            if (HitEffect) {
                world().instantiate(HitEffect, transform().position(), engine::Quat::identity());
            }
            if (AS && hit_sound) AS->play_one_shot(hit_sound);
            once = true;
        }
        if (AS && kick_sound) AS->play_one_shot(kick_sound);
        // Being named, a new wait replaces one still running, so once clears a second after the
        // latest hit frame rather than after the first.
        start_sequence(check_for_wait(), "check_for_wait");
        return;
    }
    engine::GameObject* root = unit();
    const std::string parent_name = root ? root->name() : std::string();
    // The choice rests on the tag as awake saw it; retagging the root later does not change which
    // component is asked. A missing component is logged, since the blow would otherwise be lost
    // without a trace.
    if (isplayer) {
        if (PlayerCombat* pc = root ? root->get_component<PlayerCombat>() : nullptr) {
            pc->CheckForHit();
        } else {
            engine::log_warning("no player combat component found on gameObject '" + parent_name +
                                "'.");
        }
    } else {
        if (EnemyAI* ai = root ? root->get_component<EnemyAI>() : nullptr) {
            ai->CheckForHit();
        } else {
            engine::log_warning("no enemy AI component found on gameObject '" + parent_name + "'.");
        }
    }
}

engine::Sequence UnitAnimator::check_for_wait() {
    co_await engine::wait_seconds(1);
    once = false;
}

// Dropped during the entry sequence, unlike Check4Hit. A parent without the expected component is
// passed over without a warning.
void UnitAnimator::Ready() {
    if (!in_combat()) return;
    engine::GameObject* root = unit();
    if (!root) return;
    if (isplayer) {
        if (PlayerCombat* pc = root->get_component<PlayerCombat>()) pc->Ready();
    } else if (EnemyAI* ai = root->get_component<EnemyAI>()) {
        ai->Ready();
    }
}

void UnitAnimator::PlaySFX(const std::string& sfxName) {
    if (in_showcase()) return;
    // One unit above the model's origin, so the sound comes from the body rather than the feet.
    GlobalAudioPlayer::PlaySFXAtPosition(sfxName, transform().position() + Vec3{0, 1, 0});
}

void UnitAnimator::CamShake(float intensity) {
    if (!in_combat()) return;
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam) return;
    // The namespace is needed: inside this class, plain CamShake names the method, not the
    // camera's component.
    if (auto* shake = cam->get_component<kravok::CamShake>()) shake->Shake(intensity);
}

void UnitAnimator::SpawnProjectile(const std::string& name) {
    if (in_showcase()) return;
    engine::Template t = world().resources().find_template(name);
    if (!t) {
        engine::log_warning("no projectile named '" + name + "'");
        return;
    }
    // The instance exists before its owner is examined, so for a unit without PlayerCombat it
    // stays just as the template made it.
    engine::GameObject* instance = world().instantiate(t);
    if (!instance) return;
    engine::GameObject* root = unit();
    PlayerCombat* pc = root ? root->get_component<PlayerCombat>() : nullptr;
    // Only the fighter aims and places what it throws.
    if (!pc) return;
    if (auto* p = instance->get_component<Projectile>()) {
        p->direction = pc->currentDirection;
        // With no weapon in hand, the projectile keeps the damage it was created with.
        if (pc->currentWeapon) p->damage = pc->currentWeapon->damageObject;
    }
    engine::GameObject* bone = pc->weaponBone.get();
    if (!bone) return;
    // The marker under the hand bone gives the exact point; without one the bone's own position
    // serves, and without a bone the instance stays where it was created.
    if (auto* spawn = bone->get_component_in_children<ProjectileSpawnPos>(true)) {
        instance->transform().set_position(spawn->transform().position());
    } else {
        instance->transform().set_position(bone->transform().position());
    }
}

// Tests no situation, so it also goes through in the showcase and the entry sequence.
void UnitAnimator::ShowIngamePanel() {
    engine::GameObject* root = unit();
    if (!root) return;
    if (PlayerCombat* pc = root->get_component<PlayerCombat>()) pc->ShowIngameGui();
}

}  // namespace kravok
