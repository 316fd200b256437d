/*
 * Takes blows like a fighting unit, but answers them only with effects, counts and motion. Hit
 * records the blow, reports the totals, shoves the body and gives the tilt a kick; update then
 * lets the tilt swing out, and fixed_update brings the body home once returnDelay has passed since
 * the last blow. start must run first, as it stores the home position and finds the body.
 */
#include "content/units/practice_dummy.h"

#include <algorithm>

#include "combat/sound/global_audio_player.h"
#include "combat/units/hit_report.h"
#include "platform/physics/rigidbody.h"

namespace content {

void PracticeDummy::start() {
    home_ = transform().position();
    body_ = get_component<engine::Rigidbody>();
}

void PracticeDummy::fixed_update() {
    engine::Rigidbody* body = body_.get();
    if (!body || world().time().time() < last_hit_ + returnDelay) return;
    engine::Vec3 to = home_ - transform().position();
    // Height is left out, so only the distance along the floor counts and falling stays with the
    // physics.
    to.y = 0;
    const float far = to.length();
    // Close enough counts as home; this also keeps the division by `far` below away from zero.
    if (far < 0.02f) return;
    // Slows down near home: with returnSpeed 1.5 it goes at full speed from 0.6 units out, and at
    // 0.5 when 0.1 away.
    const engine::Vec3 v = to * (std::min(returnSpeed, 0.3f + far * 2) / far);
    body->set_velocity({v.x, body->velocity().y, v.z});
}

void PracticeDummy::Hit(kravok::DamageObject& d) {
    ++hits;
    last_hit_ = world().time().time();
    damage_taken += d.damage;
    if (d.knockDown) ++knockdowns;
    report();

    const engine::Vec3 at = transform().position();
    const engine::Vec3 contact = kravok::ContactPoint(game_object(), d, kBodyRadius);
    if (HitEffect) world().instantiate(HitEffect, contact, engine::Quat::identity());
    kravok::GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX, at + engine::Vec3{0, 1, 0});
    // Practice blows feel as blows on an enemy do.
    kravok::HitReport::Announce({&game_object(), d.inflictor, contact, kravok::HitOutcome::Landed,
                                 kravok::IsHeavyBlow(d, false)});

    // Away from whoever struck; straight back when nobody is named.
    float away = 0;
    if (engine::GameObject* by = d.inflictor.get())
        away = at.x < by->transform().position().x ? -1.0f : 1.0f;
    if (engine::Rigidbody* body = body_.get()) {
        const engine::Vec3 v = body->velocity();
        if (d.knockDown) {
            body->set_velocity({away * knockdownSpeed, knockdownLift, v.z});
        } else {
            body->set_velocity({away * pushSpeed, v.y, v.z});
        }
    }
    // With no attacker `away` is 0, so there is no sideways shove, but the post still rocks,
    // towards the positive side.
    rock_vel_ += (d.knockDown ? 420.0f : 220.0f) * (away == 0 ? 1.0f : away);
}

void PracticeDummy::update() {
    // A damped spring: the post rocks over and settles back upright.
    const float dt = world().time().delta_time();
    if (dt <= 0) return;
    // The speed is updated before the tilt, which keeps the spring steady at ordinary frame times.
    // From rest, a kick of 220 tilts the post about 13 degrees and 420 about 25, before it swings
    // back past upright and settles.
    rock_vel_ += (-90.0f * rock_ - 9.0f * rock_vel_) * dt;
    rock_ += rock_vel_ * dt;
    if (engine::GameObject* p = post.get()) {
        p->transform().set_local_rotation(engine::Quat::euler(0, 0, -rock_));
    }
}

// Called from Hit, so a run in which the dummy was never struck sets none of these keys.
void PracticeDummy::report() const {
    engine::RunReport& r = world().report();
    r.set("dummy_hits", hits);
    r.set("dummy_damage", damage_taken);
    r.set("dummy_knockdowns", knockdowns);
}

}  // namespace content
