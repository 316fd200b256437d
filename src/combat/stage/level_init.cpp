/*
 * Prepares a level in awake and clears its screens again in on_destroy. Time settings come first,
 * then the services, then the music and the start menu, which rely on the services being there.
 */
#include "combat/stage/level_init.h"

#include "combat/camera/camera_follow.h"
#include "combat/hud/ui_manager.h"
#include "combat/input/input_manager.h"
#include "combat/sound/audio_player.h"

namespace kravok {

void LevelInit::register_messages(engine::MessageTable& t) {
    t.on("PlayMusic", &LevelInit::PlayMusic);
    t.on("ShowMenuAtStart", &LevelInit::ShowMenuAtStart);
}

void LevelInit::awake() {
    engine::World& w = world();
    settings = GameSettings::Load(w);
    // With no settings resource registered, the time scale and frame rate stay as they are.
    if (settings) {
        w.time().set_time_scale(settings->timeScale);
        w.time().set_target_frame_rate(settings->framerate);
    }
    const engine::Vec3 origin{};
    const engine::Quat none = engine::Quat::identity();
    // An instance already in the world wins over the create flag, so services are not doubled.
    if (!w.find_object_of_type<AudioPlayer>() && createAudioPlayer)
        audioplayer = w.instantiate("AudioPlayer", origin, none);
    if (!w.find_object_of_type<InputManager>() && createInputManager)
        w.instantiate("InputManager", origin, none);
    if (!w.find_object_of_type<UIManager>() && createUI) w.instantiate("UI", origin, none);
    if (!w.find_object_of_type<CameraFollow>() && createGameCamera)
        w.instantiate("GameCamera", origin, none);
    if (playMusic && createAudioPlayer) invoke("PlayMusic", 1.0f);
    // Must follow the UI step above, because ShowMenuAtStart looks the UIManager up and does
    // nothing when there is none.
    if (!showMenuAtStart.empty()) ShowMenuAtStart();
}

void LevelInit::on_destroy() {
    UIManager* ui = world().find_object_of_type<UIManager>(true);
    // The screens may already be gone when the level is destroyed.
    if (!ui) return;
    ui->DisableAllScreens();
    if (UIFader* fader = ui->UI_fader.get()) fader->Clear();
}

void LevelInit::PlayMusic() {
    engine::GameObject* holder = audioplayer.get();
    if (!holder) return;
    if (AudioPlayer* player = holder->get_component<AudioPlayer>()) player->playMusic(LevelMusic);
}

void LevelInit::ShowMenuAtStart() {
    if (UIManager* ui = world().find_object_of_type<UIManager>()) ui->ShowMenu(showMenuAtStart);
}

}  // namespace kravok
