#pragma once
// The training arena's practice dummy: a weighted post that takes the
// fighter's blows through the damage interface like any enemy would. Each
// hit sparks, sounds, rocks the dummy and shoves it away from the attacker
// (a knockdown blow launches it); it never falls and never dies, and a
// moment after the last blow it slides back to its spot. It counts
// what it took, and a headless run reports the counts in its summary line
// ("dummy_hits", "dummy_damage", "dummy_knockdowns").

#include "combat/units/i_damagable.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace content {

class PracticeDummy : public engine::Component, public kravok::IDamagable {
  public:
    engine::Template HitEffect;
    // Shoves along x, away from the attacker.
    float pushSpeed = 1.0f;
    float knockdownSpeed = 2.0f;
    float knockdownLift = 2.5f;
    // Left alone this long, it slides back to where it was set up.
    float returnDelay = 1.2f;
    float returnSpeed = 1.5f;
    // The part that rocks on a hit.
    engine::Ref<engine::GameObject> post;

    // The straw body's half width, where blows meet it.
    static constexpr float kBodyRadius = 0.26f;

    int hits = 0;
    int damage_taken = 0;
    int knockdowns = 0;

    void start() override;
    void Hit(kravok::DamageObject& d) override;
    void update() override;
    void fixed_update() override;

  private:
    engine::Ref<engine::Rigidbody> body_;  // found in start (fixed_update runs every step)
    void report() const;
    engine::Vec3 home_;
    float last_hit_ = -100;
    float rock_ = 0;      // degrees of tilt, springing back to 0
    float rock_vel_ = 0;  // degrees per second
};

}  // namespace content
