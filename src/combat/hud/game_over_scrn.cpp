/*
 * Cycles a label's colour and reloads the active scene on a confirming input. Punch and kick
 * arrive through the combat input event, a tap or Return is polled in update, and both ways end in
 * RestartLevel. That starts the sound, the flicker and the fade, and leaves the reload to a
 * delayed message.
 */
#include "combat/hud/game_over_scrn.h"

#include <cmath>

#include "combat/input/input_manager.h"
#include "combat/sound/global_audio_player.h"
#include "combat/sound/sound_names.h"
#include "effects/button_flicker.h"
#include "platform/input/input.h"

namespace kravok {

void GameOverScrn::register_messages(engine::MessageTable& t) {
    // RestartLevel invokes this handler by the same string, so the two must change together.
    t.on("RestartScene", &GameOverScrn::RestartScene);
}

void GameOverScrn::on_enable() {
    InputManager::onCombatInputEvent.subscribe(this, [this](INPUTACTION a) { InputEvent(a); });
}

void GameOverScrn::on_disable() {
    InputManager::onCombatInputEvent.unsubscribe(this);
}

void GameOverScrn::InputEvent(INPUTACTION action) {
    if (action == INPUTACTION::PUNCH || action == INPUTACTION::KICK) RestartLevel();
}

void GameOverScrn::update() {
    if (engine::Text* label = text.get(); label && label->game_object().active_in_hierarchy()) {
        // Back and forth over 0..1.
        const float p = world().time().time() * speed;
        // The second half of each 0..2 span runs backwards: p = 2.6 gives 0.6, while p = 3.5 gives
        // 1.5 and so 0.5.
        const float phase = std::fmod(std::fabs(p), 2.0f);
        label->color = ColorTransition.evaluate(phase <= 1.0f ? phase : 2.0f - phase);
    }
    const engine::Input* in = world().service<engine::Input>();
    if (in && (in->primary_pressed() || in->key_down(engine::Key::Return))) RestartLevel();
}

void GameOverScrn::RestartLevel() {
    // One press can arrive both ways, and further presses can come before the reload; only the
    // first gets through.
    if (restartInProgress) return;
    restartInProgress = true;
    GlobalAudioPlayer::PlaySFX(sound::ButtonStart);
    if (ButtonFlicker* flicker = get_component_in_children<ButtonFlicker>())
        flicker->StartButtonFlicker();
    if (UIFader* f = fader.get()) f->Fade(UIFader::FADE::FadeOut, 0.5f, 0.5f);
    // At normal time scale this matches the fade above, 0.5 seconds of delay and 0.5 of fading.
    invoke("RestartScene", 1.0f);
}

void GameOverScrn::RestartScene() {
    restartInProgress = false;
    world().scenes().load(world().scenes().active_name());
}

}  // namespace kravok
