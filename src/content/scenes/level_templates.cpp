#include "content/scenes/level_templates.h"

#include <algorithm>
#include <vector>

#include "combat/camera/camera_follow.h"
#include "content/scenes/arena_level.h"
#include "content/scenes/arena_stage.h"
#include "content/tuning/arena_level_data.h"
#include "content/tuning/enemy_tuning.h"
#include "platform/core/engine.h"

namespace content {

namespace {

using engine::GameObject;
using engine::World;

// How each level reworks the arena's layout.
struct LevelVariant {
    // Each enemy becomes the one this many kinds further along the file.
    int enemy_kind_shift = 0;
    int extra_spawner_waves = 0;
    int extra_initial_enemies = 0;
};

constexpr LevelVariant kLevelVariants[kLevelTemplateCount] = {
    {0, 0, 0},
    {1, 1, 0},
    {2, 1, 1},
};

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

void shift_kind(std::string& what, const std::vector<std::string>& kinds, int shift) {
    auto found = std::find(kinds.begin(), kinds.end(), what);
    if (found == kinds.end() || shift == 0) return;
    const auto n = static_cast<std::ptrdiff_t>(kinds.size());
    what = kinds[static_cast<std::size_t>(((found - kinds.begin()) + shift) % n)];
}

ArenaLevelData variant_of(ArenaLevelData level, const LevelVariant& v,
                          const std::vector<std::string>& kinds) {
    for (WaveLayout& wave : level.waves) {
        for (Placement& p : wave.enemies) shift_kind(p.what, kinds, v.enemy_kind_shift);
    }
    for (Placement& p : level.spawnPoints) shift_kind(p.what, kinds, v.enemy_kind_shift);
    level.spawnerWaves += v.extra_spawner_waves;
    level.spawnerInitialEnemies += v.extra_initial_enemies;
    return level;
}

// The pieces stay at the top of the scene, each its own tree: the renderer
// orders whole trees by their roots, and one tree from end wall to end wall
// would be drawn over a fighter standing in front of it.
GameObject& build_level(World& world, int number, const ArenaLevelData& layout) {
    GameObject& root = world.create_object(level_template_name(number));
    const WalledFloor floor = build_walled_floor(world, layout);
    build_arena_level(world, layout, floor.stage);
    auto& limits = root.add_component<StageCameraLimits>();
    limits.cameraMinX = floor.cameraMinX;
    limits.cameraMaxX = floor.cameraMaxX;
    return root;
}

}  // namespace

std::string level_template_name(int level) {
    return "Level" + std::to_string(level);
}

void register_level_templates(World& world) {
    for (int n = 1; n <= kLevelTemplateCount; ++n) {
        world.resources().add_template(level_template_name(n), [n](World& w) -> GameObject& {
            std::vector<std::string> kinds;
            for (const EnemyTuning& t : *load_enemy_tuning(w)) kinds.push_back(t.name);
            const ArenaLevelData layout = variant_of(
                load_arena_level(w), kLevelVariants[static_cast<std::size_t>(n - 1)], kinds);
            return build_level(w, n, layout);
        });
    }
}

}  // namespace content
