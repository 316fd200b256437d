/*
 * Turns level data into a playable course: items on the ground, waves of enemies standing behind
 * gates, and a sleeping spawner for the end. Control passes from the wave system to the spawner
 * through a small component that polls for the last wave's end, switches the spawner's object on
 * and removes itself. Another component moves the spawn points along with the fighter. The
 * builders run inside the scene's construction, and the order in which they add objects and
 * components matters.
 */
#include "content/scenes/arena_level.h"

#include <algorithm>
#include <string>

#include "combat/camera/camera_follow.h"
#include "combat/hud/hand_pointer.h"
#include "combat/waves/array_start_pos.h"
#include "combat/waves/enemy_spawner.h"
#include "combat/waves/enemy_wave_system.h"
#include "content/items/combat_items.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/render/icons.h"
#include "platform/render/renderers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::World;

// The spawner's tables are per level; the arena plays whatever level
// game_data holds, so every level number gets the same entry.
constexpr int kLevelTableSize = 22;

// Wakes the spawner phase once every pre-placed wave is cleared.
class SpawnerPhase : public engine::Component {
  public:
    engine::Ref<kravok::EnemyWaveSystem> waves;
    engine::Ref<GameObject> spawner;
    void update() override {
        kravok::EnemyWaveSystem* w = waves.get();
        GameObject* s = spawner.get();
        // If either reference has gone empty, or a wave is still unfinished, nothing changes and
        // the next update asks again.
        if (!w || !s || !w->allWavesCompleted()) return;
        s->set_active(true);
        // The hand-over happens once; staying would switch the spawner back on if something later
        // turned it off.
        world().destroy(this);
    }
};

// Keeps the spawner's points around the fighter: each at its distance
// along x from him (clamped inside the stage's walls) and at its depth.
class SpawnPointsAroundFighter : public engine::Component {
  public:
    struct Point {
        engine::Ref<GameObject> point;
        // Signed distance from the fighter, taken from the placement's x. In level data a spawn
        // point's x is therefore relative to him, while its z is a place on the stage.
        float offsetX = 0;
        float z = 0;
    };
    std::vector<Point> points;
    // Limits for the points, already moved in from the walls. minX must not exceed maxX, as
    // std::clamp requires, so the stage has to be at least two margins long.
    float minX = 0;
    float maxX = 0;

    void update() override {
        GameObject* fighter = world().find_with_tag("Player");
        // With no fighter the points stay where they last were.
        if (!fighter) return;
        const float x = fighter->transform().position().x;
        for (const Point& p : points) {
            // Example: walls at -50 and 10 give limits of -49 and 9. With the fighter at -45, an
            // offset of -9 asks for -54 and the point stops at -49; from -20 it would stand at
            // -29.
            if (GameObject* o = p.point.get())
                o->transform().set_position({std::clamp(x + p.offsetX, minX, maxX), 0, p.z});
        }
    }
};

// Spawn points stay this far inside the end walls.
constexpr float kSpawnWallMargin = 1.0f;

// An unknown name is logged and gives null, so a bad entry costs the level one item and the rest
// is still built.
GameObject* place(World& world, const std::string& name, Vec3 at) {
    engine::Template t = world.resources().find_template(name);
    if (!t) {
        engine::log_error("arena level: no template named '" + name + "'; left out");
        return nullptr;
    }
    return world.instantiate(t, at, engine::Quat::identity());
}

engine::Template enemy_template(World& world, const Placement& p,
                                const EnemyTemplateFor& enemy_for) {
    // A callback, when given, replaces the lookup by name altogether: an empty template from it is
    // logged and not retried under the placement's name.
    engine::Template t = enemy_for ? enemy_for(p) : world.resources().find_template(p.what);
    if (!t) engine::log_error("arena level: no enemy template named '" + p.what + "'; left out");
    return t;
}

// The object sits at y = 1 with a box 2 high and 8 deep, so the gate reaches from the floor to y =
// 2 and spans the floor's whole depth. A fighter cannot walk round it within the lane.
GameObject& build_gate(World& world, int index, float x) {
    GameObject& gate = world.create_object("Area " + std::to_string(index));
    gate.transform().set_position({x, 1, 0});
    auto& box = gate.add_component<engine::BoxCollider>();
    box.set_size({1.0f, 2.0f, 8.0f});
    box.set_enabled(false);  // only a cleared wave's gate is a trigger
    // A faint line across the stage shows where the next area starts.
    auto& mark = gate.add_component<engine::BoxRenderer>();
    // Relative to the object's height of 1, this puts the mark at y = 0.01, just above the floor,
    // so it is not lost in the ground's surface.
    mark.center = {0, -0.99f, 0};
    mark.size = {0.15f, 0.01f, 7.0f};
    mark.color = engine::Color(1, 0.85f, 0.2f, 0.6f);
    // The object sleeps as well as its collider, which hides the mark too; both have to be
    // switched on before the gate can work.
    gate.set_active(false);
    return gate;
}

kravok::HandPointer& build_hand_pointer(World& world) {
    engine::Canvas& canvas = engine::create_canvas(world, "HandPointerCanvas");
    engine::Image& hand = engine::create_image(world, canvas.transform(), "Hand", {1, 0.5f},
                                               {-120, 0}, {110, 110}, engine::Color::white(),
                                               engine::make_icon(engine::IconGlyph::Forward, 128));
    auto& pointer = canvas.game_object().add_component<kravok::HandPointer>();
    pointer.sprite = &hand;
    // Pairs of time and opacity: the hand fades in until 0.3, stays solid until 0.7 and is gone at
    // 1.
    pointer.alphaCurve = engine::AnimationCurve{{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}};
    pointer.sfx = "";
    return pointer;
}

// Puts the point mover, the start positions and the spawner on one object, so that a single switch
// wakes them together. The points are its children for the same reason.
GameObject& build_spawner_phase(World& world, const ArenaLevelData& level, StageExtent stage,
                                const EnemyTemplateFor& enemy_for) {
    GameObject& holder = world.create_object("Spawner Phase");
    holder.set_tag("level");
    auto& around = holder.add_component<SpawnPointsAroundFighter>();
    around.minX = stage.rightEnd + kSpawnWallMargin;
    around.maxX = stage.leftEnd - kSpawnWallMargin;
    auto& starts = holder.add_component<kravok::array_start_pos>();
    auto& spawner = holder.add_component<kravok::enemy_spawner>();
    for (const Placement& p : level.spawnPoints) {
        GameObject& point = world.create_object("Spawn Point", &holder.transform());
        // A first position read as if the fighter stood at x = 0; the mover replaces it once it
        // runs.
        point.transform().set_position({p.x, 0, p.z});
        around.points.push_back({&point, p.x, p.z});
        engine::Template t = enemy_template(world, p, enemy_for);
        // Each placement adds one entry to all three lists, even when its template is empty, so
        // index i means the same placement in each of them. Skipping an entry in one list would
        // pair enemies with the wrong points.
        starts.enemy_start_pos.emplace_back(&point);
        starts.enemy.push_back(t);
        spawner.enemy_soldier_prefab.push_back(t);
    }
    spawner.effect = world.resources().find_template("SpawnFlash");
    // Entries 0 to 21 hold the same number, so the level number read from game_data does not
    // change the arena's waves.
    spawner.number_of_waves.assign(kLevelTableSize, level.spawnerWaves);
    spawner.intial_enmies.assign(kLevelTableSize, level.spawnerInitialEnemies);
    // Put to sleep last, after the lists and tables are filled; SpawnerPhase turns it on.
    holder.set_active(false);
    return holder;
}

}  // namespace

GameObject& build_level_floor(World& world, float from, float to) {
    GameObject& floor = world.create_object("Level Floor");
    floor.set_layer(engine::layer::Environment);
    // The box is 1 high and centred at -0.5, which puts its top at y = 0. For x from -50 to 10 the
    // centre is -20 and the length 60.
    floor.transform().set_position({(from + to) / 2, -0.5f, 0});
    floor.add_component<engine::BoxCollider>().set_size({to - from, 1, 8});
    auto& look = floor.add_component<engine::GroundRenderer>();
    // Lifts the drawn ground from the box's middle to its top, so that feet meet the surface that
    // is seen.
    look.center = {0, 0.5f, 0};
    look.size = {to - from, 8};
    look.color = engine::Color(0.36f, 0.38f, 0.42f);
    look.tile_size = 1;
    look.tile_color = engine::Color(0.31f, 0.33f, 0.37f);
    return floor;
}

// Needs the fighter and the level controller to be in the scene already. The returned pointers
// refer to objects that belong to the world.
ArenaLevel build_arena_level(World& world, const ArenaLevelData& level, StageExtent stage,
                             const EnemyTemplateFor& enemy_for) {
    ArenaLevel built;
    // Items first: crates and weapons lie there from the start.
    for (const Placement& p : level.crates) place(world, "Crate", {p.x, 0, p.z});
    for (const Placement& p : level.weaponPickups)
        place(world, pickup_template_name(p.what), {p.x, 0, p.z});
    for (const Placement& p : level.healthPickups) place(world, "HealthPack", {p.x, 0, p.z});

    build_hand_pointer(world);

    GameObject& waves_object = world.create_object("EnemyWaveSystem");
    std::vector<kravok::EnemyWave> waves;
    for (std::size_t i = 0; i < level.waves.size(); ++i) {
        const WaveLayout& layout = level.waves[i];
        kravok::EnemyWave wave;
        // Names count from 1, so the first wave is "Wave 1" and its gate "Area 1".
        wave.WaveName = "Wave " + std::to_string(i + 1);
        wave.AreaCollider = build_gate(world, static_cast<int>(i + 1), layout.gateX)
                                .get_component<engine::BoxCollider>();
        for (const Placement& p : layout.enemies) {
            engine::Template t = enemy_template(world, p, enemy_for);
            // An enemy that could not be made stays off the list, so the wave does not wait for
            // one that is not there.
            if (GameObject* enemy = world.instantiate(t, {p.x, 0, p.z}, engine::Quat::identity()))
                wave.EnemyList.emplace_back(enemy);
        }
        waves.push_back(std::move(wave));
    }
    // Added after the enemies exist, so that it puts them to sleep when the
    // scene wakes.
    auto& system = waves_object.add_component<kravok::EnemyWaveSystem>();
    system.EnemyWaves = std::move(waves);
    system.MaxAttackers = level.maxAttackers;
    built.waves = &waves_object;

    GameObject& spawner = build_spawner_phase(world, level, stage, enemy_for);
    built.spawner = &spawner;
    // Sits on the waves' object and not on the spawner's, which is asleep and cannot be left to
    // wake itself.
    auto& phase = waves_object.add_component<SpawnerPhase>();
    phase.waves = &system;
    phase.spawner = &spawner;

    // The kill box spans the whole stage and well beyond.
    build_kill_box(world, (stage.rightEnd + stage.leftEnd) / 2,
                   stage.leftEnd - stage.rightEnd + 60);
    return built;
}

}  // namespace content
