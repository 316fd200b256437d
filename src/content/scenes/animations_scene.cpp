/*
 * Builds a viewing stage where a fighter and an enemy play through their moves under captions.
 * Camera, sun and ground come first, then the two units, and last the labels, because a label is
 * attached to the showcase component that making a unit returns. Registration stores the builder
 * with the world's scenes under a name and an index, so the scene can be built later on request.
 */
#include "content/scenes/animations_scene.h"

#include <string>

#include "content/units/animation_showcase.h"
#include "content/units/unit_models.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {
namespace {

using engine::Vec3;

// A unit's root facing Right (-1) looks along +z, facing Left (+1) along -z.
engine::Quat facing(int direction) {
    // Any direction that is not negative, zero included, gets the half turn.
    return engine::Quat::euler(0, direction < 0 ? 0.0f : 180.0f, 0);
}

// Makes a root object placed and turned as asked, builds the unit's model under it and adds the
// component that plays the moves to the model's object. The animator comes from that same model.
// The caption label is still unset on return, and the caller has to fill it in.
AnimationShowcase& showcase_unit(engine::World& world, const char* name, Vec3 at, int direction,
                                 kravok::UnitKind kind, StickmanLook look) {
    engine::GameObject& root = world.create_object(name);
    root.transform().set_position_and_rotation(at, facing(direction));
    UnitModel m = build_unit_model(world, root.transform(), kind, look);
    auto& show = m.model->add_component<AnimationShowcase>();
    show.animator = m.animator;
    // The move list must suit the unit's controller; a kind other than Fighter gets the enemy's
    // list.
    show.moves =
        kind == kravok::UnitKind::Fighter ? fighter_showcase_moves() : enemy_showcase_moves();
    show.title = name;
    return show;
}

}  // namespace

void build_animations_scene(engine::World& world) {
    engine::GameObject& cam = world.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, 1.7f, 7.5f});
    // Comes after the position, since the direction is worked out from where the camera stands.
    cam.transform().look_at({0, 0.95f, 0});
    cam.add_component<engine::Camera>().field_of_view = 45;

    engine::GameObject& sun = world.create_object("Sun");
    sun.transform().set_forward(engine::default_light_direction());
    sun.add_component<engine::Light>();

    engine::GameObject& ground = world.create_object("Ground");
    auto& g = ground.add_component<engine::GroundRenderer>();
    g.size = {30, 12};
    g.color = engine::Color::hex(0x8c8f72);
    g.tile_size = 1.5f;
    g.tile_color = engine::Color::hex(0x81846a);

    // The camera looks along -z, so world -x is on the right of the screen:
    // the fighter on the left faces Right, the enemy on the right faces Left.
    StickmanLook fighter_look;
    StickmanLook enemy_look;
    enemy_look.color = engine::Color::hex(0xb03030);
    AnimationShowcase& fighter =
        showcase_unit(world, "Fighter", {1.3f, 0, 0}, -1, kravok::UnitKind::Fighter, fighter_look);
    // The units stand 2.6 apart, evenly about x = 0, which the camera is aimed at.
    AnimationShowcase& enemy =
        showcase_unit(world, "Enemy", {-1.3f, 0, 0}, 1, kravok::UnitKind::Enemy, enemy_look);

    engine::Canvas& canvas = engine::create_canvas(world, "AnimationsCanvas");
    engine::Transform& screen = canvas.transform();
    engine::create_label(world, screen, "Stickman animations", {0.5f, 1}, {0, -34}, {900, 50}, 32)
        .bold = true;
    // The caption sits in the lower corner on its own unit's side, and the enemy's mirrors it with
    // a negated x offset. If the units swap places, these anchors must swap too.
    fighter.label = &engine::create_label(world, screen, "", {0, 0}, {330, 90}, {600, 130}, 20,
                                          engine::TextAnchor::UpperLeft);
    enemy.label = &engine::create_label(world, screen, "", {1, 0}, {-330, 90}, {600, 130}, 20,
                                        engine::TextAnchor::UpperRight);
}

void register_animation_content(engine::World& world) {
    // Unit animation is registered at once, ahead of any building of the scene, whose units rely
    // on it.
    register_unit_animation(world);
    world.scenes().register_scene({std::string(kAnimationsScene),
                                   kAnimationsSceneIndex,
                                   [](engine::World& w) { build_animations_scene(w); },
                                   {}});
}

}  // namespace content
