#pragma once
// A small fight for the fighter tests: real physics and animation, a ground
// on the layer "Environment", the fighter built the way its templates build
// it (PlayerMovement, PlayerCombat, UnitState, HealthSystem, body, capsule,
// and a model child with the fighter controller and a UnitAnimator), the
// in-level screen tagged "Ingamegui" with the level controller and a
// recorder of the screen's messages, and an effects player that knows the
// sounds the fighter plays, so a test can count what was heard.
//
// Input reaches the fighter through InputManager's static streams, as the
// readers raise them; no reader runs, so nothing but the test speaks.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/enemies/enemy_manager.h"
#include "combat/fighter/player_combat.h"
#include "combat/fighter/player_movement.h"
#include "combat/input/input_manager.h"
#include "combat/sound/audio_player.h"
#include "combat/sound/global_audio_player.h"
#include "combat/units/damage_object.h"
#include "combat/units/health_system.h"
#include "combat/units/i_damagable.h"
#include "combat/units/state_machine_functions.h"
#include "combat/units/unit_animator.h"
#include "combat/units/unit_state.h"
#include "level/state/entry_character.h"
#include "level/state/game_manager.h"
#include "platform/anim/anim_assets.h"
#include "platform/anim/animation_service.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_scene.h"
#include "support/shipped_tuning.h"
#include "support/test_world.h"

namespace fighter_scene {

using engine::Vec2;
using engine::Vec3;
using kravok::DamageObjectPtr;
using kravok::INPUTACTION;
using kravok::UNITSTATE;

// The in-level screen's side: records the messages it is sent.
class ScreenRecorder : public engine::Component {
  public:
    std::vector<std::string> messages;
    static void register_messages(engine::MessageTable& t) {
        t.on("ActivateInGamePanel", &ScreenRecorder::activate);
        t.on("DeactivateInGamePanel", &ScreenRecorder::deactivate);
        t.on("make_controls_false", &ScreenRecorder::controls_off);
        t.on("game_ended", &ScreenRecorder::game_ended);
    }
    void activate() { messages.push_back("ActivateInGamePanel"); }
    void deactivate() { messages.push_back("DeactivateInGamePanel"); }
    void controls_off() { messages.push_back("make_controls_false"); }
    void game_ended(bool won) { messages.push_back(won ? "won" : "lost"); }
    int count(const std::string& m) const {
        int n = 0;
        for (const auto& e : messages) n += e == m;
        return n;
    }
};

// Something the fighter can hit: counts the hits it takes.
class Target : public engine::Component, public kravok::IDamagable {
  public:
    int hits = 0;
    void Hit(kravok::DamageObject&) override { ++hits; }
};

inline const std::vector<std::string>& fighter_sounds() {
    static const std::vector<std::string> names = {
        "Punch",      "DefendHit",  "Drop",  "FootStep",    "HitVoice",
        "KnockVoice", "DeathVoice", "Swing", "WeaponBreak", "WeaponSwing"};
    return names;
}

// An attack record as the fighter templates write them.
inline DamageObjectPtr attack(std::string trigger, float duration = 0.4f, int damage = 2) {
    auto d = std::make_shared<kravok::DamageObject>();
    d->animTrigger = std::move(trigger);
    d->damage = damage;
    d->duration = duration;
    d->comboResetTime = 0.5f;
    d->hitSFX = "Punch";
    d->CollSize = 1.0f;
    d->collDistance = 0.7f;
    d->collHeight = 1.0f;
    return d;
}

inline constexpr const char* kBones[] = {
    "hips",        "spine",  "chest",       "neck",        "head",   "upper_arm_l",
    "lower_arm_l", "hand_l", "upper_arm_r", "lower_arm_r", "hand_r", "upper_leg_l",
    "lower_leg_l", "foot_l", "upper_leg_r", "lower_leg_r", "foot_r"};

// Bare bones under a model for the clips to turn; returns the right hand.
inline engine::GameObject* add_bones(engine::World& world, engine::GameObject& model) {
    engine::GameObject* hand = nullptr;
    for (const char* bone : kBones) {
        engine::GameObject& b = world.create_object(bone, &model.transform());
        if (std::string_view(bone) == "hand_r") hand = &b;
    }
    return hand;
}

struct FighterScene {
    testing_support::TestWorld world{11};
    engine::GameObject* ground = nullptr;
    engine::GameObject* fighter = nullptr;
    kravok::PlayerMovement* movement = nullptr;
    kravok::PlayerCombat* combat = nullptr;
    kravok::UnitAnimator* bridge = nullptr;
    kravok::HealthSystem* health = nullptr;
    ScreenRecorder* screen = nullptr;
    kravok::GameManager* game_manager = nullptr;
    kravok::AudioPlayer* audio = nullptr;

    explicit FighterScene(Vec3 feet = {0, 0, 0}) {
        physics_scene::physics_of(world);
        world.add_service<engine::AudioSystem>(engine::make_audio_backend(true));
        world.create_object("Listener").add_component<engine::AudioListener>();
        auto& anim = world.add_service<engine::AnimationService>();
        kravok::register_state_machine_functions(anim.behaviours());
        ground = &physics_scene::add_ground(world);

        engine::GameObject& gui = world.create_object("IngameGui");
        gui.set_tag("Ingamegui");
        screen = &gui.add_component<ScreenRecorder>();
        game_manager = &gui.add_component<kravok::GameManager>();

        engine::GameObject& sfx = world.create_object("AudioPlayer");
        audio = &sfx.add_component<kravok::AudioPlayer>();
        for (const std::string& n : fighter_sounds()) {
            kravok::AudioItem item;
            item.name = n;
            item.clip.push_back(engine::AudioClip::make(n, 100, 1, std::vector<float>(6000)));
            audio->AudioList.push_back(item);
        }
        kravok::GlobalAudioPlayer::audioPlayer = audio;

        engine::GameObject& root =
            physics_scene::add_unit(world, "Fighter", feet, engine::layer::Player);
        root.set_tag("Player");
        // Frictionless, as the templates make it: the logic sets the speeds.
        root.get_component<engine::CapsuleCollider>()->set_friction(0);
        root.add_component<kravok::UnitState>();
        health = &root.add_component<kravok::HealthSystem>();
        health->is_player = true;
        movement = &root.add_component<kravok::PlayerMovement>();
        movement->tuning() = testing_support::shipped_tuning<kravok::PlayerMovementTuning>(
            "fighters.json", "fighters", kravok::kPlayerMovementFields);
        movement->CollisionLayer = engine::LayerMask::of(engine::layer::Environment);
        combat = &root.add_component<kravok::PlayerCombat>();
        combat->tuning() = testing_support::shipped_tuning<kravok::PlayerCombatTuning>(
            "fighters.json", "fighters", kravok::kPlayerCombatFields);
        combat->PunchCombo = {attack("Punch1"), attack("Punch2"), attack("Punch3", 0.5f)};
        combat->KickCombo = {attack("Kick1"), attack("Kick2"), attack("Kick3", 0.5f)};
        combat->JumpKickData = attack("JumpKick");
        combat->GroundPunchData = attack("GroundPunch");
        combat->GroundKickData = attack("GroundKick");
        combat->hitVoiceSFX = "HitVoice";
        combat->knockdownVoiceSFX = "KnockVoice";
        combat->DeathVoiceSFX = "DeathVoice";
        combat->defenceHitSFX = "DefendHit";

        engine::GameObject& model = world.create_object("Model", &root.transform());
        combat->weaponBone = add_bones(world, model);
        auto& animator = model.add_component<engine::Animator>();
        animator.set_controller(engine::controller_asset(world, "anim/fighter.controller.json"));
        bridge = &model.add_component<kravok::UnitAnimator>();
        fighter = &root;
    }

    // The fighter settles on the ground and turns to face `side` (-1:
    // Right, towards -x; +1: Left, towards +x), walking a little, then
    // stands still.
    void settle(int side = 1) {
        world.run_frames(10);
        face(side);
    }
    void face(int side) {
        // A stick to the right (x > 0) faces Right, towards -x.
        // Held long enough for the gradual turn to finish.
        for (int i = 0; i < 15; ++i) {
            move({side < 0 ? 1.0f : -1.0f, 0});
            world.run_frames(1);
        }
        move({0, 0});
        world.run_frames(5);
    }

    void move(Vec2 dir) { kravok::InputManager::InputEvent(dir); }
    void press(INPUTACTION a) { kravok::InputManager::CombatInputEvent(a); }

    // A target standing on the layer `layer` with its centre at `at`.
    Target& add_target(Vec3 at, int layer = engine::layer::Enemy, const char* name = "Target") {
        engine::GameObject& o = physics_scene::add_box(world, name, at, {0.4f, 1.6f, 0.4f}, layer);
        return o.add_component<Target>();
    }

    UNITSTATE state() const { return fighter->get_component<kravok::UnitState>()->currentState; }
    engine::Rigidbody& body() const { return *fighter->get_component<engine::Rigidbody>(); }
    engine::Animator& animator() const { return *bridge->animator; }
    float now() { return world.time().time(); }

    // Sounds of that name started so far (the sound clips carry their names).
    int heard(const std::string& name) {
        int n = 0;
        for (const std::string& c :
             world.service<engine::AudioSystem>()->recording()->played_clips())
            n += c == name;
        return n;
    }

    // Runs frames until `done` holds or `seconds` pass; whether it held.
    template <class F>
    bool run_until(F done, float seconds = 5) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            world.run_frames(1);
        }
        return done();
    }
};

}  // namespace fighter_scene
