// The level's shared resources as content builds them: the sound table with
// its synthesised clips, the effects player, the camera, and the screens
// with working touch controls.
#include "content/scenes/combat_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/camera/cam_shake.h"
#include "combat/camera/cam_slow_motion_delay.h"
#include "combat/camera/camera_follow.h"
#include "combat/hud/ui_manager.h"
#include "combat/input/input_manager.h"
#include "combat/sound/audio_player.h"
#include "combat/sound/global_audio_player.h"
#include "combat/sound/play_fx.h"
#include "combat/sound/sound_names.h"
#include "content/sound/combat_sounds.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/input/sdl_input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "support/test_world.h"

namespace {

// Registers only the level's shared resources and the services they use. No scene is loaded: each
// test instantiates the templates it needs by name through make(), so it controls which objects
// exist and in what order they appear.
class CombatResources : public ::testing::Test {
  protected:
    CombatResources() {
        engine::SdlInputOptions in;
        in.read_pads = false;
        input = &world.add_service<engine::SdlInput>(in);
        world.expose_service_as<engine::Input>(*input);
        world.add_service<engine::UiSystem>();
        // Passing true gives a backend that records what is played; the tests read it back through
        // audio->recording()->played_clips().
        audio = &world.add_service<engine::AudioSystem>(engine::make_audio_backend(true));
        content::register_combat_resources(world);
    }
    engine::GameObject& make(const char* name) {
        engine::GameObject* o = world.instantiate(name, {}, engine::Quat::identity());
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    testing_support::TestWorld world;
    engine::SdlInput* input = nullptr;
    engine::AudioSystem* audio = nullptr;
};

// The table test checks exactly these names, so a new fight sound is covered only once it is
// listed here.
const char* const kFightSounds[] = {
    kravok::sound::FootStep,
    kravok::sound::Drop,
    kravok::sound::DefendHit,
    kravok::sound::EnemyDeath,
    kravok::sound::EnemyGroundPunchHit,
    kravok::sound::ButtonStart,
    kravok::sound::Music,
    kravok::sound::PunchHit,
    kravok::sound::KickHit,
    kravok::sound::HeavyHit,
    kravok::sound::WeaponHit,
    kravok::sound::BottleBreak,
    kravok::sound::Swing,
    kravok::sound::HeavySwing,
    kravok::sound::Throw,
    kravok::sound::ProjectileHit,
    kravok::sound::CrateBreak,
    kravok::sound::Pickup,
    kravok::sound::HealthPickup,
    kravok::sound::JumpVoice,
    kravok::sound::JumpLandVoice,
    kravok::sound::HitVoice,
    kravok::sound::KnockDownVoice,
    kravok::sound::DeathVoice,
    kravok::sound::EnemyHitVoice,
    kravok::sound::EnemyAttackVoice,
    kravok::sound::Spawn,
    kravok::sound::Victory,
};

TEST_F(CombatResources, TheShippedSoundTableHasEveryFightSoundWithAudibleClips) {
    // The capture starts before the table is built, so errors logged while the clips are being
    // made are counted too.
    engine::LogCapture log;
    auto table = content::sound_table(world);
    ASSERT_TRUE(table);
    EXPECT_EQ(log.count(engine::LogLevel::Error, ""), 0);
    for (const char* name : kFightSounds) {
        auto it = std::find_if(table->begin(), table->end(),
                               [&](const kravok::AudioItem& i) { return i.name == name; });
        ASSERT_NE(it, table->end()) << name;
        for (const auto& clip : it->clip) {
            ASSERT_TRUE(clip) << name;
            EXPECT_GT(clip->length(), 0.02f) << name;
            // Music may last up to 20 s, every other sound less than 2 s. The name is wrapped in a
            // std::string so that the text is compared and not the pointers.
            EXPECT_LT(clip->length(), name == std::string("Music") ? 20.0f : 2.0f) << name;
            float peak = 0;
            std::size_t clipped = 0;
            for (float s : clip->samples()) {
                peak = std::max(peak, std::fabs(s));
                clipped += std::fabs(s) >= 0.999f;
            }
            EXPECT_GT(peak, 0.05f) << name << " is all but silent";
            // Layers that add up past full scale would crackle.
            EXPECT_LT(clipped, clip->samples().size() / 200 + 1) << clip->name() << " clips";
        }
    }
}

TEST_F(CombatResources, TheEffectsPlayerPlaysTheFightByName) {
    // Creating this object is what fills the static audioPlayer that the static play calls go
    // through.
    make("AudioPlayer");
    ASSERT_TRUE(kravok::GlobalAudioPlayer::audioPlayer);
    kravok::GlobalAudioPlayer::PlaySFXAtPosition(kravok::sound::PunchHit, {1, 1, 0});
    kravok::GlobalAudioPlayer::PlaySFX(kravok::sound::ButtonStart);
    world.run_frames(1);
    auto played = audio->recording()->played_clips();
    // Exactly two clips, in the order of the calls, so creating the player must not start a sound
    // of its own.
    ASSERT_EQ(played.size(), 2u);
    // rfind from position 0 is a test for a prefix: any clip whose name starts with punch_hit will
    // do, while the button's clip must match in full.
    EXPECT_EQ(played[0].rfind("punch_hit", 0), 0u);
    EXPECT_EQ(played[1], "button_start");
    // The settings' effects volume applies.
    EXPECT_FLOAT_EQ(kravok::GlobalAudioPlayer::audioPlayer->sfxVolume, 0.9f);
}

TEST_F(CombatResources, TheGameCameraCarriesItsEffectsAndAFullSoundBank) {
    engine::GameObject& root = make("GameCamera");
    // CameraFollow sits on the root object, while the shake, the slow motion and the sound bank
    // sit on the main camera's own object.
    EXPECT_NE(root.get_component<kravok::CameraFollow>(), nullptr);
    engine::Camera* cam = engine::Camera::main(world);
    ASSERT_NE(cam, nullptr);
    EXPECT_NE(cam->get_component<kravok::CamShake>(), nullptr);
    EXPECT_NE(cam->get_component<kravok::CamSlowMotionDelay>(), nullptr);
    auto* bank = cam->get_component<kravok::play_fx>();
    ASSERT_NE(bank, nullptr);
    for (const auto& clip :
         {bank->click_sound, bank->back_btn, bank->buy_btn, bank->upgrade_btn,
          bank->weapon_equip_btn, bank->medic_sound, bank->request_air_strike, bank->open_fire,
          bank->mission_accomplish, bank->under_heavy_fire, bank->play_sound, bank->Locked_sound,
          bank->next_Click, bank->upgrade, bank->store_buy})
        EXPECT_TRUE(clip);
    ASSERT_EQ(bank->player_killed.size(), 2u);
    // The bank is driven by message name, as a button would do it. Only the newest clip is
    // compared, so sounds played earlier do not matter.
    cam->game_object().send_message("Click");
    world.run_frames(1);
    EXPECT_EQ(audio->recording()->played_clips().back(), "click");
}

TEST_F(CombatResources, TheTouchControlsAppearAndTheirButtonsFight) {
    // Set before the UI and the input manager exist, so that they start up already knowing the
    // device has touch only.
    kravok::InputManager::TouchOnlyDevice = true;
    engine::GameObject& ui = make("UI");
    auto* manager = ui.get_component<kravok::UIManager>();
    ASSERT_NE(manager, nullptr);
    // Straight after creation every screen is present but switched off. The touch screen comes up
    // only after the input manager has been made and two frames have run.
    for (const auto& screen : manager->UIMenus) {
        ASSERT_TRUE(screen.UI_Gameobject) << screen.UI_Name;
        EXPECT_FALSE(screen.UI_Gameobject->active_self()) << screen.UI_Name;
    }
    make("InputManager");
    std::vector<kravok::INPUTACTION> actions;
    kravok::InputManager::onCombatInputEvent.subscribe(
        this, [&](kravok::INPUTACTION a) { actions.push_back(a); });
    engine::Vec2 last_move;
    kravok::InputManager::onInputEvent.subscribe(this, [&](engine::Vec2 d) { last_move = d; });
    world.run_frames(2);
    engine::GameObject* touch = world.find("TouchScreenControls");
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->active_in_hierarchy());

    // Punch, low on the right (canvas (980, 120) is screen (980, 600)).
    input->script().touch_down(0, {980, 600});
    // A frame passes between the finger going down and coming up, so the press is seen before it
    // ends.
    world.run_frames(1);
    input->script().touch_up(0);
    world.run_frames(1);
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.front(), kravok::INPUTACTION::PUNCH);

    // Block held with one thumb while the other pushes the stick left.
    input->script().touch_down(1, {880, 445});
    // Separate touch ids keep the two fingers apart, so the stick's movement must not let go of
    // the block button.
    input->script().touch_down(2, {140, 530});
    world.run_frames(2);
    EXPECT_TRUE(kravok::InputManager::defendKeyDown);
    EXPECT_NEAR(last_move.x, -1, 1e-4f);
    input->script().touch_up(1);
    input->script().touch_up(2);
    // With both fingers lifted, the block must end and the stick must report its centre again, not
    // keep its last direction.
    world.run_frames(2);
    EXPECT_FALSE(kravok::InputManager::defendKeyDown);
    EXPECT_EQ(last_move.x, 0);
}

}  // namespace
