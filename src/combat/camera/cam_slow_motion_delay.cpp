#include "combat/camera/cam_slow_motion_delay.h"

#include "combat/stage/game_settings.h"

namespace kravok {

void CamSlowMotionDelay::register_messages(engine::MessageTable& t) {
    t.on("StartSlowMotionDelay", &CamSlowMotionDelay::StartSlowMotionDelay);
}

void CamSlowMotionDelay::StartSlowMotionDelay(float duration) {
    stop_sequence(kSequenceName);
    start_sequence(SlowMotionDelay(duration), kSequenceName);
}

float CamSlowMotionDelay::settings_time_scale() {
    auto settings = GameSettings::Load(world());
    return settings ? settings->timeScale : 1.0f;
}

engine::Sequence CamSlowMotionDelay::SlowMotionDelay(float duration) {
    world().time().set_time_scale(slowMotionTimeScale);
    slowing_ = true;
    // Real time: the wait must end although it slows game time.
    co_await engine::wait_realtime(duration);
    slowing_ = false;
    restore_time_scale();
}

// Only a slow motion still running ends: a pause begun meanwhile (time
// at 0) stays, or the fight would run on under the pause panel.
void CamSlowMotionDelay::restore_time_scale() {
    if (world().time().time_scale() == slowMotionTimeScale)
        world().time().set_time_scale(settings_time_scale());
}

void CamSlowMotionDelay::on_disable() {
    // The camera going away mid-effect ends the sequence; without this the
    // game would stay in slow motion for good.
    if (!slowing_) return;
    slowing_ = false;
    restore_time_scale();
}

}  // namespace kravok
