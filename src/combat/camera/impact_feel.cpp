/*
 * Answers announced hits with a brief freeze of the game, a flash, camera shake and dust. Feel
 * chooses the strengths from the hit's outcome and weight, then HitStop lowers the world's time
 * scale and records when to resume. After that, update polls the clock until end_stop gives the
 * speed back.
 */
#include "combat/camera/impact_feel.h"

#include <algorithm>

#include "combat/camera/cam_shake.h"
#include "combat/units/unit_flash.h"

namespace kravok {

void ImpactFeel::on_enable() {
    HitReport::onHit.subscribe(this, [this](const HitReport& hit) { Feel(hit); });
}

void ImpactFeel::on_disable() {
    HitReport::onHit.unsubscribe(this);
    // No update comes while disabled, so a stop still running must end here or the game would stay
    // nearly frozen.
    end_stop();
}

void ImpactFeel::Feel(const HitReport& hit) {
    const bool blocked = hit.outcome == HitOutcome::Blocked;
    HitStop(blocked ? stopBlocked : (hit.heavy ? stopHeavy : stopLanded));
    engine::GameObject* victim = hit.victim.get();
    if (victim) {
        UnitFlash::Of(*victim).Flash(blocked ? blockFlashColor : flashColor,
                                     blocked ? blockFlashStrength : flashStrength, flashSeconds);
    }
    if (blocked) return;
    if (hit.heavy) {
        if (auto* shake = get_component<CamShake>()) shake->Shake(heavyShake);
    }
    if (victim && !knockbackDust.empty()) {
        const engine::Vec3 feet = victim->transform().position();
        world().instantiate(knockbackDust, {feet.x, feet.y + 0.1f, feet.z},
                            engine::Quat::identity());
    }
}

void ImpactFeel::HitStop(float seconds) {
    if (seconds <= 0) return;
    engine::Time& time = world().time();
    // Real time, because scaled game time barely advances during a stop.
    const double until = time.realtime_precise() + seconds;
    if (stopping_) {
        // Overlapping stops don't add up: 0.03 s requested 0.05 s into a 0.11 s stop would end at
        // 0.08 s, so 0.11 s stands.
        stop_until_ = std::max(stop_until_, until);
        return;
    }
    // Paused, or in a slow motion: the blow stops nothing.
    const float scale = time.time_scale();
    if (scale < kPlaySpeedFloor) return;
    resume_scale_ = scale;
    time.set_time_scale(kStopTimeScale);
    stopping_ = true;
    stop_until_ = until;
}

void ImpactFeel::update() {
    if (stopping_ && world().time().realtime_precise() >= stop_until_) end_stop();
}

void ImpactFeel::end_stop() {
    if (!stopping_) return;
    stopping_ = false;
    engine::Time& time = world().time();
    if (time.time_scale() == kStopTimeScale) time.set_time_scale(resume_scale_);
}

}  // namespace kravok
