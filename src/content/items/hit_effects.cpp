#include "content/items/hit_effects.h"

#include <memory>
#include <string>
#include <vector>

#include "effects/impact_burst.h"
#include "effects/time_to_live.h"
#include "platform/core/engine.h"
#include "platform/render/renderers.h"

namespace content {

namespace {

using engine::Color;
using Look = kravok::ImpactBurst::Look;

constexpr const char* kSparedEffects[] = {
    "Bang01", "Zap01", "Poof01", kBlockFlashEffect, kEnemyBlockFlashEffect, "DustLand", "DustJump"};
// Effects of one kind on screen at once in a crowded fight: 50 enemies
// around the fighter show up to seven dust clouds at once. All are made
// while the scene is built; a blow that finds every burst of its kind on
// screen takes the one nearest its end (a kind never makes more), so a
// fight of any size makes none.
constexpr int kBurstsPerKind = 8;

// The bursts of one kind: those spent (hidden, waiting) and all made.
struct BurstKind {
    kravok::SpareObjects spares;
    std::vector<engine::Ref<kravok::ImpactBurst>> made;

    // The burst on screen nearest its end; nullptr while the kind may make more.
    kravok::ImpactBurst* oldest_shown() {
        if (made.size() < static_cast<std::size_t>(kBurstsPerKind)) return nullptr;
        kravok::ImpactBurst* oldest = nullptr;
        for (const auto& ref : made) {
            kravok::ImpactBurst* b = ref.get();
            if (b && b->game_object().active_self() &&
                (!oldest || b->progress() > oldest->progress()))
                oldest = b;
        }
        return oldest;
    }
};

// A spent burst of the kind is shown again before a new one is made: a
// fight strikes sparks all along and makes no objects for them.
void register_burst(engine::World& world, const std::string& name, const Look& look) {
    auto kind = std::make_shared<BurstKind>();
    kind->spares.reserve(kBurstsPerKind);
    world.resources().add_template(
        name, [name, look, kind](engine::World& w) -> engine::GameObject& {
            if (engine::GameObject* spare = kravok::show_spare(kind->spares)) return *spare;
            if (kravok::ImpactBurst* oldest = kind->oldest_shown()) {
                oldest->transform().set_parent(nullptr, false);
                oldest->restart();
                return oldest->game_object();
            }
            // Gone with their scene: their places are free.
            std::erase_if(kind->made, [](const auto& ref) { return !ref; });
            engine::GameObject& o = w.create_object(name);
            auto& burst = o.add_component<kravok::ImpactBurst>();
            burst.look = look;
            // Aliased: the spares live as long as the kind.
            burst.spares = std::shared_ptr<kravok::SpareObjects>(kind, &kind->spares);
            kind->made.emplace_back(&burst);
            return o;
        });
}

// A plain cold ball, kept when spent like the bursts.
void register_enemy_block_flash(engine::World& world) {
    auto spares = std::make_shared<kravok::SpareObjects>();
    world.resources().add_template(
        kEnemyBlockFlashEffect, [spares](engine::World& w) -> engine::GameObject& {
            if (engine::GameObject* spare = kravok::show_spare(*spares)) return *spare;
            engine::GameObject& o = w.create_object(kEnemyBlockFlashEffect);
            auto& r = o.add_component<engine::SphereRenderer>();
            r.radius = 0.22f;
            r.color = Color(0.65f, 0.85f, 1.0f, 0.7f);
            auto& life = o.add_component<kravok::TimeToLive>();
            life.LifeTime = 0.15f;
            life.spares = spares;
            return o;
        });
}

Look spark(Color streak, Color core) {
    Look l;
    l.streaks = 8;
    l.reach = 0.6f;
    l.streakRadius = 0.035f;
    l.streakColor = streak;
    l.coreRadius = 0.17f;
    l.coreColor = core;
    l.life = 0.2f;
    return l;
}

Look dust(float reach, int puffs, float life) {
    Look l;
    l.streaks = 0;
    l.coreRadius = 0;
    l.puffs = puffs;
    l.puffRadius = 0.11f;
    l.puffColor = Color(0.78f, 0.71f, 0.6f, 0.75f);
    l.reach = reach;
    l.flat = true;
    l.life = life;
    return l;
}

}  // namespace

void register_hit_effects(engine::World& world) {
    register_burst(world, "Bang01", spark(Color(1, 0.82f, 0.3f), Color(1, 1, 0.85f)));
    register_burst(world, "Zap01", spark(Color(0.7f, 0.9f, 1), Color(1, 1, 1)));
    Look ring = spark(Color(1, 1, 1, 0.9f), Color(1, 1, 1));
    ring.streaks = 12;
    ring.reach = 0.45f;
    ring.streakRadius = 0.025f;
    register_burst(world, "Poof01", ring);

    // A guard that holds: a cold flash and short streaks, no warm sparks.
    Look block = spark(Color(0.55f, 0.8f, 1, 0.9f), Color(0.75f, 0.9f, 1, 0.85f));
    block.streaks = 5;
    block.reach = 0.35f;
    block.coreRadius = 0.24f;
    block.life = 0.16f;
    register_burst(world, kBlockFlashEffect, block);

    register_burst(world, "DustLand", dust(0.55f, 7, 0.4f));
    register_burst(world, "DustJump", dust(0.35f, 5, 0.3f));

    register_enemy_block_flash(world);
}

void make_spare_hit_effects(engine::World& world) {
    // All built before any is put away: the template would hand a spare
    // back out to the next one.
    engine::World::ConstructionScope building(world);
    for (const char* name : kSparedEffects) {
        const engine::Template effect = world.resources().find_template(name);
        for (int i = 0; i < kBurstsPerKind; ++i) {
            engine::GameObject* o = world.instantiate(effect, {}, engine::Quat::identity());
            if (!o) continue;
            if (auto* burst = o->get_component<kravok::ImpactBurst>()) burst->keep_as_spare();
            if (auto* life = o->get_component<kravok::TimeToLive>()) life->keep_as_spare();
        }
    }
}

}  // namespace content
