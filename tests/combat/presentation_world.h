#pragma once
// A small world for the fight's presentation side: the real input service
// (driven through its script), the UI service and the recording sound
// device. The game's statics start fresh with each world (a world's end
// resets them); the menus' sound switches, not yet among them, are reset
// here.

#include <gtest/gtest.h>

#include "combat/input/input_manager.h"
#include "combat/sound/global_audio_player.h"
#include "combat/units/health_system.h"
#include "level/state/game_manager.h"
#include "menus/audio/game_manager_1.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/input/sdl_input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "support/test_world.h"

namespace presentation_test {

inline void reset_sound_switches() {
    kravok::GameManager1::isSoundMute = false;
    kravok::GameManager1::isMusicMute = false;
}

class PresentationWorld : public ::testing::Test {
  protected:
    PresentationWorld() {
        reset_sound_switches();
        engine::SdlInputOptions in;
        in.read_pads = false;
        input = &world.add_service<engine::SdlInput>(in);
        world.expose_service_as<engine::Input>(*input);
        ui = &world.add_service<engine::UiSystem>();
        audio = &world.add_service<engine::AudioSystem>(engine::make_audio_backend(true));
        recorder = audio->recording();
    }
    ~PresentationWorld() override { reset_sound_switches(); }

  public:
    engine::ScriptedInput& script() { return input->script(); }

  protected:
    testing_support::TestWorld world;
    engine::SdlInput* input = nullptr;
    engine::UiSystem* ui = nullptr;
    engine::AudioSystem* audio = nullptr;
    engine::RecordingAudioBackend* recorder = nullptr;
};

}  // namespace presentation_test
