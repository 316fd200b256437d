#pragma once
// Level set-up, when created: applies the settings' time scale and frame
// rate, creates the shared level services from their resources when the
// scene lacks them ("AudioPlayer", "InputManager", "UI", "GameCamera"),
// starts the level music a second later and shows the start screen.
//
// The screens ("UI") outlive the level, so that a fade-out can cover a
// reload; when the level goes, it takes down what it showed on them, and
// nothing of it stays over the next scene. The next level shows its own.

#include <memory>
#include <string>

#include "combat/stage/game_settings.h"
#include "platform/core/engine.h"

namespace kravok {

class LevelInit : public engine::Component {
  public:
    std::string LevelMusic = "Music";
    std::string showMenuAtStart;
    bool playMusic = true;
    bool createUI = true;
    bool createInputManager = true;
    bool createAudioPlayer = true;
    bool createGameCamera = true;
    engine::Ref<engine::GameObject> audioplayer;
    std::shared_ptr<const GameSettings> settings;

    static void register_messages(engine::MessageTable& t);

    void awake() override;
    void on_destroy() override;

    void PlayMusic();
    void ShowMenuAtStart();
};

}  // namespace kravok
