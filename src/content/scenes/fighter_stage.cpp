/*
 * Builds the set on which the fighters are shown: floor, light, one physical model per tuning
 * entry and two standing decorations. The models share one start marker and one run-off marker,
 * and each gets the selection panel for its drop and run scripts. They are collected in the stage
 * object's character list, which is numbered from 1, and begin inactive. The caller receives that
 * stage object and the decorations to show or hide.
 */
#include "content/scenes/fighter_stage.h"

#include <string>

#include "content/sound/combat_sounds.h"
#include "content/tuning/fighter_tuning.h"
#include "content/units/stickman_rig.h"
#include "content/units/unit_models.h"
#include "menus/stage/characer_selection_env.h"
#include "menus/stage/character_selection_player_anim.h"
#include "menus/stage/character_selection_player_movement.h"
#include "platform/anim/anim_assets.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/renderers.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::World;

constexpr const char* kStageController = "anim/stage.controller.json";
// The model stands left of the screen's middle (screen right is world -x),
// leaving the right half to the panel; it drops from this high and runs
// off past the right edge.
constexpr Vec3 kModelSpot{2.3f, 0, 0};
constexpr float kDropHeight = 2.5f;
// From the model's spot at x = 2.3 this is a run of 11.3 units, and it ends above the floor's
// collider, which reaches x = -15.
constexpr Vec3 kRunOffTarget{-9.0f, 0, 0};

GameObject& build_stage_floor(World& world) {
    GameObject& f = world.create_object("stage_floor");
    f.set_layer(engine::layer::Environment);
    // The box is 1 high, so a centre at -0.5 puts its top at y = 0, where the feet stand. The
    // tiles' centre is raised by 0.5 to lie level with that top.
    f.transform().set_position({0, -0.5f, 0});
    f.add_component<engine::BoxCollider>().set_size({30, 1, 12});
    auto& tiles = f.add_component<engine::GroundRenderer>();
    tiles.center = {0, 0.5f, 0};
    tiles.size = {60, 40};
    tiles.color = Color::hex(0x59606b);
    tiles.tile_size = 1.5f;
    tiles.tile_color = Color::hex(0x525862);
    return f;
}

GameObject& build_stage_light(World& world) {
    GameObject& sun = world.create_object("stage_light");
    // From the upper left, in front of the models.
    sun.transform().set_forward(Vec3{-0.4f, -0.75f, -0.55f}.normalized());
    auto& l = sun.add_component<engine::Light>();
    l.ambient = 0.5f;
    return sun;
}

GameObject& build_stage_fighter(World& world, int number, const FighterTuning& tuning,
                                engine::Ref<kravok::weapon_selection> panel, GameObject& start,
                                GameObject& target) {
    GameObject& root = world.create_object("stage_fighter_" + std::to_string(number));
    root.transform().set_position(start.transform().position());
    auto& body = root.add_component<engine::Rigidbody>();
    // Keeps the capsule upright, since the physics could otherwise tip the model over as it lands
    // or runs.
    body.set_freeze_rotation(true);
    auto& capsule = root.add_component<engine::CapsuleCollider>();
    capsule.set_radius(0.3f * tuning.scale);
    capsule.set_height(1.8f * tuning.scale);
    // The centre is half the height, so the capsule's bottom stays at the root's origin for any
    // scale: at scale 1.5 the height is 2.7 and the centre 1.35, which leaves the bottom at 0.
    capsule.set_center({0, 0.9f * tuning.scale, 0});
    capsule.set_friction(0);
    root.add_component<engine::BlobShadowRenderer>().radius = 0.45f * tuning.scale;
    root.add_component<engine::AudioSource>();

    // Facing the camera (+z), as the Model of a unit faces -x.
    GameObject& model = world.create_object("Model", &root.transform());
    StickmanLook look;
    look.color = tuning.color;
    look.scale = tuning.scale;
    build_stickman_rig(world, model, look);
    model.add_component<engine::Animator>().set_controller(
        engine::controller_asset(world, kStageController));

    auto& drop = root.add_component<kravok::character_selection_player_anim>();
    // Looked up while the stage is being built, so the dust template has to be registered before
    // then.
    drop.DustEffectLand = world.resources().find_template("DustLand");
    drop.land_sound = combat_clip(world, "drop");
    // Must match the layer given to the stage floor, as this is the layer the landing is checked
    // against.
    drop.CollisionLayer = engine::LayerMask::of(engine::layer::Environment);
    drop.weapon_selection_script = panel;
    drop.intail_pos = &start;
    auto& run = root.add_component<kravok::character_selection_player_movement>();
    run.weapon_selection_script = panel;
    run.target = &target;
    // All fighters are built at the same start point, so leaving them active would have them
    // overlap and fall together.
    root.set_active(false);
    return root;
}

// A stickman in its guard, turned a little towards the middle.
GameObject& build_decoration(World& world, const char* name, Vec3 at, float facing, Color color) {
    // The root gets no body here and does not fall, so `at` has to be at floor height already.
    GameObject& root = world.create_object(name);
    root.transform().set_position(at);
    root.transform().set_euler_angles({0, facing, 0});
    root.add_component<engine::BlobShadowRenderer>().radius = 0.45f;
    StickmanLook look;
    look.color = color;
    build_unit_model(world, root.transform(), kravok::UnitKind::Fighter, look);
    return root;
}

}  // namespace

FighterStage build_fighter_stage(World& world, engine::Ref<kravok::weapon_selection> panel) {
    build_stage_floor(world);
    build_stage_light(world);

    GameObject& holder = world.create_object("characters");
    holder.set_tag(kravok::characer_selection_env::kTag);
    auto& env = holder.add_component<kravok::characer_selection_env>();
    // The markers are children of the stage object, but the fighters are not, so switching that
    // object off does not hide them.
    GameObject& start = world.create_object("stage_start", &holder.transform());
    start.transform().set_position(kModelSpot + Vec3{0, kDropHeight, 0});
    GameObject& target = world.create_object("stage_run_off", &holder.transform());
    target.transform().set_position(kRunOffTarget);

    const auto tunings = load_fighter_tuning(world);
    env.characters.emplace_back();  // entry 0 is not used
    // Tuning entry i becomes character i + 1: the first entry is characters[1], named
    // stage_fighter_1, and three entries make a list of four. Code that walks the list must skip
    // entry 0, which refers to no object.
    for (std::size_t i = 0; i < tunings->size(); ++i) {
        env.characters.emplace_back(&build_stage_fighter(world, static_cast<int>(i) + 1,
                                                         (*tunings)[i], panel, start, target));
    }

    FighterStage out;
    out.env = &env;
    // The decorations face each other across the stage: a unit's model
    // looks along -x when its root is unturned.
    out.decorations.emplace_back(
        &build_decoration(world, "decoration_left", {3.6f, 0, -1.5f}, 20, Color::hex(0x1f3366)));
    // 200 is 180 + 20: the half turn makes this one look along +x, exactly opposite to the left
    // one.
    out.decorations.emplace_back(
        &build_decoration(world, "decoration_right", {-3.6f, 0, -1.5f}, 200, Color::hex(0x7a2a22)));
    return out;
}

}  // namespace content
