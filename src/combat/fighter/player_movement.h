#pragma once
// PlayerMovement: walks, turns and jumps the fighter from the two input
// streams of InputManager. Each frame's direction moves the fighter on the
// ground or steers it in the air; JUMP starts a jump. It keeps the fighter
// in the camera's view and off the walls, feeds the animator the ground and
// fall flags, the walking speed and the facing, and changes nothing once
// the level has ended (GameManager::is_game_ended) or the fighter is dead.
//
// Velocity requests wait as a pending velocity until the next physics step,
// which writes the last one into the body, but only while the fighter's
// state is one of MovementStates (attacks and hits hold them back).

#include <cstdint>
#include <string>
#include <vector>

#include "combat/fighter/player_movement_tuning.h"
#include "combat/input/input_action.h"
#include "combat/units/direction.h"
#include "combat/units/unit_state.h"
#include "platform/core/engine.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace kravok {

class UnitAnimator;

class PlayerMovement : public engine::Component, public PlayerMovementTuning {
  public:
    engine::Ref<UnitAnimator> animator;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<UnitState> playerState;
    engine::Ref<engine::CapsuleCollider> capsule;

    // The tunables (PlayerMovementTuning) come from the fighters file.
    PlayerMovementTuning& tuning() { return *this; }
    // Kept for content; air steering is always on.
    bool AllowAirControl = false;
    // The ground and the walls, for the probes.
    engine::LayerMask CollisionLayer;

    // 0 until the first horizontal input.
    DIRECTION currentDirection = static_cast<DIRECTION>(0);
    engine::Vec2 inputDirection;
    bool jumpInProgress = false;
    bool isGrounded = false;
    bool isDead = false;
    engine::Vec3 fixedVelocity;
    bool updateVelocity = false;
    engine::ViewVolume frustrumPlanes{};
    bool playerInCameraView = false;
    // Kept for content; the view test always looks one unit ahead.
    float frustrumDistance = 1.0f;
    // States in which input moves the fighter and pending velocities are applied.
    std::vector<UNITSTATE> MovementStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::JUMPING,
                                          UNITSTATE::JUMPKICK, UNITSTATE::LAND};

    static void register_messages(engine::MessageTable& t);

    void on_enable() override;
    void on_disable() override;
    void start() override;
    void fixed_update() override;

    void InputEvent(engine::Vec2 dir);
    void InputEventAction(INPUTACTION action);
    void SetVelocity(engine::Vec3 velocity);
    bool IsGrounded();
    bool WallInFront();
    bool PlayerInsideCamViewArea();
    void LookToDir(DIRECTION dir);
    void SetDirection(DIRECTION dir);
    void updateDirection();
    DIRECTION getCurrentDirection() const { return currentDirection; }
    void setPlayerState(UNITSTATE state);
    void CancelJump();
    void Death();
    engine::Sequence doJump();

  private:
    void MoveGrounded();
    void MoveAirborne();
    bool level_ended() const;
    bool in_movement_state() const;
    UNITSTATE state() const;
    // Vertical speed after one physics step of gravity: pending velocities
    // replace the body's velocity, so gravity is integrated by hand.
    float falling_speed() const;
};

}  // namespace kravok
