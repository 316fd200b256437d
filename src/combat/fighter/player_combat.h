#pragma once
// PlayerCombat: everything the fighter does with fists, feet and weapons,
// and everything that happens to it when it is struck. It listens to the
// action stream (PUNCH, KICK) and the movement stream (to keep its facing),
// drives the fighter's animations through UnitAnimator, finds what an
// attack hits with a box test on the hit frame (CheckForHit, reached from
// the clip's Check4Hit event) and takes enemy hits through IDamagable.
//
// Chains: a press during a step queues the next one, which starts when the
// step's duration runs out (Ready); a press after a step ended continues
// the chain within the step's comboResetTime, and starts over otherwise.
//
// It talks to the in-level screen (the object tagged "Ingamegui") only by
// messages: a kick hides the control panel ("DeactivateInGamePanel"), a hit
// or the kick clip's ShowIngamePanel event shows it again
// ("ActivateInGamePanel"). Two seconds after death it reports the lost
// level to the GameManager on that object.
//
// Its own pending velocity (attacks, hits, knockdowns) is written into the
// body at the next physics step in every state, independently of
// PlayerMovement's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/fighter/player_combat_tuning.h"
#include "combat/input/input_action.h"
#include "combat/units/damage_object.h"
#include "combat/units/direction.h"
#include "combat/units/i_damagable.h"
#include "combat/units/unit_state.h"
#include "platform/core/engine.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace kravok {

class GameManager;
class InputManager;
class UnitAnimator;
struct Weapon;

class PlayerCombat : public engine::Component, public IDamagable, public PlayerCombatTuning {
  public:
    // The tunables (PlayerCombatTuning) come from the fighters file; the
    // attack chains below too, one copy per fighter.
    PlayerCombatTuning& tuning() { return *this; }
    // The hand bone: weapon models hang under it, projectiles start there.
    engine::Ref<engine::GameObject> weaponBone;
    engine::Ref<UnitAnimator> animator;
    engine::Ref<UnitState> playerState;
    engine::Ref<engine::Rigidbody> rb;
    // Index of the current step of the active chain.
    int attackNum = -1;
    std::vector<std::shared_ptr<DamageObject>> PunchCombo;
    std::vector<std::shared_ptr<DamageObject>> KickCombo;
    std::shared_ptr<DamageObject> JumpKickData;
    std::shared_ptr<DamageObject> GroundPunchData;
    std::shared_ptr<DamageObject> GroundKickData;
    // The attack under way; the hit test uses it.
    std::shared_ptr<DamageObject> lastAttack;
    // 0 until the first horizontal input; follows that input at all times.
    DIRECTION currentDirection = static_cast<DIRECTION>(0);
    // The pickup the fighter stands at (set by the pickup's messages).
    engine::Ref<engine::GameObject> itemInRange;
    std::shared_ptr<Weapon> currentWeapon;
    // Throws added to every thrown weapon picked up (the knives upgrade).
    int extraThrows = 0;
    // Kept for content; nothing reads it.
    DIRECTION defendDirection = DIRECTION::Right;
    bool continuePunchCombo = false;
    bool continueKickCombo = false;
    float lastAttackTime = 0.0f;
    bool targetHit = false;
    int hitKnockDownCount = 0;
    float LastHitTime = 0.0f;
    bool isDead = false;
    int EnemyLayer = -1;
    int DestroyableObjectLayer = -1;
    int EnvironmentLayer = -1;
    engine::LayerMask HitLayerMask;
    // Copied every frame from the animator bool "isGrounded".
    bool isGrounded = false;
    engine::Vec3 fixedVelocity;
    bool updateVelocity = false;
    engine::Ref<InputManager> inputManager;
    INPUTACTION lastAttackInput = INPUTACTION::NONE;
    DIRECTION lastAttackDirection = DIRECTION::Right;
    // The in-level screen object (tagged "Ingamegui"); the messages to the
    // screen go to it.
    engine::Ref<engine::GameObject> ingamegui_script;
    engine::Ref<GameManager> game_manager_script;
    // Combat input is accepted in these states.
    std::vector<UNITSTATE> AttackStates{UNITSTATE::IDLE,  UNITSTATE::WALK, UNITSTATE::JUMPING,
                                        UNITSTATE::PUNCH, UNITSTATE::KICK, UNITSTATE::DEFEND};
    // A hit has an effect only in these (JUMPING joins them at start unless
    // invulnerableDuringJump); the rest make the fighter invulnerable.
    std::vector<UNITSTATE> HitableStates{
        UNITSTATE::DEFEND,     UNITSTATE::HIT,        UNITSTATE::IDLE,  UNITSTATE::LAND,
        UNITSTATE::PUNCH,      UNITSTATE::KICK,       UNITSTATE::THROW, UNITSTATE::WALK,
        UNITSTATE::GROUNDKICK, UNITSTATE::GROUNDPUNCH};
    // The defend flag is applied in these.
    std::vector<UNITSTATE> DefendStates{UNITSTATE::IDLE, UNITSTATE::DEFEND, UNITSTATE::WALK};

    static void register_messages(engine::MessageTable& t);

    void on_enable() override;
    void on_disable() override;
    void start() override;
    void update() override;
    void fixed_update() override;

    void MovementInputEvent(engine::Vec2 inputVector);
    void CombatInputEvent(INPUTACTION action);
    void doAttack(const std::shared_ptr<DamageObject>& d, UNITSTATE state, INPUTACTION inputAction);
    void Ready();
    engine::Sequence JumpKickInProgress();
    void CheckForHit();
    void Defend(bool defend);
    void Hit(DamageObject& d) override;
    void UpdateHitCounter();
    void Defend(DamageObject& d);
    engine::Sequence KnockDownSequence(engine::Ref<engine::GameObject> inflictor);
    void ItemInRange(engine::GameObject* item);
    void ItemOutOfRange(engine::GameObject* item);
    void interactWithItem();
    void pickupItem();
    void equipWeapon(std::shared_ptr<Weapon> weapon);
    void useCurrentWeapon();
    engine::Sequence destroyCurrentWeapon(float delay);
    std::shared_ptr<Weapon> GetCurrentWeapon() const { return currentWeapon; }
    bool NearbyEnemyDown();
    bool isFacingTarget(const engine::GameObject* g) const;
    bool IsGrounded();
    void TurnToDir(DIRECTION dir);
    void Death();
    engine::Sequence ReStartLevel();
    void ShowIngameGui();
    void make_game_fail() {}

    // Sets a velocity to be written at the next physics step.
    void SetVelocity(engine::Vec3 velocity);

  private:
    void JumpKick();
    // The step a new press of a chain starts: the first when the chain is
    // new, complete, queued or its window has passed, else the next.
    int next_chain_index(const std::vector<std::shared_ptr<DamageObject>>& combo,
                         bool queued) const;
    engine::Bounds hit_box(DIRECTION dir) const;
    void overlaps(DIRECTION dir, std::vector<engine::Ref<engine::Collider>>& out);
    bool in_list(const std::vector<UNITSTATE>& list) const;
    UNITSTATE state() const;
    void set_state(UNITSTATE s);
    float now() const;
    // A message the in-level screen must answer.
    void send_to_gui(const char* message);
    void shake_camera(float intensity);
    void play_at_unit(const std::string& sfx);

    // What a blow's box found, kept so a blow allocates nothing.
    std::vector<engine::Ref<engine::Collider>> hitsFound_;
};

}  // namespace kravok
