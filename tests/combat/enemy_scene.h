#pragma once
// A small fight for the enemy tests: real physics and animation, a ground
// on the layer "Environment", a fighter stand-in tagged "Player" that
// records the hits it takes, and enemies built the way the templates build
// them (EnemyAI, HealthSystem, body, capsule, and a model child with the
// enemy controller and a UnitAnimator). The hit effects are small named
// templates and the effects player knows every sound the enemies play, so
// a test can count what was shown and heard.

#include <string>
#include <vector>

#include "combat/enemies/bang_bang.h"
#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/sound/audio_player.h"
#include "combat/sound/global_audio_player.h"
#include "combat/units/damage_object.h"
#include "combat/units/health_system.h"
#include "combat/units/i_damagable.h"
#include "combat/units/state_machine_functions.h"
#include "combat/units/unit_animator.h"
#include "platform/anim/anim_assets.h"
#include "platform/anim/animation_service.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_scene.h"
#include "platform/render/renderers.h"
#include "support/shipped_tuning.h"
#include "support/test_world.h"

namespace enemy_scene {

using engine::Vec3;

// The fighter's side of a hit: counts what reaches it.
class HitRecorder : public engine::Component, public kravok::IDamagable {
  public:
    int hits = 0;
    int last_damage = 0;
    void Hit(kravok::DamageObject& d) override {
        ++hits;
        last_damage = d.damage;
    }
};

// A dummy on the layer "Enemy" that takes hits (another enemy's body, as a
// hit box sees it).
class EnemyDummy : public HitRecorder {};

inline const std::vector<std::string>& enemy_sounds() {
    static const std::vector<std::string> names = {"Punch",      "DefendHit",           "Drop",
                                                   "EnemyDeath", "EnemyGroundPunchHit", "Swing"};
    return names;
}

// A quick attack that reaches 0.8 in front of the enemy.
inline kravok::DamageObjectPtr jab(std::string trigger = "Attack1", float duration = 0.5f) {
    auto d = std::make_shared<kravok::DamageObject>();
    d->animTrigger = std::move(trigger);
    d->damage = 2;
    d->duration = duration;
    d->hitSFX = "Punch";
    d->CollSize = 0.8f;
    d->collDistance = 0.8f;
    d->collHeight = 1.0f;
    return d;
}

struct EnemyScene {
    testing_support::TestWorld world{7};
    engine::GameObject* ground = nullptr;
    engine::GameObject* player = nullptr;
    HitRecorder* player_hits = nullptr;
    kravok::AudioPlayer* audio = nullptr;

    EnemyScene() {
        physics_scene::physics_of(world);
        auto& anim = world.add_service<engine::AnimationService>();
        kravok::register_state_machine_functions(anim.behaviours());
        ground = &physics_scene::add_ground(world);
        player = &physics_scene::add_unit(world, "Fighter", {0, 0, 0}, engine::layer::Player);
        player->set_tag("Player");
        player->get_component<engine::Rigidbody>()->set_is_kinematic(true);
        player_hits = &player->add_component<HitRecorder>();

        // The effects player, with a short clip for every enemy sound.
        engine::GameObject& sfx = world.create_object("AudioPlayer");
        audio = &sfx.add_component<kravok::AudioPlayer>();
        for (const std::string& n : enemy_sounds()) {
            kravok::AudioItem item;
            item.name = n;
            item.clip.push_back(engine::AudioClip::make(n, 100, 1, std::vector<float>(6000)));
            audio->AudioList.push_back(item);
        }
        kravok::GlobalAudioPlayer::audioPlayer = audio;

        for (const char* effect : {"Bang01", "Poof01", "Zap01"}) {
            world.resources().add_template(effect, [](engine::World& w) -> engine::GameObject& {
                engine::GameObject& o = w.create_object("HitEffect");
                o.set_tag("HitEffect");
                return o;
            });
        }
    }

    // An enemy with its feet at `feet`, its AI on and the shipped brawler's
    // tuning, but no random factors and no blocks unless a test asks for
    // them; `attacks` are given in order.
    kravok::EnemyAI& add_enemy(Vec3 feet, std::vector<kravok::DamageObjectPtr> attacks = {jab()}) {
        engine::GameObject& root = physics_scene::add_unit(world, "Enemy", feet);
        root.set_tag("Enemy");
        engine::GameObject& model = world.create_object("Model", &root.transform());
        auto& animator = model.add_component<engine::Animator>();
        animator.set_controller(engine::controller_asset(world, "anim/enemy.controller.json"));
        auto& bridge = model.add_component<kravok::UnitAnimator>();
        model.add_component<engine::BoxRenderer>();
        root.add_component<kravok::HealthSystem>();
        auto& ai = root.add_component<kravok::EnemyAI>();
        ai.tuning() = testing_support::shipped_tuning<kravok::EnemyActionsTuning>(
            "enemies.json", "enemies", kravok::kEnemyActionsFields, "EnemyBrawler");
        ai.defendChance = 0;
        ai.enableAI = true;
        ai.randomizeValues = false;
        ai.CollisionLayer = engine::LayerMask::of(engine::layer::Environment);
        ai.AttackList = std::move(attacks);
        ai.animator = &bridge;
        return ai;
    }

    // The fighter's blow as an enemy receives it, struck from `from`.
    kravok::DamageObject blow(int damage = 1, engine::GameObject* from = nullptr) {
        kravok::DamageObject d(damage, from ? from : player);
        d.hitSFX = "Punch";
        d.collHeight = 1.0f;
        return d;
    }

    // Sounds of that name played at a position so far (their objects live
    // as long as their clip, a minute).
    int sounds(const std::string& name) const {
        int n = 0;
        for (engine::Transform* t : audio->transform().children())
            if (t->game_object().name() == name) ++n;
        return n;
    }
    int hit_effects() const {
        return static_cast<int>(world.find_all_with_tag("HitEffect").size());
    }
    engine::Animator& animator_of(kravok::EnemyAI& ai) { return *ai.animator->animator; }

    void run_frames(int n) { world.run_frames(n); }
    void run_seconds(float s) { world.run_seconds(s); }
};

}  // namespace enemy_scene
