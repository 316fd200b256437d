#include "content/scenes/arena_scene.h"

#include <algorithm>
#include <string>

#include "combat/camera/camera_follow.h"
#include "combat/stage/level_init.h"
#include "content/items/hit_effects.h"
#include "content/scenes/arena_level.h"
#include "content/scenes/arena_stage.h"
#include "content/tuning/arena_level_data.h"
#include "content/ui/arena_screen.h"
#include "content/ui/combo_label.h"
#include "content/units/fighter_templates.h"
#include "content/units/practice_dummy.h"
#include "level/state/game_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/preferences_store.h"
#include "platform/render/light.h"
#include "platform/render/renderers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progress/game_data.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::World;

// The practice dummy waits a few steps ahead, a little off the fight line
// so the way on stays open; the level's first wave stands further on,
// beyond the enemies' sight of the starting fighter.
constexpr float kDummyX = -2.8f;
constexpr float kDummyZ = -0.9f;

// The selected fighter number; fighter 1 when nothing is stored (or there
// is no store, as in a bare test world).
int selected_fighter(World& world) {
    if (!world.service<engine::PreferencesStore>()) return 1;
    return kravok::game_data::Instance(world).get_ist_character_no();
}

// The line that says how the fight ended and, in training, the fighter's
// hit points and the dummy's counts.
void build_hud(World& world, ArenaScreen& screen, bool training) {
    engine::Canvas& canvas = engine::create_canvas(world, "ArenaHud");
    engine::Transform& root = canvas.transform();
    if (training) {
        engine::Text& status = engine::create_label(world, root, "", {0, 1}, {470, -80}, {900, 36},
                                                    22, engine::TextAnchor::MiddleLeft);
        status.bold = true;
        screen.status = &status;
    }
    engine::Text& outcome =
        engine::create_label(world, root, "", {0.5f, 0.5f}, {0, 80}, {900, 60}, 36);
    outcome.bold = true;
    screen.outcome = &outcome;
    build_combo_counter(world, root);
}

}  // namespace

GameObject& build_practice_dummy(World& world, float x, float z) {
    GameObject& root = world.create_object("PracticeDummy");
    root.set_tag("Dummy");
    // On the enemies' layer, so the fighter's hit boxes find it; not tagged
    // "Enemy", so no wave or level count ever waits for it.
    root.set_layer(engine::layer::Enemy);
    root.transform().set_position({x, 0, z});
    auto& body = root.add_component<engine::Rigidbody>();
    body.set_mass(4);
    body.set_freeze_rotation(true);
    auto& capsule = root.add_component<engine::CapsuleCollider>();
    capsule.set_radius(0.3f);
    capsule.set_height(1.7f);
    capsule.set_center({0, 0.85f, 0});
    capsule.set_friction(0.8f);
    root.add_component<engine::BlobShadowRenderer>().radius = 0.45f;

    GameObject& post = world.create_object("Post", &root.transform());
    const Color straw = Color::hex(0xd8b45a);
    const Color wood = Color::hex(0x6b4a2b);
    auto& base = post.add_component<engine::BoxRenderer>();
    base.center = {0, 0.08f, 0};
    base.size = {0.55f, 0.16f, 0.55f};
    base.color = wood;
    auto& pole =
        world.create_object("Pole", &post.transform()).add_component<engine::LimbRenderer>();
    pole.start = {0, 0.16f, 0};
    pole.end = {0, 1.45f, 0};
    pole.radius = 0.06f;
    pole.color = wood;
    auto& body_r =
        world.create_object("Body", &post.transform()).add_component<engine::CapsuleRenderer>();
    body_r.center = {0, 1.1f, 0};
    body_r.radius = 0.26f;
    body_r.height = 0.8f;
    body_r.color = straw;
    auto& head =
        world.create_object("Head", &post.transform()).add_component<engine::SphereRenderer>();
    head.center = {0, 1.62f, 0};
    head.radius = 0.17f;
    head.color = straw;
    auto& arms =
        world.create_object("Arms", &post.transform()).add_component<engine::LimbRenderer>();
    arms.start = {0, 1.3f, -0.45f};
    arms.end = {0, 1.3f, 0.45f};
    arms.radius = 0.05f;
    arms.color = wood;

    auto& dummy = root.add_component<PracticeDummy>();
    dummy.HitEffect = world.resources().find_template("Bang01");
    dummy.post = &post;
    return root;
}

namespace {

void build_stage(World& world, bool training) {
    // The level's services by name: effects player, input, screens, camera.
    auto& init = world.create_object("LevelInit").add_component<kravok::LevelInit>();
    init.LevelMusic = "Music";

    GameObject& sun = world.create_object("Sun");
    sun.transform().set_forward(engine::default_light_direction());
    sun.add_component<engine::Light>();

    make_spare_hit_effects(world);
    const ArenaLevelData level = load_arena_level(world);
    const WalledFloor floor = build_walled_floor(world, level);

    GameObject& gui = world.create_object("IngameGui");
    gui.set_tag("Ingamegui");
    gui.add_component<kravok::GameManager>();
    auto& screen = gui.add_component<ArenaScreen>();
    screen.cameraMaxX = floor.cameraMaxX;
    screen.cameraMinX = floor.cameraMinX;
    build_hud(world, screen, training);

    // The fighter starts facing Right (towards -x, the right of the screen),
    // where the level lies.
    world.instantiate(fighter_template_name(selected_fighter(world)), {0, 0, 0},
                      engine::Quat::identity());
    GameObject& dummy = build_practice_dummy(world, kDummyX, kDummyZ);
    screen.dummy = dummy.get_component<PracticeDummy>();

    // The level itself, once the fighter and the level controller exist:
    // items, pre-placed waves behind gates, then the spawner phase.
    build_arena_level(world, level, floor.stage);
}

}  // namespace

void build_arena_scene(World& world) {
    build_stage(world, true);
}

void build_fight_stage(World& world) {
    build_stage(world, false);
}

void register_arena_content(World& world) {
    register_fighter_content(world);
    world.scenes().register_scene(
        {std::string(kArenaScene), kArenaSceneIndex, [](World& w) { build_arena_scene(w); }, {}});
}

}  // namespace content
