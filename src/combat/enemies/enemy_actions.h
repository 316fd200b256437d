#pragma once
// EnemyActions: the body of every enemy. It moves the enemy (through one
// pending velocity applied at the next physics step), turns it, starts its
// attacks, finds what an attack hits, reacts when the enemy is hit (block,
// flinch, knockdown, ground hit), stands it up again and announces its
// removal. It makes no decisions: EnemyAI derives from it and calls these
// operations every frame.
//
// An enemy template carries an EnemyAI (which is an EnemyActions), a
// model child with a UnitAnimator, a HealthSystem, a Rigidbody and a
// CapsuleCollider; it is tagged "Enemy" and sits on the layer "Enemy".
//
// Its tunables (EnemyActionsTuning) come from the enemies file, through
// the template; the attack list too, one copy per enemy.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/enemy_actions_tuning.h"
#include "combat/enemies/enemy_tactic.h"
#include "combat/enemies/range.h"
#include "combat/units/damage_object.h"
#include "combat/units/direction.h"
#include "combat/units/i_damagable.h"
#include "combat/units/unit_state.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/layers.h"
#include "platform/core/math/vec.h"
#include "platform/core/ref.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace kravok {

class UnitAnimator;

// The signature of OnUnitDestroy: the enemy's scene object ("Unit").
using UnitEventHandler = std::function<void(engine::Ref<engine::GameObject> Unit)>;

class EnemyActions : public engine::Component, public IDamagable, public EnemyActionsTuning {
  public:
    EnemyActionsTuning& tuning() { return *this; }

    // ---- links (set by the template, or found at start) ----
    // The unit this enemy fights; the object tagged "Player" when empty.
    engine::Ref<engine::GameObject> target;
    engine::Ref<UnitAnimator> animator;
    // The visual model; a reference for the scene only.
    engine::Ref<engine::GameObject> GFX;
    // Its velocity is written only in the physics step (see SetVelocity).
    engine::Ref<engine::Rigidbody> rb;
    // Used for the ground, wall and spacing tests.
    engine::Ref<engine::CapsuleCollider> capsule;

    // ---- attacks ----
    // At least one entry; the records are shared with the template.
    std::vector<std::shared_ptr<DamageObject>> AttackList;
    // The attack under way; CheckForHit uses it.
    std::shared_ptr<DamageObject> lastAttack;
    // Index into AttackList of the next (or the last random) attack.
    int AttackCounter = 0;
    bool canHitEnemies = false;
    bool canHitDestroyableObjects = false;
    // Game time of the last attack or of the last hit taken.
    float lastAttackTime = 0;

    // ---- name ----
    bool pickARandomName = false;
    // One name per line (LF or CR LF); the text resource "EnemyNames.txt".
    std::shared_ptr<const std::string> enemyNamesList;
    std::string enemyName;

    // ---- probes ----
    // Layers this enemy's attacks test; worked out at start.
    engine::LayerMask HitLayerMask;
    // Environment layers for the ground, wall and cliff probes.
    engine::LayerMask CollisionLayer;
    // Each enemy's speeds and attack interval vary a little (SetRandomValues).
    bool randomizeValues = true;

    // ---- state ----
    RANGE range = RANGE::ATTACKRANGE;
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
    UNITSTATE enemyState = UNITSTATE::IDLE;
    // 0 until the enemy first faces somewhere, then Left (1) or Right (-1).
    DIRECTION currentDirection = static_cast<DIRECTION>(0);
    bool targetSpotted = false;
    bool cliffSpotted = false;
    bool wallspotted = false;
    bool isGrounded = false;
    bool isDead = false;
    // Last walking direction (world space, y = 0).
    engine::Vec3 moveDirection;
    // Straight-line distance to the target, refreshed every frame.
    float distance = 0;
    engine::Vec3 fixedVelocity;
    bool updateVelocity = false;
    // Move() stops the enemy in these states, vertically too.
    std::vector<UNITSTATE> NoMovementStates{UNITSTATE::DEATH,
                                            UNITSTATE::ATTACK,
                                            UNITSTATE::DEFEND,
                                            UNITSTATE::GROUNDHIT,
                                            UNITSTATE::HIT,
                                            UNITSTATE::IDLE,
                                            UNITSTATE::KNOCKDOWNGROUNDED,
                                            UNITSTATE::STANDUP};
    // Hit() does anything at all only in these states.
    std::vector<UNITSTATE> HitableStates{
        UNITSTATE::ATTACK,  UNITSTATE::DEFEND, UNITSTATE::HIT,
        UNITSTATE::IDLE,    UNITSTATE::KICK,   UNITSTATE::PUNCH,
        UNITSTATE::STANDUP, UNITSTATE::WALK,   UNITSTATE::KNOCKDOWNGROUNDED};
    // Depth offset of this enemy's approach point, so groups fan out.
    float ZSpread = 0;
    // Target position minus own position, refreshed every frame.
    engine::Vec3 distanceToTarget;
    // States in which the enemy makes room for others that crowd it.
    std::vector<UNITSTATE> SpacingStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::ATTACK,
                                         UNITSTATE::DEFEND, UNITSTATE::HIT};
    // States in which a hit may be blocked.
    std::vector<UNITSTATE> defendableStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::DEFEND};
    // Raised with the enemy's object when it is removed from play (the wave
    // system listens). Shared by all enemies.
    static engine::Event<engine::Ref<engine::GameObject>> OnUnitDestroy;

    static void register_messages(engine::MessageTable& t);

    // ---- operations ----
    void OnStart();
    void OnFixedUpdate();
    void SetVelocity(engine::Vec3 velocity);
    void Move(engine::Vec3 vector, float speed);
    void ATTACK();
    // The hit frame of the attack (UnitAnimator::Check4Hit).
    void CheckForHit();
    void Hit(DamageObject& d) override;
    void Defend();
    engine::Sequence KnockDownSequence(engine::Ref<engine::GameObject> inflictor);
    engine::Sequence GroundHit();
    void WalkTo(float proximityRange, float movementMargin);
    bool WallSpotted();
    bool PitfallSpotted();
    bool IsGrounded();
    void TurnToDir(DIRECTION dir);
    void LookAtTarget(const engine::Ref<engine::GameObject>& _target);
    void ShowHitEffectAtPosition(engine::Vec3 pos);
    void Ready();
    void SetRandomValues();
    void DestroyUnit();
    std::string GetRandomName();

    // Whether enemyState is one of `states`.
    bool in_state(const std::vector<UNITSTATE>& states) const;

  protected:
    // World gravity along y (0 when the scene has no physics).
    float gravity_y() const;
    // Half the body's width, where blows meet it.
    float body_radius() const;
    // Takes out of `velocity` the walking into others too near and adds
    // the push away from them (given back in `push`).
    void MakeRoom(engine::Vec3& velocity, engine::Vec3& push) const;
    engine::Vec3 spacingPush_;

  private:
    // What a blow's box found, kept so a blow allocates nothing.
    std::vector<engine::Ref<engine::Collider>> hitsFound_;
};

// Splits a names text at every line feed and carriage return; empty pieces
// stay, as the random pick skips them.
std::vector<std::string> split_enemy_names(const std::string& text);

}  // namespace kravok
