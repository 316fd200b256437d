// PlayerCombat, the receiving end: blocks, hits, knockdowns, items and
// weapons in hand, and death.

#include <string>

#include "combat/enemies/enemy_manager.h"
#include "combat/fighter/player_combat.h"
#include "combat/fighter/player_movement.h"
#include "combat/items/weapon.h"
#include "combat/sound/global_audio_player.h"
#include "combat/units/health_system.h"
#include "combat/units/hit_feel.h"
#include "combat/units/hit_report.h"
#include "combat/units/unit_animator.h"
#include "level/state/game_manager.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace kravok {

using engine::Vec3;

namespace {
// A weapon whose attack plays this is thrown, one throw a use.
constexpr std::string_view kThrowTrigger = "WeaponThrow";
}  // namespace

// A blow passes the time window and state checks first, then ends one way: blocked, fatal, knocked
// down or flinching. The order matters, because the counter and health must be updated before the
// outcome is chosen and announced.
void PlayerCombat::Hit(DamageObject& d) {
    // The panel comes back on every hit, also one that is then ignored.
    send_to_gui("ActivateInGamePanel");
    // LastHitTime moves only in UpdateHitCounter, so a blocked blow does not open this window.
    // With hitThreshold 0.2 and a hit landed at 10.0, one at 10.1 is ignored.
    if (now() < LastHitTime + hitThreshold) return;
    if (!in_list(HitableStates)) return;
    // A pending Ready of an attack (or a pickup) is dropped.
    cancel_invoke();
    shake_camera(hit_feel::kBlowShake);

    // Read once, before anything turns the fighter; both the block test and the direction of the
    // flinch push depend on it.
    const bool facing = isFacingTarget(d.inflictor.get());
    const engine::CapsuleCollider* body = get_component<engine::CapsuleCollider>();
    const Vec3 contact = ContactPoint(game_object(), d, body ? body->radius() : 0.3f);
    if (state() == UNITSTATE::DEFEND && !d.DefenceOverride && (facing || blockAttacksFromBehind)) {
        Defend(d);
        HitReport::Announce({&game_object(), d.inflictor, contact, HitOutcome::Blocked, false});
        return;
    }

    if (UnitAnimator* a = animator.get()) a->SetAnimatorBool("Defend", false);
    // Counted before the knockdown test below so that this blow is included: with
    // knockdownHitCount 3, the third hit in a row is the one that fells.
    UpdateHitCounter();
    if (UnitAnimator* a = animator.get()) a->ShowHitEffectAt(contact);

    auto* health = get_component<HealthSystem>();
    if (health) health->SubstractHealth(d.damage);
    const bool emptied = health && health->CurrentHp == 0;
    // Being off the ground is enough by itself, so even a light blow knocks an airborne fighter
    // down.
    const bool knock = hitKnockDownCount >= knockdownHitCount || !IsGrounded() || d.knockDown;
    HitReport::Announce({&game_object(), d.inflictor, contact, HitOutcome::Landed,
                         emptied || (knock && state() != UNITSTATE::KNOCKDOWN)});
    // "Death" has already run; a dead fighter does not flinch.
    if (emptied) return;

    if (knock && state() != UNITSTATE::KNOCKDOWN) {
        // The series starts over, so the next landed hit counts as 1 even if it comes within the
        // reset time.
        hitKnockDownCount = 0;
        stop_sequence("KnockDownSequence");
        start_sequence(KnockDownSequence(d.inflictor), "KnockDownSequence");
        play_at_unit(d.hitSFX);
        play_at_unit(knockdownVoiceSFX);
        return;
    }

    if (UnitAnimator* a = animator.get()) {
        a->SetAnimatorTrigger("Hit" + std::to_string(world().random().range(1, 3)));
    }
    SetVelocity(Vec3::zero());
    set_state(UNITSTATE::HIT);
    if (UnitAnimator* a = animator.get())
        a->AddForce(facing ? -hit_feel::kFlinchPush : hit_feel::kFlinchPush);
    play_at_unit(d.hitSFX);
    play_at_unit(hitVoiceSFX);
    // The earlier cancel_invoke dropped any older Ready, so a new hit restarts the recovery. With
    // hitRecoveryTime 0.4, hits at 1.0 and 1.3 give one Ready, at 1.7.
    invoke("Ready", hitRecoveryTime);
}

// The gap is measured from the previous landed hit, not from the first of the series. With a reset
// time of 2, hits at 1.0, 2.5 and 5.0 give counts of 1, 2 and 1.
void PlayerCombat::UpdateHitCounter() {
    if (now() - LastHitTime < static_cast<float>(hitKnockDownResetTime)) {
        hitKnockDownCount += 1;
    } else {
        hitKnockDownCount = 1;
    }
    LastHitTime = now();
}

void PlayerCombat::Defend(DamageObject& d) {
    UnitAnimator* a = animator.get();
    if (a) a->ShowDefendEffect();
    play_at_unit(defenceHitSFX);
    // Pushed away from the attacker; the guard stays up.
    if (a) a->AddForce(isFacingTarget(d.inflictor.get()) ? -hitKnockBackForce : hitKnockBackForce);
}

// Launch, rise, fall, slide, lying and standing up, each phase waiting on the body or a timer. The
// inflictor is a Ref taken by value because the sequence outlives the call, and the attacker may
// be gone when it resumes.
engine::Sequence PlayerCombat::KnockDownSequence(engine::Ref<engine::GameObject> inflictor) {
    set_state(UNITSTATE::KNOCKDOWN);
    // A push still running must not steer the launch.
    if (UnitAnimator* a = animator.get()) a->stop_all_sequences();
    co_await engine::next_fixed_step();

    // Turn towards the attacker (if it is gone, keep the side we face).
    int dir = to_int(currentDirection) < 0 ? -1 : 1;
    if (engine::GameObject* by = inflictor.get()) {
        // With the fighter at x 2 and the attacker at x 5, dir is 1 and the launch below goes
        // towards negative x.
        dir = transform().position().x < by->transform().position().x ? 1 : -1;
    }
    currentDirection = static_cast<DIRECTION>(dir);
    TurnToDir(currentDirection);
    // A jump sequence left running would set LAND and then IDLE on touchdown, ending the knockdown
    // early. Once stopped it cannot clear jumpInProgress itself, so that is done here.
    // PlayerMovement keeps its own facing, which has to be matched too.
    if (auto* movement = get_component<PlayerMovement>()) {
        movement->jumpInProgress = false;
        movement->stop_all_sequences();
        movement->SetDirection(currentDirection);
    }
    if (UnitAnimator* a = animator.get()) a->SetAnimatorTrigger("KnockDown_Up");

    // Launched up and away from the attacker.
    while (IsGrounded()) {
        // Repeated each physics step until the ground check lets go. A fighter hit in the air
        // skips this loop and goes straight to waiting for its rise to end.
        SetVelocity({KnockbackForce * static_cast<float>(-dir), KnockdownUpForce, 0});
        co_await engine::next_fixed_step();
    }
    while (rb && rb->velocity().y >= 0) co_await engine::next_fixed_step();
    if (UnitAnimator* a = animator.get()) a->SetAnimatorTrigger("KnockDown_Down");
    while (!IsGrounded()) co_await engine::next_fixed_step();

    if (UnitAnimator* a = animator.get()) {
        a->SetAnimatorTrigger("KnockDown_End");
        a->ShowDustEffectLand();
    }
    shake_camera(hit_feel::kKnockdownLandShake);
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());

    // Slide out as the speed dies away.
    const engine::Physics* physics = world().service<engine::Physics>();
    const float gy = physics ? physics->gravity().y : 0.0f;
    // The landing speed is kept as the fixed start of the fade: from 4 along x, the slide asks for
    // 3 at t 0.25 and 2 at t 0.5. The vertical speed is read afresh each frame so that gravity
    // keeps acting.
    const Vec3 from = rb ? rb->velocity() : Vec3::zero();
    float t = 0;
    while (t < 1) {
        const float vy = rb ? rb->velocity().y : 0.0f;
        const Vec3 start{from.x, vy + gy * world().time().fixed_delta_time(), from.z};
        SetVelocity(engine::lerp(start, Vec3{0, vy, 0}, t));
        t += world().time().delta_time() / hit_feel::kKnockdownSlideSeconds;
        co_await engine::next_frame();
    }
    // The last pass of the loop runs with t below 1, so a little speed can remain until this
    // clears it.
    SetVelocity(Vec3::zero());
    co_await engine::wait_seconds(KnockdownTimeout);

    if (UnitAnimator* a = animator.get()) a->SetAnimatorTrigger("StandUp");
    // Neither KNOCKDOWN nor STANDUP is in HitableStates, so the fighter cannot be hit again until
    // IDLE is set below.
    set_state(UNITSTATE::STANDUP);
    co_await engine::wait_seconds(KnockdownStandUpTime);
    set_state(UNITSTATE::IDLE);
}

// ---- items and weapons ----

void PlayerCombat::ItemInRange(engine::GameObject* item) {
    itemInRange = item;
}

void PlayerCombat::ItemOutOfRange(engine::GameObject* item) {
    // Where two pickups overlap, the newer one has replaced the older, and leaving the older must
    // not clear it.
    if (itemInRange == item) itemInRange.reset();
}

void PlayerCombat::interactWithItem() {
    if (!itemInRange) return;
    if (UnitAnimator* a = animator.get()) a->SetAnimatorTrigger("Pickup");
    set_state(UNITSTATE::PICKUPITEM);
    SetVelocity(Vec3::zero());
    invoke("Ready", 0.3f);
    // The item is taken before Ready runs. PICKUPITEM is not a hitable state, so a blow in between
    // returns before it could cancel either call.
    invoke("pickupItem", 0.2f);
}

void PlayerCombat::pickupItem() {
    // Checked again because the item may have gone out of range or been destroyed during the
    // delay.
    if (engine::GameObject* item = itemInRange.get()) {
        item->send_message("OnPickup", engine::Ref<engine::GameObject>(&game_object()));
    }
}

void PlayerCombat::equipWeapon(std::shared_ptr<Weapon> weapon) {
    currentWeapon = std::move(weapon);
    if (!currentWeapon) return;
    if (currentWeapon->damageObject) {
        currentWeapon->damageObject->inflictor = &game_object();
        // Only thrown weapons gain uses: with timesToUse 3 and extraThrows 2, the weapon starts at
        // 5.
        if (currentWeapon->damageObject->animTrigger == kThrowTrigger)
            currentWeapon->timesToUse += extraThrows;
    }
    if (currentWeapon->playerHandPrefab && weaponBone) {
        currentWeapon->playerHandInstance =
            world().instantiate(currentWeapon->playerHandPrefab, &weaponBone->transform());
    }
}

void PlayerCombat::useCurrentWeapon() {
    std::shared_ptr<Weapon> weapon = currentWeapon;
    if (!weapon || !weapon->damageObject) return;
    set_state(UNITSTATE::USEWEAPON);
    TurnToDir(currentDirection);
    SetVelocity(Vec3::zero());
    lastAttackInput = INPUTACTION::WEAPONATTACK;
    lastAttackTime = now();
    lastAttack = weapon->damageObject;
    lastAttack->inflictor = &game_object();
    lastAttackDirection = currentDirection;
    if (!lastAttack->animTrigger.empty()) {
        if (UnitAnimator* a = animator.get()) a->SetAnimatorTrigger(lastAttack->animTrigger);
    }
    GlobalAudioPlayer::PlaySFX(weapon->useSound);
    const float duration = lastAttack->duration;
    // The removal of a worn-out weapon waits for the same duration, so its model stays in the hand
    // until the attack ends.
    invoke("Ready", duration);
    if (weapon->degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        weapon->useWeapon();
        if (weapon->timesToUse == 0) start_sequence(destroyCurrentWeapon(duration));
    } else if (weapon->timesToUse == 1) {
        // Worn on hits: this is the last swing whatever it meets.
        start_sequence(destroyCurrentWeapon(duration));
    }
}

engine::Sequence PlayerCombat::destroyCurrentWeapon(float delay) {
    // The weapon this swing wore out, even if the hand holds another by then.
    std::shared_ptr<Weapon> weapon = currentWeapon;
    co_await engine::wait_seconds(delay);
    if (!weapon) co_return;
    if (weapon->degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        GlobalAudioPlayer::PlaySFX(weapon->breakSound);
    }
    // The debris is placed at the hand model, so break before removing it.
    weapon->BreakWeapon();
    if (engine::GameObject* hand = weapon->playerHandInstance.get()) world().destroy(hand);
    weapon->playerHandInstance.reset();
    // A weapon equipped during the delay is a different object and stays in hand.
    if (currentWeapon == weapon) currentWeapon.reset();
}

// ---- death ----

void PlayerCombat::Death() {
    if (isDead) return;
    isDead = true;
    // Must come before ReStartLevel is started, or it would stop that too. Together with
    // cancel_invoke it keeps a running knockdown or a pending Ready from putting the dead fighter
    // back into play.
    stop_all_sequences();
    if (UnitAnimator* a = animator.get()) a->stop_all_sequences();
    cancel_invoke();
    SetVelocity(Vec3::zero());
    play_at_unit(DeathVoiceSFX);
    if (UnitAnimator* a = animator.get()) a->SetAnimatorBool("Death", true);
    EnemyManager::PlayerHasDied();
    start_sequence(ReStartLevel(), "ReStartLevel");
}

engine::Sequence PlayerCombat::ReStartLevel() {
    co_await engine::wait_seconds(2);
    // Looked up after the wait, since the object may have gone in those two seconds.
    if (GameManager* gm = game_manager_script.get()) {
        gm->game_lost_called();
    } else {
        engine::log_error("no level controller on the in-level screen to report the loss to");
    }
}

}  // namespace kravok
