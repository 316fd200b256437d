#include "combat/enemies/enemy_actions.h"

#include "combat/units/hit_feel.h"
#include "platform/core/shared_state.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat/camera/cam_shake.h"
#include "combat/camera/cam_slow_motion_delay.h"
#include "combat/enemies/bang_bang.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/enemies/enemy_spacing.h"
#include "combat/fighter/player_movement.h"
#include "combat/sound/global_audio_player.h"
#include "combat/units/health_system.h"
#include "combat/units/hit_report.h"
#include "combat/units/unit_animator.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(EnemyActions::OnUnitDestroy) EnemyActions::OnUnitDestroy;
static const engine::SharedStateReset enemyactions_shared_state([] {
    EnemyActions::OnUnitDestroy.clear();
});

namespace {

constexpr std::array<const char*, 3> kHitEffects = {"Bang01", "Poof01", "Zap01"};
constexpr std::size_t kBlowFindsKept = 8;
constexpr int kNamePicks = 100;

template <class T>
T* main_camera_component(engine::World& world) {
    engine::Camera* camera = engine::Camera::main(world);
    return camera ? camera->get_component<T>() : nullptr;
}

DIRECTION direction_of(float sign) {
    return sign < 0 ? DIRECTION::Right : DIRECTION::Left;
}

}  // namespace

void EnemyActions::register_messages(engine::MessageTable& t) {
    t.on("Ready", &EnemyActions::Ready);
}

bool EnemyActions::in_state(const std::vector<UNITSTATE>& states) const {
    return std::find(states.begin(), states.end(), enemyState) != states.end();
}

float EnemyActions::gravity_y() const {
    const auto* physics = world().service<engine::Physics>();
    return physics ? physics->gravity().y : 0.0f;
}

// ---- start-up ----

void EnemyActions::OnStart() {
    // Templates normally link these; finding them keeps a hand-built enemy
    // working too.
    if (!animator) animator = get_component_in_children<UnitAnimator>();
    if (!rb) rb = get_component<engine::Rigidbody>();
    if (!capsule) capsule = get_component<engine::CapsuleCollider>();

    // A hole in the attack list would crash the first attack that lands on
    // it; it is a content fault, so say so and play on without it.
    const auto before = AttackList.size();
    std::erase(AttackList, nullptr);
    if (AttackList.size() != before)
        engine::log_error("enemy '" + name() + "': empty entries dropped from its attack list");

    if (pickARandomName) enemyName = GetRandomName();
    if (!target) target = world().find_with_tag("Player");
    EnemyManager::getActiveEnemies();
    if (canDefendDuringAttack && std::find(defendableStates.begin(), defendableStates.end(),
                                           UNITSTATE::ATTACK) == defendableStates.end())
        defendableStates.push_back(UNITSTATE::ATTACK);

    // Room for what a blow's box finds (the fighter, crates, enemies close
    // by) from the start: an enemy's first blows allocate nothing either.
    hitsFound_.reserve(kBlowFindsKept);

    HitLayerMask = engine::LayerMask::of(engine::layer::Player);
    if (canHitEnemies) HitLayerMask = HitLayerMask | engine::LayerMask::of(engine::layer::Enemy);
    if (canHitDestroyableObjects)
        HitLayerMask = HitLayerMask | engine::LayerMask::of(engine::layer::DestroyableObject);
}

// ---- velocity ----

void EnemyActions::OnFixedUpdate() {
    // Making room rides on whatever velocity the enemy has: on a new
    // request, or on the body's velocity with last step's push taken out
    // again, so it never adds up from step to step.
    engine::Vec3 push;
    if (updateVelocity) {
        engine::Vec3 v = fixedVelocity;
        MakeRoom(v, push);
        if (rb) rb->set_velocity(v);
        updateVelocity = false;
    } else if (rb) {
        engine::Vec3 v = rb->velocity() - spacingPush_;
        MakeRoom(v, push);
        if (push.x != spacingPush_.x || push.z != spacingPush_.z) rb->set_velocity(v);
    }
    spacingPush_ = push;
}

namespace {

// Each enemy asks for every other's EnemyActions each physics step: found
// through the world's component registry once per change of the world's
// structure, not by a walk over each other's components.
struct EnemyActionsIndex {
    std::uint64_t structure = ~std::uint64_t{0};
    std::vector<std::pair<const engine::GameObject*, const EnemyActions*>> by_object;

    const EnemyActions* of(const engine::World& world, const engine::GameObject& object) {
        if (world.structure_version() != structure) {
            structure = world.structure_version();
            by_object.clear();
            for (const EnemyActions* a : world.components_of<EnemyActions>(true))
                by_object.emplace_back(&a->game_object(), a);
        }
        for (const auto& [o, actions] : by_object)
            if (o == &object) return actions;
        return nullptr;
    }
};

}  // namespace

void EnemyActions::MakeRoom(engine::Vec3& velocity, engine::Vec3& push) const {
    push = {};
    EnemyActionsIndex& index = world().cache<EnemyActionsIndex>();
    // Only an enemy on its feet makes room; a body lying or flying does not.
    if (!in_state(SpacingStates) || isDead) return;
    const float body = 2 * body_radius();
    const float reach = enemy_spacing::kSpacingBodies * body;
    const engine::Vec3 me = transform().position();
    bool before_me = true;  // enemies listed before this one
    int my_index = 0;
    for (const auto& ref : EnemyManager::enemyList) {
        const engine::GameObject* other = ref.get();
        if (other == &game_object()) {
            before_me = false;
            continue;
        }
        if (before_me) ++my_index;
        if (!other || !other->active_in_hierarchy()) continue;
        const EnemyActions* actions = index.of(world(), *other);
        if (!actions || actions->isDead) continue;
        engine::Vec3 away = me - other->transform().position();
        away.y = 0;
        const float d = away.length();
        if (d >= reach) continue;
        // Two in one spot part along x, the earlier listed to -x.
        away = d > 1e-4f ? away / d : engine::Vec3{before_me ? 1.0f : -1.0f, 0, 0};
        // 0 at the edge of the room an enemy keeps, 1 where bodies touch.
        const float close = std::clamp((reach - d) / (reach - body), 0.0f, 1.0f);
        push += away * (enemy_spacing::kSpacingSpeed * close);
    }
    // Room is made sideways to the way to the fighter, never backwards
    // from it: an enemy behind two others goes round them instead of
    // standing there held back.
    if (const engine::GameObject* t = target.get()) {
        engine::Vec3 to = t->transform().position() - me;
        to.y = 0;
        if (to.length_squared() > 1e-6f) {
            to = to.normalized();
            const float along = push.x * to.x + push.z * to.z;
            if (along < 0) {
                push -= to * along;
                // Straight behind another: step aside, to the side it
                // already leans to (the later listed to the left of the way).
                const engine::Vec3 side{-to.z, 0, to.x};
                float lean = push.x * side.x + push.z * side.z;
                if (std::fabs(lean) < 1e-3f) lean = my_index % 2 == 0 ? 1.0f : -1.0f;
                push += side * (lean > 0 ? -along : along);
            }
        }
    }
    const float speed = push.length();
    if (speed > enemy_spacing::kSpacingSpeed) push = push * (enemy_spacing::kSpacingSpeed / speed);
    velocity.x += push.x;
    velocity.z += push.z;
}

void EnemyActions::SetVelocity(engine::Vec3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

void EnemyActions::Move(engine::Vec3 vector, float speed) {
    if (in_state(NoMovementStates)) {
        SetVelocity(engine::Vec3::zero());
        return;
    }
    // Gravity is added by hand because the pending velocity replaces the
    // body's velocity outright.
    const float vy = rb ? rb->velocity().y : 0.0f;
    SetVelocity(
        {vector.x * speed, vy + gravity_y() * world().time().fixed_delta_time(), vector.z * speed});
}

// ---- attacking ----

void EnemyActions::ATTACK() {
    if (AttackList.empty()) {
        engine::log_error("enemy '" + name() + "' has no attacks in its attack list");
        return;
    }
    if (!AttackPlayerAirborne && target) {
        if (auto* movement = target->get_component<PlayerMovement>();
            movement && movement->jumpInProgress)
            return;
    }

    enemyState = UNITSTATE::ATTACK;
    Move(engine::Vec3::zero(), 0);
    LookAtTarget(target);
    TurnToDir(currentDirection);

    const int count = static_cast<int>(AttackList.size());
    if (PickRandomAttack) AttackCounter = world().random().range(0, count);
    // A counter left out of range by content starts the cycle again.
    if (AttackCounter < 0 || AttackCounter >= count) AttackCounter = 0;
    const int playing = AttackCounter;
    if (animator) animator->SetAnimatorTrigger(AttackList[playing]->animTrigger);
    if (!PickRandomAttack) AttackCounter = (AttackCounter + 1) % count;

    // The attack under way is the one whose animation plays: its hit box,
    // damage and length belong to that animation, not to the next entry.
    lastAttackTime = world().time().time();
    lastAttack = AttackList[playing];
    lastAttack->inflictor = engine::Ref<engine::GameObject>(&game_object());
    invoke("Ready", lastAttack->duration);
}

void EnemyActions::CheckForHit() {
    if (!lastAttack) return;
    auto* physics = world().service<engine::Physics>();
    if (!physics) return;

    const engine::Vec3 position = transform().position();
    const engine::Vec3 center =
        position + engine::Vec3::up() * lastAttack->collHeight +
        engine::Vec3::right() * (lastAttack->collDistance * facing_sign(currentDirection));
    const engine::Vec3 half{lastAttack->CollSize / 2, lastAttack->CollSize / 2, hitZRange / 2};

    // Hits can destroy what they hit (a crate breaks); the query's Refs
    // turn null for those while the list is worked through. The list is
    // kept from blow to blow; a hit that leads back here finds it taken and
    // makes one of its own.
    std::vector<engine::Ref<engine::Collider>> found = std::move(hitsFound_);
    physics->overlap_box(center, half, found, HitLayerMask);

    // Every overlapping collider counts, as the attack record is the same.
    std::shared_ptr<DamageObject> attack = lastAttack;
    for (const auto& collider : found) {
        if (!collider) continue;
        auto* damagable = collider->game_object().get_component<IDamagable>();
        if (!damagable || damagable == static_cast<IDamagable*>(this)) continue;
        damagable->Hit(*attack);
    }
    found.clear();
    hitsFound_ = std::move(found);
}

// ---- being hit ----

void EnemyActions::Hit(DamageObject& d) {
    // A dead body takes no part in the fight any more: projectiles find it
    // by its tag, and a hit must neither cancel its blink-out nor count as a
    // second death.
    if (isDead) return;
    if (!in_state(HitableStates)) return;
    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED && !d.isGroundAttack) return;

    cancel_invoke();
    stop_all_sequences();
    if (animator) animator->stop_all_sequences();
    Move(engine::Vec3::zero(), 0);
    lastAttackTime = world().time().time();

    if ((enemyState == UNITSTATE::GROUNDHIT || enemyState == UNITSTATE::KNOCKDOWNGROUNDED) &&
        !d.isGroundAttack)
        return;

    const engine::Vec3 contact = ContactPoint(game_object(), d, body_radius());
    if (!d.DefenceOverride && in_state(defendableStates)) {
        const int r = world().random().range(0, 100);
        if (static_cast<float>(r) < defendChance) {
            Defend();
            HitReport::Announce({&game_object(), d.inflictor, contact, HitOutcome::Blocked, false});
            return;
        }
    }

    const engine::Vec3 position = transform().position();
    GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX, position);
    ShowHitEffectAtPosition(contact);

    if (auto* shake = main_camera_component<CamShake>(world())) shake->Shake(hit_feel::kBlowShake);
    if (d.slowMotionEffect) {
        if (auto* slow = main_camera_component<CamSlowMotionDelay>(world()))
            slow->StartSlowMotionDelay(hit_feel::kSlowMotionSeconds);
    }

    auto* health = get_component<HealthSystem>();
    // At zero this sends "Death", which runs EnemyAI::Death at once.
    if (health) health->SubstractHealth(d.damage);
    const bool emptied = health && health->CurrentHp == 0;
    HitReport::Announce(
        {&game_object(), d.inflictor, contact, HitOutcome::Landed, IsHeavyBlow(d, emptied)});
    if (emptied) return;

    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED) {
        stop_all_sequences();
        enemyState = UNITSTATE::GROUNDHIT;
        start_sequence(GroundHit(), "GroundHit");
        return;
    }

    const float own_x = position.x;
    const bool attacker_right = d.inflictor && d.inflictor->transform().position().x > own_x;
    TurnToDir(attacker_right ? DIRECTION::Left : DIRECTION::Right);

    if (d.knockDown) {
        start_sequence(KnockDownSequence(d.inflictor), "KnockDownSequence");
        return;
    }

    if (animator) animator->SetAnimatorTrigger(world().random().range(0, 2) == 0 ? "Hit1" : "Hit2");
    enemyState = UNITSTATE::HIT;
    LookAtTarget(d.inflictor);
    if (animator) animator->AddForce(-KnockbackForce);
    if (enemyTactic != ENEMYTACTIC::ENGAGE)
        EnemyManager::setAgressive(engine::Ref<engine::GameObject>(&game_object()));
    invoke("Ready", hitRecoveryTime);
}

void EnemyActions::Defend() {
    enemyState = UNITSTATE::DEFEND;
    if (animator) {
        animator->ShowDefendEffect();
        animator->SetAnimatorTrigger("Defend");
    }
    GlobalAudioPlayer::PlaySFX("DefendHit");
    // The defend clip ends with a Ready event; the enemy blocks until then.
    if (animator) animator->SetDirection(currentDirection);
}

engine::Sequence EnemyActions::KnockDownSequence(engine::Ref<engine::GameObject> inflictor) {
    enemyState = UNITSTATE::KNOCKDOWN;
    co_await engine::next_fixed_step();

    float dir = 1;
    if (inflictor) dir = inflictor->transform().position().x > transform().position().x ? 1 : -1;
    currentDirection = direction_of(dir);
    if (animator) animator->SetDirection(currentDirection);
    TurnToDir(currentDirection);
    if (animator) animator->SetAnimatorTrigger("KnockDown_Up");

    // Launched up and away from the attacker until the feet leave the ground.
    while (IsGrounded()) {
        SetVelocity({KnockbackForce * -dir, KnockdownUpForce, 0});
        co_await engine::next_fixed_step();
    }
    while (rb && rb->velocity().y >= 0) co_await engine::next_fixed_step();

    if (animator) animator->SetAnimatorTrigger("KnockDown_Down");
    while (!IsGrounded()) co_await engine::next_fixed_step();

    if (animator) animator->SetAnimatorTrigger("KnockDown_End");
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());
    if (animator) {
        animator->SetAnimatorFloat("MovementSpeed", 0);
        animator->ShowDustEffectLand();
    }
    enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
    Move(engine::Vec3::zero(), 0);
    if (auto* shake = main_camera_component<CamShake>(world()))
        shake->Shake(hit_feel::kKnockdownLandShake);
    if (animator) animator->ShowDustEffectLand();

    // The body slides out as the horizontal speed dies away.
    const engine::Vec3 from = rb ? rb->velocity() : engine::Vec3::zero();
    for (float t = 0; t < 1;) {
        const float vy = rb ? rb->velocity().y : 0.0f;
        const float step = world().time().fixed_delta_time();
        SetVelocity(engine::lerp(engine::Vec3{from.x, vy + gravity_y() * step, from.z},
                                 engine::Vec3{0, vy, 0}, t));
        t += step / hit_feel::kKnockdownSlideSeconds;
        co_await engine::next_fixed_step();
    }

    Move(engine::Vec3::zero(), 0);
    co_await engine::wait_seconds(KnockdownTimeout);
    enemyState = UNITSTATE::STANDUP;
    if (animator) animator->SetAnimatorTrigger("StandUp");
    invoke("Ready", standUpTime);
}

engine::Sequence EnemyActions::GroundHit() {
    cancel_invoke();
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyGroundPunchHit", transform().position());
    if (animator) animator->SetAnimatorTrigger("GroundHit");
    co_await engine::wait_seconds(KnockdownTimeout);
    // A body killed on the ground stays down.
    if (!isDead && animator) animator->SetAnimatorTrigger("StandUp");
    invoke("Ready", standUpTime);
}

// ---- walking ----

void EnemyActions::WalkTo(float proximityRange, float movementMargin) {
    LookAtTarget(target);
    enemyState = UNITSTATE::WALK;
    if (!target) return;

    // An engager's depth slot is kept within [0, attack range], so that it
    // still ends up inside the depth its attacks reach.
    float z = ZSpread;
    if (enemyTactic == ENEMYTACTIC::ENGAGE) z = std::clamp(ZSpread, 0.0f, attackRangeDistance);
    const engine::Vec3 dirToTarget =
        target->transform().position() - (transform().position() + engine::Vec3{0, 0, z});

    const auto speed_now = [this] { return rb ? rb->velocity().length() : 0.0f; };
    const auto path_clear = [this] { return IsGrounded() && !WallSpotted() && !PitfallSpotted(); };

    if (distance >= proximityRange) {
        moveDirection = {dirToTarget.x, 0, dirToTarget.z};
        if (path_clear()) {
            Move(moveDirection.normalized(), walkSpeed);
            // The body's speed is that of the last physics step.
            if (animator) animator->SetAnimatorFloat("MovementSpeed", speed_now());
            return;
        }
    } else if (distance <= proximityRange - movementMargin) {
        // Straight back along x, without changing depth.
        moveDirection = {-dirToTarget.x, 0, 0};
        if (path_clear()) {
            Move(moveDirection.normalized(), walkBackwardSpeed);
            if (animator) animator->SetAnimatorFloat("MovementSpeed", -speed_now());
            return;
        }
    }
    Move(engine::Vec3::zero(), 0);
    if (animator) animator->SetAnimatorFloat("MovementSpeed", 0);
}

// ---- probes ----
// Trigger volumes (wave areas, the kill box) are neither ground nor walls,
// so the probes look at solid colliders only.

bool EnemyActions::IsGrounded() {
    auto* physics = world().service<engine::Physics>();
    if (!physics || !capsule) return isGrounded = false;
    const engine::Bounds b = capsule->bounds();
    const engine::Vec3 bottom = b.center - engine::Vec3::up() * (b.extents.y - 0.1f);
    isGrounded = physics->check_capsule(b.center, bottom, capsule->radius(), CollisionLayer,
                                        engine::QueryTriggers::Ignore);
    return isGrounded;
}

bool EnemyActions::WallSpotted() {
    auto* physics = world().service<engine::Physics>();
    if (!physics || !capsule) return wallspotted = false;
    const engine::Vec3 center =
        transform().position() + capsule->center() + moveDirection.normalized() * lookaheadDistance;
    wallspotted = physics->check_sphere(center, capsule->radius(), CollisionLayer,
                                        engine::QueryTriggers::Ignore);
    return wallspotted;
}

bool EnemyActions::PitfallSpotted() {
    if (ignoreCliffs) return cliffSpotted = false;
    auto* physics = world().service<engine::Physics>();
    if (!physics) return cliffSpotted = false;
    const float radius = capsule ? capsule->radius() : 0.0f;
    const engine::Vec3 origin =
        transform().position() + engine::Vec3::up() * 0.3f +
        engine::Vec3::right() * ((radius + lookaheadDistance) * moveDirection.normalized().x);
    engine::RaycastHit hit;
    cliffSpotted = !physics->raycast(origin, engine::Vec3::down(), 1.0f, hit, CollisionLayer,
                                     engine::QueryTriggers::Ignore);
    return cliffSpotted;
}

// ---- facing ----

void EnemyActions::TurnToDir(DIRECTION dir) {
    transform().set_forward(engine::Vec3::forward() * facing_sign(dir));
}

void EnemyActions::LookAtTarget(const engine::Ref<engine::GameObject>& _target) {
    if (!_target) return;
    currentDirection = _target->transform().position().x < transform().position().x
                           ? DIRECTION::Right
                           : DIRECTION::Left;
    if (animator) animator->SetDirection(currentDirection);
    const engine::Vec3 wanted = engine::Vec3::forward() * facing_sign(currentDirection);
    const float max_turn = rotationSpeed * world().time().delta_time();
    transform().set_forward(engine::rotate_towards(transform().forward(), wanted, max_turn, 0));
}

// ---- effects, recovery, tuning ----

void EnemyActions::ShowHitEffectAtPosition(engine::Vec3 pos) {
    if (BangBang::bang_effect) return;
    const int r = world().random().range(0, 3);
    // At the contact point itself: a spark raised above it showed over the head.
    world().instantiate(kHitEffects[static_cast<std::size_t>(r)], pos, engine::Quat::identity());
}

float EnemyActions::body_radius() const {
    return capsule ? capsule->radius() : 0.3f;
}

void EnemyActions::Ready() {
    enemyState = UNITSTATE::IDLE;
    if (animator) {
        animator->SetAnimatorTrigger("Idle");
        animator->SetAnimatorFloat("MovementSpeed", 0);
    }
    Move(engine::Vec3::zero(), 0);
}

void EnemyActions::SetRandomValues() {
    engine::Random& random = world().random();
    walkSpeed *= random.range(0.8f, 1.2f);
    walkBackwardSpeed *= random.range(0.8f, 1.2f);
    attackInterval *= random.range(0.7f, 1.5f);
    KnockdownTimeout *= random.range(0.7f, 1.5f);
    KnockdownUpForce *= random.range(0.8f, 1.2f);
    KnockbackForce *= random.range(0.7f, 1.5f);
}

void EnemyActions::DestroyUnit() {
    if (OnUnitDestroy.has_subscribers())
        OnUnitDestroy.raise(engine::Ref<engine::GameObject>(&game_object()));
}

// ---- names ----

std::vector<std::string> split_enemy_names(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '\n' || c == '\r')
            pieces.emplace_back();
        else
            pieces.back().push_back(c);
    }
    return pieces;
}

std::string EnemyActions::GetRandomName() {
    if (!enemyNamesList) {
        engine::log_warning(
            "no list of names was found, please create 'EnemyNames.txt' that contains a list of "
            "enemy names");
        return {};
    }
    const std::vector<std::string> names = split_enemy_names(*enemyNamesList);
    const int count = static_cast<int>(names.size());
    std::string pick;
    for (int i = 0; i < kNamePicks; ++i) {
        pick = names[static_cast<std::size_t>(world().random().range(0, count))];
        if (!pick.empty()) break;
    }
    return pick;
}

}  // namespace kravok
