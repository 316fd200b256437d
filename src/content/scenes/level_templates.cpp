#include "content/scenes/level_templates.h"

#include "combat/camera/camera_follow.h"
#include "combat/units/health_system.h"
#include "content/scenery/scenery_themes.h"
#include "content/scenes/arena_level.h"
#include "content/scenes/arena_stage.h"
#include "content/sound/combat_sounds.h"
#include "content/tuning/arena_level_data.h"
#include "content/tuning/enemy_tuning.h"
#include "content/units/enemy_templates.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace content {

namespace {

using engine::GameObject;
using engine::World;

// Narrows the fighting camera to the stage once it comes on.
class StageCameraLimits : public engine::Component {
  public:
    float cameraMinX = 0;
    float cameraMaxX = 0;
    void update() override {
        auto* follow = world().find_object_of_type<kravok::CameraFollow>();
        if (!follow) return;
        // MaxRight is the lower bound and MinLeft the upper one.
        follow->MinLeft = cameraMaxX;
        follow->MaxRight = cameraMinX;
        world().destroy(this);
    }
};

// The place of a level, built with the level scene so that the walk-in
// happens in it: the marker keeps the floor's measures for the level's
// template, which comes at the walk-in's end.
class LevelPlace : public engine::Component {
  public:
    int level = 0;
    WalledFloor floor;
};

// The level's pieces with the items' own numbers (arena_level.json).
ArenaLevelData level_layout(World& world, const LevelData& level) {
    ArenaLevelData layout = load_arena_level(world);
    layout.waves = level.waves;
    layout.maxAttackers = level.maxAttackers;
    layout.spawnerWaves = level.spawner.waves;
    layout.spawnerInitialEnemies = level.spawner.initialEnemies;
    layout.spawnPoints = level.spawner.points;
    layout.crates = level.crates;
    layout.weaponPickups = level.weaponPickups;
    layout.healthPickups = level.healthPickups;
    return layout;
}

// The enemy of `p` as this level fields him.
engine::Template level_enemy(World& world, const LevelData& level, const Placement& p) {
    for (const EnemyTuning& base : *load_enemy_tuning(world)) {
        if (base.name != p.what) continue;
        EnemyTuning tuning = base;
        tuning.actions.attackInterval /= level.aggression;
        int hit_points = 0;
        if (p.boss) {
            tuning.color = level.boss.color;
            tuning.scale = level.boss.scale;
            hit_points = level.boss.hitPoints;
        }
        return engine::Template(tuning.name, [tuning, hit_points](World& w) -> GameObject& {
            GameObject& enemy = build_enemy(w, tuning);
            enemy.get_component<kravok::HealthSystem>()->levelMaxHp = hit_points;
            return enemy;
        });
    }
    return {};
}

void play_level_music(World& world, const std::string& track) {
    GameObject* music = world.find_with_tag("ingamemusic");
    auto* source = music ? music->get_component<engine::AudioSource>() : nullptr;
    std::shared_ptr<const engine::AudioClip> clip = combat_clip(world, track);
    if (!source || !clip || source->clip == clip) return;
    source->clip = clip;
    source->play();
}

// The walled floor in the theme's look and the scenery, once per level
// scene. The pieces stay at the top of the scene, each its own tree: the
// renderer orders whole trees by their roots, and one tree from end wall
// to end wall would be drawn over a fighter standing in front of it.
WalledFloor build_place(World& world, const LevelData& level, const ArenaLevelData& layout,
                        int number) {
    if (const auto* built = world.find_object_of_type<LevelPlace>();
        built && built->level == number)
        return built->floor;
    // The reader took only known themes.
    const SceneryTheme& theme = *find_scenery_theme(level.theme);
    const SceneryLook& look = theme.look;
    // The level scene's plain ground gives way to the level's floor and scenery.
    if (GameObject* plain = world.find("Backdrop")) plain->set_active(false);
    const WalledFloor floor = build_walled_floor(
        world, layout, {look.floor, look.floorTile, look.tileSize, look.wall, look.backWallShown},
        level.stageLength);
    build_scenery(world, theme, {floor.stage.rightEnd, floor.stage.leftEnd, floor.halfDepth},
                  static_cast<unsigned>(number));
    auto& place = world.create_object("LevelPlace").add_component<LevelPlace>();
    place.level = number;
    place.floor = floor;
    return floor;
}

GameObject& build_level(World& world, int number) {
    const std::shared_ptr<const LevelData> level = load_level(world, number);
    GameObject& root = world.create_object(level_template_name(number));
    const ArenaLevelData layout = level_layout(world, *level);
    const WalledFloor floor = build_place(world, *level, layout, number);
    build_arena_level(world, layout, floor.stage, [&world, level](const Placement& p) {
        return level_enemy(world, *level, p);
    });
    play_level_music(world, level->music);
    auto& limits = root.add_component<StageCameraLimits>();
    limits.cameraMinX = floor.cameraMinX;
    limits.cameraMaxX = floor.cameraMaxX;
    return root;
}

}  // namespace

void build_level_place(World& world, int number) {
    const std::shared_ptr<const LevelData> level = load_level(world, number);
    build_place(world, *level, level_layout(world, *level), number);
}

std::string level_template_name(int level) {
    return "Level" + std::to_string(level);
}

void register_level_templates(World& world) {
    for (int n = 1; n <= kLevelTemplateCount; ++n) {
        world.resources().add_template(level_template_name(n),
                                       [n](World& w) -> GameObject& { return build_level(w, n); });
    }
}

}  // namespace content
