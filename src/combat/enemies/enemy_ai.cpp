#include "combat/enemies/enemy_ai.h"

#include <cmath>

#include "combat/enemies/enemy_manager.h"
#include "combat/sound/global_audio_player.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"

namespace kravok {

void EnemyAI::register_messages(engine::MessageTable& t) {
    EnemyActions::register_messages(t);
    t.on("SetZSpread", &EnemyAI::SetZSpread);
    t.on("Death", &EnemyAI::Death);
    t.on("die_with_air_strike", &EnemyAI::die_with_air_strike);
}

void EnemyAI::die_with_air_strike() {
    if (isDead) return;
    auto* health = get_component<HealthSystem>();
    if (!health) {
        Death();
        return;
    }
    // As a killing blow: the health runs out (the bars follow), and "Death"
    // takes the enemy out of its wave and the level's count.
    health->invulnerable = false;
    health->SubstractHealth(health->CurrentHp);
}

void EnemyAI::start() {
    // Entries of enemies that went away without dying (a kill box, a level
    // left half-way) can never be fought again; left in the list they
    // would push every later enemy's depth slot to the cap.
    std::erase_if(EnemyManager::enemyList, [](const auto& e) { return !e; });
    EnemyManager::enemyList.emplace_back(&game_object());
    ZSpread = static_cast<float>(EnemyManager::enemyList.size()) - 1;
    invoke("SetZSpread", 0.1f);
    if (randomizeValues) SetRandomValues();
    OnStart();
}

void EnemyAI::update() {
    // Without a target (the fighter is gone) or with the AI off (the fighter
    // or this enemy died) the enemy stands idle, every frame.
    if (!target || !enableAI) {
        Ready();
        return;
    }
    range = GetDistanceToTarget();
    if (isDead) return;
    if (in_state(ActiveAIStates) && targetSpotted) {
        AI();
    } else if (distanceToTarget.length() < sightDistance) {
        // Once seen, never forgotten; the enemy acts from the next frame on.
        targetSpotted = true;
    }
}

void EnemyAI::fixed_update() {
    OnFixedUpdate();
}

void EnemyAI::AI() {
    LookAtTarget(target);

    // Any tactic strikes when the fighter walks into range; the tactics only
    // decide who walks in.
    if (range == RANGE::ATTACKRANGE && !cliffSpotted) {
        if (world().time().time() - lastAttackTime > attackInterval)
            ATTACK();
        else
            Ready();
        return;
    }

    const bool in_attack_range = range == RANGE::ATTACKRANGE;  // and a cliff was spotted
    switch (enemyTactic) {
        case ENEMYTACTIC::ENGAGE:
            // At a cliff edge with the fighter in range, an engager makes no
            // new move at all.
            if (!in_attack_range) WalkTo(attackRangeDistance, 0);
            break;
        case ENEMYTACTIC::KEEPCLOSEDISTANCE:
            WalkTo(closeRangeDistance, in_attack_range ? 0 : RangeMarging);
            break;
        case ENEMYTACTIC::KEEPMEDIUMDISTANCE:
            WalkTo(midRangeDistance, RangeMarging);
            break;
        case ENEMYTACTIC::KEEPFARDISTANCE:
            WalkTo(farRangeDistance, RangeMarging);
            break;
        case ENEMYTACTIC::STANDSTILL:
            Ready();
            break;
    }
}

RANGE EnemyAI::GetDistanceToTarget() {
    if (!target) return RANGE::FARRANGE;
    distanceToTarget = target->transform().position() - transform().position();
    distance = distanceToTarget.length();
    const float dx = std::fabs(distanceToTarget.x);

    // The bands overlap on purpose: CLOSERANGE reaches up to the middle
    // distance along x, MIDRANGE is judged on the straight-line distance.
    if (dx <= attackRangeDistance)
        return std::fabs(distanceToTarget.z) < hitZRange * 0.5f ? RANGE::ATTACKRANGE
                                                                : RANGE::CLOSERANGE;
    if (dx < midRangeDistance) return RANGE::CLOSERANGE;
    if (dx > closeRangeDistance && distance < farRangeDistance) return RANGE::MIDRANGE;
    return RANGE::FARRANGE;
}

void EnemyAI::SetEnemyTactic(ENEMYTACTIC tactic) {
    enemyTactic = tactic;
}

void EnemyAI::SetZSpread() {
    // Enemies that started together are all registered by now: spread them
    // symmetrically around the fighter's depth, one body width apart.
    const float n = static_cast<float>(EnemyManager::enemyList.size());
    const float radius = capsule ? capsule->radius() : 0.0f;
    ZSpread = zSpreadMultiplier * (ZSpread - (n - 1) * 0.5f) * (2 * radius);
    if (ZSpread > attackRangeDistance) ZSpread = attackRangeDistance - 0.1f;
}

void EnemyAI::Death() {
    // "Death" comes again with every further hit on a body at zero health.
    if (isDead) return;

    stop_all_sequences();
    cancel_invoke();
    enableAI = false;
    isDead = true;
    if (animator) animator->SetAnimatorBool("isDead", true);
    Move(engine::Vec3::zero(), 0);

    engine::Ref<engine::GameObject> self(&game_object());
    EnemyManager::RemoveEnemyFromList(self);
    // No hit box finds the body any more while it blinks out.
    game_object().set_layer(engine::layer::Default);

    if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED) {
        start_sequence(GroundHit(), "GroundHit");
    } else if (animator) {
        animator->SetAnimatorTrigger("Death");
    }
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyDeath", transform().position());

    if (animator) {
        animator->start_sequence(animator->FlickerCoroutine(2.0f), "FlickerCoroutine");
    } else {
        // Without a model to blink, the body goes when the blink would start.
        world().destroy(&game_object(), 2.0f);
    }
    enemyState = UNITSTATE::DEATH;
    DestroyUnit();
}

}  // namespace kravok
