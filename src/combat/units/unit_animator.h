#pragma once
// UnitAnimator: the one bridge between a unit's logic (on the root object)
// and its animated model (the child this component sits on, with the
// engine's Animator).
//
// Downwards the logic sets animator parameters through it and asks it for
// effects, short pushes (AddForce) and the death blink. Upwards the clips'
// events (Check4Hit, Ready, PlaySFX, CamShake, SpawnProjectile,
// ShowIngamePanel) arrive here and are forwarded to PlayerCombat or EnemyAI
// on the parent.
//
// Three situations, decided as follows:
// - showcase: the scene active at creation had build index 0. Models only
//   play for show: parameters and forwarding are ignored, and a hit frame
//   plays the kick sound (and at most one hit effect a second).
// - entry sequence: entry_character::is_entry is set at the moment of the
//   call. Parameters, direction changes, Ready, pushes and shakes are
//   ignored; effects and hit tests still run.
// - combat: neither.

#include <string>

#include "combat/units/direction.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace kravok {

class UnitAnimator : public engine::Component {
  public:
    // Facing used by AddForce; the fighter's movement copies its own facing
    // in every physics step, enemies set it through SetDirection.
    DIRECTION currentDirection = DIRECTION::Right;
    engine::Template DustEffectLand;
    engine::Template DustEffectJump;
    engine::Template HitEffect;
    engine::Template DefendEffect;
    // Showcase only: played on every hit frame, and with the hit effect.
    std::shared_ptr<const engine::AudioClip> kick_sound;
    std::shared_ptr<const engine::AudioClip> hit_sound;
    // Taken from the same object at creation when not set.
    engine::Ref<engine::Animator> animator;
    bool isplayer = false;
    // The scene active at creation and its build index; 0 means showcase.
    int current_scene = 0;
    int scene_index = -1;
    // Looked up only in the showcase and during the entry sequence.
    engine::Ref<engine::AudioSource> AS;
    // Showcase: a hit effect was shown during the last second.
    bool once = false;

    static void register_messages(engine::MessageTable& t);

    void awake() override;

    // ---- from the logic ----
    void SetAnimatorTrigger(const std::string& triggerName);
    void SetAnimatorBool(const std::string& name, bool state);
    void SetAnimatorFloat(const std::string& name, float value);
    void SetDirection(DIRECTION dir);
    void ShowHitEffect();
    // The hit effect where the blow met the body (a world point).
    void ShowHitEffectAt(engine::Vec3 contact);
    void ShowDefendEffect();
    void ShowDustEffectLand();
    void ShowDustEffectJump();
    // A short push along the facing that eases out over about 1/8 s of
    // physics time; negative pushes backwards. Pushes run side by side.
    void AddForce(float force);
    engine::Sequence AddForceCoroutine(float force);
    // Blinks the model faster and faster for 2 s after the delay, then
    // destroys the whole unit (at once when the model has no renderers).
    engine::Sequence FlickerCoroutine(float delayBeforeStart);

    // ---- animation events ----
    void Check4Hit();
    void Ready();
    void PlaySFX(const std::string& sfxName);
    void CamShake(float intensity);
    void SpawnProjectile(const std::string& name);
    void ShowIngamePanel();

    // Which situation a call is in.
    bool in_showcase() const { return scene_index == 0; }
    bool in_entry_sequence() const;
    bool in_combat() const { return !in_showcase() && !in_entry_sequence(); }

  private:
    engine::Sequence check_for_wait();
    void spawn_effect(const engine::Template& effect, engine::Vec3 offset);
    engine::GameObject* unit() const;
    engine::Rigidbody* unit_body() const;
};

}  // namespace kravok
