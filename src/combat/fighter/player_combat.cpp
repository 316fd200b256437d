/*
 * Turns button presses into attacks and attacks into hits. CombatInputEvent picks a DamageObject
 * by state, ground contact, item and weapon, and doAttack plays it, makes it lastAttack and
 * schedules Ready for its end. A press during a running punch or kick only raises a continue flag,
 * which Ready turns into the next step of the chain or, with none raised, into IDLE. The hit tests
 * read lastAttack and so depend on doAttack having run. Movement goes through SetVelocity and
 * reaches the body in the next fixed step.
 */
#include "combat/fighter/player_combat.h"
#include "combat/units/hit_feel.h"

#include <algorithm>
#include <cmath>

#include "combat/camera/cam_shake.h"
#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/fighter/facing_turn.h"
#include "combat/input/input_manager.h"
#include "combat/items/weapon.h"
#include "combat/sound/global_audio_player.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "combat/units/unit_state.h"
#include "level/state/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace kravok {

using engine::Vec2;
using engine::Vec3;

namespace {

// An attack counts as playable only with a record and a trigger name; the callers check this
// before they enter an attack state.
bool has_trigger(const std::shared_ptr<DamageObject>& d) {
    return d && !d->animTrigger.empty();
}

// The chain entry at `index`, or nullptr when there is none.
std::shared_ptr<DamageObject> entry(const std::vector<std::shared_ptr<DamageObject>>& combo,
                                    int index) {
    if (index < 0 || index >= static_cast<int>(combo.size())) return nullptr;
    return combo[static_cast<std::size_t>(index)];
}

}  // namespace

void PlayerCombat::register_messages(engine::MessageTable& t) {
    // doAttack schedules Ready by this name, so the two strings must stay the same.
    t.on("Ready", &PlayerCombat::Ready);
    t.on("pickupItem", &PlayerCombat::pickupItem);
    t.on("Death", &PlayerCombat::Death);
    t.on("ItemInRange", &PlayerCombat::ItemInRange);
    t.on("ItemOutOfRange", &PlayerCombat::ItemOutOfRange);
}

void PlayerCombat::on_enable() {
    // The handlers capture this and are filed under it, which is how on_disable finds them again.
    // Without that pairing a disabled fighter would still react to input.
    InputManager::onCombatInputEvent.subscribe(this,
                                               [this](INPUTACTION a) { CombatInputEvent(a); });
    InputManager::onInputEvent.subscribe(this, [this](Vec2 v) { MovementInputEvent(v); });
}

void PlayerCombat::on_disable() {
    InputManager::onCombatInputEvent.unsubscribe(this);
    InputManager::onInputEvent.unsubscribe(this);
}

void PlayerCombat::start() {
    if (engine::GameObject* gui = world().find_with_tag("Ingamegui")) {
        ingamegui_script = gui;
        game_manager_script = gui->get_component<GameManager>();
    }
    // References that are already set are kept; only empty ones are looked up.
    if (!animator) animator = get_component_in_children<UnitAnimator>();
    if (!playerState) playerState = get_component<UnitState>();
    if (!rb) rb = get_component<engine::Rigidbody>();
    if (!inputManager) inputManager = world().find_object_of_type<InputManager>();

    EnemyLayer = engine::layer_from_name("Enemy");
    DestroyableObjectLayer = engine::layer_from_name("DestroyableObject");
    EnvironmentLayer = engine::layer_from_name("Environment");
    // The hit boxes find these two layers alone. An enemy that EnemyAI::Death has moved to the
    // layer Default is therefore no longer struck.
    HitLayerMask =
        engine::LayerMask::of(EnemyLayer) | engine::LayerMask::of(DestroyableObjectLayer);

    if (!animator) engine::log_error("No player animator found inside " + name());
    if (!playerState) engine::log_error("No playerState component found on " + name());
    if (!rb) engine::log_error("No rigidbody component found on " + name());

    if (!invulnerableDuringJump) HitableStates.push_back(UNITSTATE::JUMPING);
}

// Without a UnitState the fighter always reads as IDLE, and set_state has no effect.
UNITSTATE PlayerCombat::state() const {
    const UnitState* s = playerState.get();
    return s ? s->currentState : UNITSTATE::IDLE;
}

void PlayerCombat::set_state(UNITSTATE s) {
    if (UnitState* ps = playerState.get()) ps->currentState = s;
}

bool PlayerCombat::in_list(const std::vector<UNITSTATE>& list) const {
    return std::find(list.begin(), list.end(), state()) != list.end();
}

float PlayerCombat::now() const {
    return world().time().time();
}

void PlayerCombat::send_to_gui(const char* message) {
    engine::GameObject* gui = ingamegui_script.get();
    if (!gui) {
        engine::log_error(std::string("no in-level screen tagged \"Ingamegui\" for \"") + message +
                          "\"");
        return;
    }
    gui->send_message(message, {}, engine::Receiver::Required);
}

void PlayerCombat::play_at_unit(const std::string& sfx) {
    GlobalAudioPlayer::PlaySFXAtPosition(sfx, transform().position() + Vec3{0, 1, 0});
}

// Does nothing when there is no main camera or it carries no CamShake.
void PlayerCombat::shake_camera(float intensity) {
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam) return;
    if (auto* shake = cam->get_component<CamShake>()) shake->Shake(intensity);
}

// ---- every frame and step ----

void PlayerCombat::update() {
    if (UnitAnimator* a = animator.get()) {
        // The ground contact used by the buttons and the guard is the animator's flag, not the ray
        // of IsGrounded(). Without an animator the last value stays.
        if (engine::Animator* anim = a->animator.get()) isGrounded = anim->get_bool("isGrounded");
    }
    if (!isDead && isGrounded && in_list(DefendStates)) {
        const InputManager* im = inputManager.get();
        // Runs with the key up as well, and Defend(false) sets IDLE. Each state put into
        // DefendStates is thus ended on the next grounded frame without the key.
        Defend(im ? im->isDefendKeyDown() : InputManager::defendKeyDown);
    }
}

void PlayerCombat::fixed_update() {
    // One SetVelocity is applied once, after which physics has the body to itself. Of several
    // calls before a step, the last one wins.
    if (!updateVelocity) return;
    if (engine::Rigidbody* body = rb.get()) body->set_velocity(fixedVelocity);
    updateVelocity = false;
}

void PlayerCombat::SetVelocity(Vec3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

void PlayerCombat::MovementInputEvent(Vec2 inputVector) {
    // An x of 0 keeps the last side, so the fighter still faces somewhere when the stick is let go
    // or moves only in depth.
    if (inputVector.x != 0)
        currentDirection = inputVector.x > 0 ? DIRECTION::Right : DIRECTION::Left;
}

void PlayerCombat::Defend(bool defend) {
    if (UnitAnimator* a = animator.get()) a->SetAnimatorBool("Defend", defend);
    if (!defend) {
        set_state(UNITSTATE::IDLE);
        return;
    }
    if (!canTurnWhileDefending) {
        // The side comes from the current rotation, so input cannot turn a
        // fighter behind its guard.
        currentDirection = DefendSideForYaw(HeadingYaw(transform().rotation()));
    }
    // Snaps to the full facing, so the next frame reads the same side back from the rotation.
    TurnToDir(currentDirection);
    SetVelocity(Vec3::zero());
    set_state(UNITSTATE::DEFEND);
}

// ---- the buttons ----

int PlayerCombat::next_chain_index(const std::vector<std::shared_ptr<DamageObject>>& combo,
                                   bool queued) const {
    // The step after attackNum, or 0 to start over. In a chain of three, attackNum 1 gives 2, and
    // 2 gives 0. An empty chain has last = -1 and also gives 0, which entry() then answers with
    // nullptr.
    const int last = static_cast<int>(combo.size()) - 1;
    // The window is counted from the start of the attack. One begun at 10.0 s with duration 0.4
    // and comboResetTime 0.5 can be continued until just before 10.9 s.
    const bool window_passed =
        lastAttack && now() >= lastAttackTime + lastAttack->duration + lastAttack->comboResetTime;
    if (!lastAttack || window_passed || queued || attackNum >= last) return 0;
    return attackNum + 1;
}

void PlayerCombat::CombatInputEvent(INPUTACTION action) {
    if (!in_list(AttackStates) || isDead) return;
    if (action != INPUTACTION::PUNCH && action != INPUTACTION::KICK) return;
    const bool grounded = isGrounded;
    const UNITSTATE s = state();

    if (action == INPUTACTION::PUNCH) {
        // Items and weapons come before fists.
        if (itemInRange && grounded) {
            // With a weapon in hand the item stays where it is and the weapon is used.
            if (!currentWeapon) {
                interactWithItem();
            } else {
                useCurrentWeapon();
            }
            return;
        }
        if (grounded && currentWeapon) {
            useCurrentWeapon();
            return;
        }
        // A punch already running is left out, so further presses go on to the chain even when an
        // enemy has just gone down. If a downed enemy is near but GroundPunchData cannot be
        // played, the press is used up without an attack.
        if (s != UNITSTATE::PUNCH && grounded && NearbyEnemyDown()) {
            if (has_trigger(GroundPunchData))
                doAttack(GroundPunchData, UNITSTATE::GROUNDPUNCH, action);
            return;
        }
    }

    // From -1 the next index is 0, so the new chain begins at its first step.
    if (resetComboChainOnChangeCombo && lastAttackInput != action) attackNum = -1;

    if (action == INPUTACTION::PUNCH) {
        const int last = static_cast<int>(PunchCombo.size()) - 1;
        // No punch or kick is running, so the step starts at once; during a punch the branch below
        // only queues one.
        if (s != UNITSTATE::PUNCH && s != UNITSTATE::KICK && grounded) {
            attackNum = next_chain_index(PunchCombo, continuePunchCombo);
            if (auto d = entry(PunchCombo, attackNum); has_trigger(d)) {
                doAttack(d, UNITSTATE::PUNCH, INPUTACTION::PUNCH);
            }
        } else if (s == UNITSTATE::PUNCH && !continuePunchCombo && grounded && attackNum < last) {
            // One press is remembered per step, and none during the last step. The other flag is
            // cleared because Ready looks at the punch first and plays only one chain.
            continuePunchCombo = true;
            continueKickCombo = false;
        } else if (!grounded) {
            JumpKick();
        }
        return;
    }

    // KICK
    if (!grounded) {
        JumpKick();
        return;
    }
    if (s != UNITSTATE::KICK && NearbyEnemyDown()) {
        if (has_trigger(GroundKickData)) doAttack(GroundKickData, UNITSTATE::GROUNDKICK, action);
        return;
    }
    const int last = static_cast<int>(KickCombo.size()) - 1;
    if (s != UNITSTATE::KICK && s != UNITSTATE::PUNCH) {
        // Held in a local, so a step that cannot be played leaves attackNum untouched.
        const int index = next_chain_index(KickCombo, continueKickCombo);
        auto d = entry(KickCombo, index);
        // A missing step must not hide the panel: no kick clip would bring
        // it back.
        if (!has_trigger(d)) return;
        attackNum = index;
        send_to_gui("DeactivateInGamePanel");
        doAttack(d, UNITSTATE::KICK, INPUTACTION::KICK);
    } else if (s == UNITSTATE::KICK && !continueKickCombo && attackNum < last) {
        continueKickCombo = true;
        continuePunchCombo = false;
    }
}

// Both buttons lead here in the air, and the attack is recorded as a KICK either way. doAttack has
// to come first: the sequence lasts only while the state is JUMPKICK.
void PlayerCombat::JumpKick() {
    if (!has_trigger(JumpKickData)) return;
    doAttack(JumpKickData, UNITSTATE::JUMPKICK, INPUTACTION::KICK);
    start_sequence(JumpKickInProgress(), "JumpKickInProgress");
}

void PlayerCombat::doAttack(const std::shared_ptr<DamageObject>& d, UNITSTATE s,
                            INPUTACTION inputAction) {
    if (!d) return;
    if (UnitAnimator* a = animator.get()) a->SetAnimatorTrigger(d->animTrigger);
    set_state(s);
    lastAttack = d;
    // Victims receive this same record in Hit, so the attacker is written into it before any hit
    // test can run.
    d->inflictor = &game_object();
    lastAttackTime = now();
    lastAttackInput = inputAction;
    // Frozen for CheckForHit: input during the swing may change currentDirection, but the blow
    // lands on the side it was started on.
    lastAttackDirection = currentDirection;
    TurnToDir(currentDirection);
    SetVelocity(Vec3::zero());
    // A jump kick ends when the jump lands.
    if (s != UNITSTATE::JUMPKICK) invoke("Ready", d->duration);
}

void PlayerCombat::Ready() {
    if (comboContinueOnHit && !targetHit) {
        // A step that hit nothing ends the chain.
        continuePunchCombo = false;
        continueKickCombo = false;
        // Puts the last attack far in the past, so next_chain_index finds the window passed and
        // the next press starts at step 0.
        lastAttackTime = 0;
    }
    const bool punch = continuePunchCombo;
    const bool kick = continueKickCombo;
    if (punch || kick) {
        // Cleared before doAttack, so that a press during the new step can queue the one after it.
        continuePunchCombo = false;
        continueKickCombo = false;
        const auto& combo = punch ? PunchCombo : KickCombo;
        // Past the end the chain wraps round: with three entries, attackNum 2 gives 3, which
        // becomes 0.
        const int next = attackNum + 1 >= static_cast<int>(combo.size()) ? 0 : attackNum + 1;
        // A queued step without a record or trigger ends the chain instead
        // of playing nothing in an attack state.
        if (auto d = entry(combo, next); has_trigger(d)) {
            attackNum = next;
            doAttack(d, punch ? UNITSTATE::PUNCH : UNITSTATE::KICK,
                     punch ? INPUTACTION::PUNCH : INPUTACTION::KICK);
            return;
        }
    }
    set_state(UNITSTATE::IDLE);
}

// ---- hit tests ----

engine::Bounds PlayerCombat::hit_box(DIRECTION dir) const {
    // Needs a lastAttack, which overlaps() checks beforehand. The box sits collDistance to the
    // side, collHeight up, and takes half sizes. At x = 5 with collDistance 0.8 and CollSize 1, a
    // direction of 1 centres it at 5.8, reaching from 5.3 to 6.3; a direction of -1 centres it at
    // 4.2.
    const DamageObject& a = *lastAttack;
    const Vec3 center = transform().position() + Vec3::up() * a.collHeight +
                        Vec3::right() * (a.collDistance * static_cast<float>(to_int(dir)));
    return {center, {a.CollSize / 2, a.CollSize / 2, hitZRange / 2}};
}

// Refs, because a Hit may destroy what a later entry points at.
void PlayerCombat::overlaps(DIRECTION dir, std::vector<engine::Ref<engine::Collider>>& out) {
    // Emptied before the early return, so a caller never sees the finds of an earlier test.
    out.clear();
    engine::Physics* physics = world().service<engine::Physics>();
    if (!physics || !lastAttack) return;
    const engine::Bounds box = hit_box(dir);
    physics->overlap_box(box.center, box.extents, out, HitLayerMask);
}

engine::Sequence PlayerCombat::JumpKickInProgress() {
    if (UnitAnimator* a = animator.get()) a->SetAnimatorBool("JumpKickActive", true);
    // The box is tested every frame, so this list limits a kick to one hit for each object, even
    // one with several colliders.
    std::vector<engine::Ref<engine::GameObject>> already_hit;
    std::vector<engine::Ref<engine::Collider>> found;
    co_await engine::wait_seconds(0.1f);
    // Whatever moves the state on from JUMPKICK, such as a landing or a hit taken, ends the test
    // on the following frame.
    while (state() == UNITSTATE::JUMPKICK) {
        // Placed with the current facing, so the kick follows a turn in the air.
        overlaps(currentDirection, found);
        for (const engine::Ref<engine::Collider>& c : found) {
            if (!c || !lastAttack) continue;
            engine::Ref<engine::GameObject> target = &c->game_object();
            if (std::find(already_hit.begin(), already_hit.end(), target) != already_hit.end()) {
                continue;
            }
            // Noted before the hit and whether or not the object can be damaged, so it is looked
            // at just once in a kick.
            already_hit.push_back(target);
            if (auto* victim = target->get_component<IDamagable>()) {
                victim->Hit(*lastAttack);
                shake_camera(hit_feel::kBlowShake);
            }
        }
        co_await engine::next_frame();
    }
}

// A single test at the moment of the call, unlike the jump kick's test on every frame.
void PlayerCombat::CheckForHit() {
    if (!lastAttack) return;
    // The list is kept from blow to blow; a hit that leads back here finds
    // it taken and makes one of its own.
    std::vector<engine::Ref<engine::Collider>> found = std::move(hitsFound_);
    overlaps(lastAttackDirection, found);
    for (const engine::Ref<engine::Collider>& c : found) {
        if (!c) continue;
        if (auto* victim = c->game_object().get_component<IDamagable>()) {
            victim->Hit(*lastAttack);
            // Ready reads this when comboContinueOnHit is set, to decide whether the chain may go
            // on.
            targetHit = true;
        }
    }
    if (found.empty()) targetHit = false;
    found.clear();
    hitsFound_ = std::move(found);
    // Told once for a blow, however many victims it had, and only after all of them have been hit.
    if (lastAttackInput == INPUTACTION::WEAPONATTACK && targetHit && currentWeapon) {
        currentWeapon->onHitSomething();
    }
}

bool PlayerCombat::isFacingTarget(const engine::GameObject* g) const {
    if (!g) return false;
    const float gx = g->transform().position().x;
    const float x = transform().position().x;
    // Left is the direction of value 1, for which hit_box moves its box towards larger x. A target
    // at larger x is therefore in front of a fighter facing Left. One at exactly the same x is in
    // front of neither side.
    return (gx > x && currentDirection == DIRECTION::Left) ||
           (gx < x && currentDirection == DIRECTION::Right);
}

bool PlayerCombat::IsGrounded() {
    engine::Physics* physics = world().service<engine::Physics>();
    const auto* capsule = get_component<engine::CapsuleCollider>();
    if (!physics || !capsule) return false;
    const Vec3 origin = transform().position() + capsule->center();
    // From the capsule's centre to its lower end and 0.1 beyond. With a half height of 0.9 the ray
    // is 1.0 long, so ground up to 0.1 below the feet still counts.
    const float length = capsule->bounds().extents.y + 0.1f;
    engine::RaycastHit hit;
    return physics->raycast(origin, Vec3::down(), length, hit,
                            engine::LayerMask::of(EnvironmentLayer));
}

bool PlayerCombat::NearbyEnemyDown() {
    // Rebuilt here because the list may date from before enemies died or were switched off.
    EnemyManager::getActiveEnemies();
    const Vec3 own = transform().position();
    engine::GameObject* nearest = nullptr;
    float best = GroundAttackDistance;
    for (const engine::Ref<engine::GameObject>& e : EnemyManager::activeEnemies) {
        engine::GameObject* enemy = e.get();
        if (!enemy || !isFacingTarget(enemy)) continue;
        const float d = engine::distance(own, enemy->transform().position());
        // Starting from GroundAttackDistance makes it the limit, with the distance itself
        // excluded. Only the nearest enemy in front is then judged: one standing at 0.8 hides one
        // lying at 1.2, and the press becomes a normal attack.
        if (d < best) {
            best = d;
            nearest = enemy;
        }
    }
    if (!nearest) return false;
    const auto* actions = nearest->get_component<EnemyActions>();
    return actions && actions->enemyState == UNITSTATE::KNOCKDOWNGROUNDED;
}

void PlayerCombat::TurnToDir(DIRECTION dir) {
    const int d = to_int(dir);
    // No facing yet: keep the rotation rather than look along nothing.
    if (d != 1 && d != -1) return;
    // The model looks along depth, not along x: 1 (Left) turns it to -z, yaw 180, and -1 (Right)
    // to +z, yaw 0. These are the same yaws that DefendSideForYaw reads back.
    transform().set_rotation(engine::Quat::look_rotation(Vec3::forward() * static_cast<float>(-d)));
}

// Brings back the panel that a kick started in CombatInputEvent has hidden.
void PlayerCombat::ShowIngameGui() {
    send_to_gui("ActivateInGamePanel");
}

}  // namespace kravok
