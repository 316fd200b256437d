/*
 * Destroys whatever enters the trigger and, for tagged objects whose flag is set, starts a named
 * sequence that fades out and reloads the active scene.
 */
#include "combat/stage/kill_box.h"

#include "combat/hud/ui_manager.h"
#include "platform/physics/collider.h"

namespace kravok {

void KillBox::on_trigger_enter(engine::Collider& other) {
    engine::GameObject& fallen = other.game_object();
    const bool restart = (RestartOnPlayerKill && fallen.compare_tag("Player")) ||
                         (RestartOnEnemyKill && fallen.compare_tag("Enemy"));
    // Several things falling in at once restart the level once.
    if (restart && !is_sequence_running("RestartLevel"))
        start_sequence(RestartLevel(), "RestartLevel");
    world().destroy(&fallen);
}

engine::Sequence KillBox::RestartLevel() {
    if (auto* ui = world().find_object_of_type<UIManager>()) {
        if (UIFader* fader = ui->UI_fader.get()) fader->Fade(UIFader::FADE::FadeOut, 0.7f, 0.0f);
        // Waits as long as the 0.7 given to the fade, so the reload comes after it; with no
        // UIManager the scene reloads at once.
        co_await engine::wait_seconds(0.7f);
    }
    world().scenes().load(world().scenes().active_name());
}

}  // namespace kravok
