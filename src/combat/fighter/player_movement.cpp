/*
 * Turns stick and jump input into velocity requests for the fighter's body and keeps its facing,
 * ground contact and animator flags up to date. Stick events go to grounded or airborne movement
 * depending on jumpInProgress, and both leave their result with SetVelocity for fixed_update to
 * write. A jump runs as a sequence paced by physics steps, from takeoff through landing recovery.
 * The UnitState is shared with combat, so a state outside MovementStates holds back input and
 * pending velocity alike. Once the game has ended, input and physics steps are ignored.
 */
#include "combat/fighter/player_movement.h"

#include <algorithm>
#include <cmath>

#include "combat/fighter/facing_turn.h"
#include "combat/input/input_manager.h"
#include "combat/sound/global_audio_player.h"
#include "combat/units/unit_animator.h"
#include "level/state/game_manager.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace kravok {

using engine::Vec2;
using engine::Vec3;

void PlayerMovement::register_messages(engine::MessageTable& t) {
    t.on("Death", &PlayerMovement::Death);
}

void PlayerMovement::on_enable() {
    // The handlers capture this, so on_disable has to remove them, using the same key, before the
    // component goes away.
    InputManager::onInputEvent.subscribe(this, [this](Vec2 d) { InputEvent(d); });
    InputManager::onCombatInputEvent.subscribe(this,
                                               [this](INPUTACTION a) { InputEventAction(a); });
}

void PlayerMovement::on_disable() {
    InputManager::onInputEvent.unsubscribe(this);
    InputManager::onCombatInputEvent.unsubscribe(this);
}

void PlayerMovement::start() {
    if (!animator) animator = get_component_in_children<UnitAnimator>();
    if (!rb) rb = get_component<engine::Rigidbody>();
    if (!playerState) playerState = get_component<UnitState>();
    if (!capsule) capsule = get_component<engine::CapsuleCollider>();
    // A missing component is logged but not fatal, as later uses check for null. Without a
    // capsule, for example, IsGrounded returns false and no jump can start.
    if (!animator) engine::log_error("No animator found inside " + name());
    if (!rb) engine::log_error("No Rigidbody component found on " + name());
    if (!playerState) engine::log_error("No UnitState component found on " + name());
    if (!capsule) engine::log_error("No Capsule Collider found on " + name());
}

bool PlayerMovement::level_ended() const {
    return GameManager::is_game_ended;
}

UNITSTATE PlayerMovement::state() const {
    const UnitState* s = playerState.get();
    return s ? s->currentState : UNITSTATE::IDLE;
}

bool PlayerMovement::in_movement_state() const {
    return std::find(MovementStates.begin(), MovementStates.end(), state()) != MovementStates.end();
}

// SetVelocity replaces all three axes, so movement must pass the fall along or it would be
// cancelled. From -2 with gravity -9.81 and a 0.02 step this gives about -2.196.
float PlayerMovement::falling_speed() const {
    const engine::Rigidbody* body = rb.get();
    const engine::Physics* physics = world().service<engine::Physics>();
    const float vy = body ? body->velocity().y : 0.0f;
    const float gy = physics ? physics->gravity().y : 0.0f;
    return vy + gy * world().time().fixed_delta_time();
}

void PlayerMovement::fixed_update() {
    if (level_ended()) return;
    // Refreshed first, because the animator flags below and the waits in doJump read this field.
    isGrounded = IsGrounded();
    if (UnitAnimator* a = animator.get()) {
        a->SetAnimatorBool("isGrounded", isGrounded);
        const float vy = rb ? rb->velocity().y : 0.0f;
        // The margin of 0.1 lets the fall begin around the top of the arc. A knockdown is left out
        // because it triggers its own poses.
        a->SetAnimatorBool("Falling", !isGrounded && vy < 0.1f && state() != UNITSTATE::KNOCKDOWN);
        a->currentDirection = currentDirection;
    }
    playerInCameraView = PlayerInsideCamViewArea();
    // Outside the movement states (attacks, hits) the request waits for
    // the first step back in one, unless something replaces it first.
    if (updateVelocity && in_movement_state()) {
        if (engine::Rigidbody* body = rb.get()) body->set_velocity(fixedVelocity);
        updateVelocity = false;
    }
}

void PlayerMovement::InputEvent(Vec2 dir) {
    if (level_ended()) return;
    // Stored even when the state refuses movement, so WallInFront works from the latest stick
    // position.
    inputDirection = dir;
    if (!in_movement_state() || isDead) return;
    if (jumpInProgress) {
        MoveAirborne();
    } else {
        MoveGrounded();
    }
}

void PlayerMovement::MoveGrounded() {
    // The short landing recovery freezes input.
    if (state() == UNITSTATE::LAND) return;
    const float g = falling_speed();
    const bool moving = inputDirection.x != 0 || inputDirection.y != 0;
    if (rb && moving && !WallInFront() && PlayerInsideCamViewArea()) {
        // World x and z run against the stick: x 0.5 with walkSpeed 4 asks for -2.
        SetVelocity({-inputDirection.x * walkSpeed, g, -inputDirection.y * ZSpeed});
        setPlayerState(UNITSTATE::WALK);
    } else {
        SetVelocity({0, g, 0});
        setPlayerState(UNITSTATE::IDLE);
    }
    // At the edge of the view, depth input slides the fighter along the line
    // from the camera, so it can come back into view.
    if (!PlayerInsideCamViewArea() && inputDirection.y != 0) {
        if (engine::Camera* cam = engine::Camera::main(world())) {
            // The speed grows with the distance from the camera. A fighter 2 away in x and -6 in
            // z, with stick y -1, gets x -2 and z 6, which is towards the camera. This replaces
            // the request made just above.
            const Vec3 v =
                (transform().position() - cam->transform().position()) * inputDirection.y;
            SetVelocity({v.x, g, v.z});
        }
    }
    if (inputDirection.x != 0) {
        currentDirection = inputDirection.x > 0 ? DIRECTION::Right : DIRECTION::Left;
    }
    if (UnitAnimator* a = animator.get()) {
        a->SetAnimatorFloat("MovementSpeed", rb ? rb->velocity().length() : 0.0f);
    }
    LookToDir(currentDirection);
}

void PlayerMovement::MoveAirborne() {
    if (level_ended()) return;
    const float vy = falling_speed();
    if (!WallInFront() && PlayerInsideCamViewArea()) {
        // Rounding halves to even: a stick within 30 degrees of straight up
        // or down neither turns nor steers.
        const float steer = std::nearbyint(-inputDirection.x);
        DIRECTION d = currentDirection;
        // A weak stick gives a direction of 0, which LookToDir ignores: x 0.4 rounds to 0, so the
        // facing stays.
        if (inputDirection.x != 0) d = static_cast<DIRECTION>(static_cast<int>(steer));
        LookToDir(d);
        const float s = std::clamp(steer, -1.0f, 1.0f);
        const float step = world().time().fixed_delta_time();
        const float vx0 = rb ? rb->velocity().x : 0.0f;
        // Each pass adds a slice of speed: with AirMaxSpeed 5, AirAcceleration 4 and a 0.02 step
        // it is 0.4, so 4.8 would become 5.2 and is held at 5.
        const float vx =
            std::clamp(vx0 + AirMaxSpeed * s * step * AirAcceleration, -AirMaxSpeed, AirMaxSpeed);
        // A request not yet written, such as the upward speed of doJump, must survive; replacing
        // it here would lose the takeoff. It also limits steering to one slice per physics step,
        // however many input events arrive.
        if (updateVelocity) return;
        SetVelocity({vx, vy, AllowDepthJumping ? -inputDirection.y * ZSpeed : 0.0f});
    } else if (!updateVelocity) {
        // A wall ahead or the edge of the view: drop straight down.
        SetVelocity({0, vy, 0});
    }
}

void PlayerMovement::InputEventAction(INPUTACTION action) {
    if (level_ended() || !in_movement_state() || action != INPUTACTION::JUMP || isDead) return;
    if (state() == UNITSTATE::JUMPING || !IsGrounded()) return;
    // Ends the landing recovery of an earlier jump, so two jump sequences never drive the state
    // together.
    stop_all_sequences();
    start_sequence(doJump(), "doJump");
}

engine::Sequence PlayerMovement::doJump() {
    jumpInProgress = true;
    setPlayerState(UNITSTATE::JUMPING);
    if (UnitAnimator* a = animator.get()) {
        a->SetAnimatorBool("JumpInProgress", true);
        a->SetAnimatorTrigger("JumpUp");
        a->ShowDustEffectJump();
    }
    if (!jumpUpVoice.empty())
        GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, transform().position());
    co_await engine::next_fixed_step();

    // Straight up: air steering adds the horizontal speed afterwards.
    while (isGrounded) {
        // Asked for again until the ground check fails. It reaches slightly below the feet, so
        // after a single push the wait for landing could end at once.
        SetVelocity({0, JumpForce, 0});
        co_await engine::next_fixed_step();
    }
    while (!isGrounded) co_await engine::next_fixed_step();

    setPlayerState(UNITSTATE::LAND);
    SetVelocity(Vec3::zero());
    if (UnitAnimator* a = animator.get()) {
        a->SetAnimatorFloat("MovementSpeed", 0);
        a->SetAnimatorBool("JumpInProgress", false);
        a->SetAnimatorBool("JumpKickActive", false);
        a->ShowDustEffectLand();
    }
    GlobalAudioPlayer::PlaySFX("FootStep");
    if (!jumpLandVoice.empty()) {
        GlobalAudioPlayer::PlaySFXAtPosition(jumpLandVoice, transform().position());
    }
    // Stick input goes back to MoveGrounded from here, which still refuses it while the state is
    // LAND.
    jumpInProgress = false;

    if (state() != UNITSTATE::LAND) co_return;
    co_await engine::wait_seconds(landRecoveryTime);
    // A hit during the recovery owns the state now; leave it alone.
    if (state() == UNITSTATE::LAND) setPlayerState(UNITSTATE::IDLE);
}

void PlayerMovement::SetVelocity(Vec3 velocity) {
    if (level_ended()) return;
    // There is room for one request, so a later call before the next write replaces the earlier
    // one.
    fixedVelocity = velocity;
    updateVelocity = true;
}

// Also refreshes the isGrounded field, so a call between physics steps changes what doJump and
// LookToDir see.
bool PlayerMovement::IsGrounded() {
    engine::Physics* physics = world().service<engine::Physics>();
    const engine::CapsuleCollider* c = capsule.get();
    if (!physics || !c) {
        isGrounded = false;
        return false;
    }
    const Vec3 pos = transform().position();
    // With a radius of 0.4 the lower sphere is centred 0.3 above the position, so its lowest point
    // is at -0.1.
    const float r = c->radius();
    // Reaches 0.1 below the feet.
    isGrounded =
        physics->check_capsule(pos + c->center(), pos + Vec3::up() * (r - 0.1f), r, CollisionLayer);
    return isGrounded;
}

bool PlayerMovement::WallInFront() {
    engine::Physics* physics = world().service<engine::Physics>();
    const engine::CapsuleCollider* c = capsule.get();
    if (!physics || !c) return false;
    const float r = c->radius();
    // Subtracted below because movement runs against the stick. The sphere is raised by its radius
    // plus 0.1, which keeps its lowest point above the floor; the floor would otherwise count as a
    // wall, as the layer is the one used for the ground check.
    const Vec3 ahead = Vec3{inputDirection.x, 0, inputDirection.y} * lookAheadDistance;
    const Vec3 center = transform().position() + Vec3::up() * (r + 0.1f) - ahead;
    return physics->check_sphere(center, r, CollisionLayer);
}

bool PlayerMovement::PlayerInsideCamViewArea() {
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam) return true;
    frustrumPlanes = cam->view_volume();
    const float edge = capsule ? capsule->radius() : 0.5f;
    // The box sits one unit towards the side faced, so the fighter stops before leaving the view,
    // and turning back inwards can let it walk again.
    const Vec3 center =
        transform().position() + Vec3{static_cast<float>(to_int(currentDirection)), 0, 0};
    return engine::test_planes_aabb(frustrumPlanes, {center, Vec3{edge, edge, edge} * 0.5f});
}

void PlayerMovement::LookToDir(DIRECTION dir) {
    if (level_ended()) return;
    const int d = to_int(dir);
    if (d != 1 && d != -1) return;
    const float rate = isGrounded ? rotationSpeed : jumpRotationSpeed;
    // The rate is in radians per second: 10 over a 0.02 frame is 0.2 radians, about 11.5 degrees.
    // One call may therefore turn only part of the way, while currentDirection changes at once.
    const float max_degrees = rate * world().time().delta_time() * engine::kRadToDeg;
    // Always round the same way, so a block raised mid-turn reads the side
    // it is turning to or from (see facing_turn.h).
    transform().set_rotation(TurnTowardsFacing(transform().rotation(), dir, max_degrees));
    currentDirection = dir;
}

void PlayerMovement::SetDirection(DIRECTION dir) {
    if (level_ended()) return;
    currentDirection = dir;
    LookToDir(dir);
}

void PlayerMovement::updateDirection() {
    // Carries an unfinished turn on by another frame's worth.
    LookToDir(currentDirection);
}

void PlayerMovement::setPlayerState(UNITSTATE s) {
    if (UnitState* ps = playerState.get()) {
        ps->currentState = s;
    } else {
        engine::log_error("no playerState found on this gameObject");
    }
}

void PlayerMovement::CancelJump() {
    // The stopped sequence can no longer clear this flag, and stick input would keep going to
    // MoveAirborne.
    jumpInProgress = false;
    stop_all_sequences();
}

void PlayerMovement::Death() {
    isDead = true;
    // Like other requests, this one is written only in a movement state.
    SetVelocity(Vec3::zero());
}

}  // namespace kravok
