// The victory: the fighter stops, takes the win pose facing the camera rig,
// the victory music is asked for, and the camera zooms until the view is
// narrowed to 10 degrees.
#include "level/waving_anim.h"

#include <memory>
#include "combat/fighter/player_combat.h"
#include "combat/fighter/player_movement.h"
#include "combat/units/health_system.h"

#include "level_fixture.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace {

// Sends a won level's "game_end" to a fighter in a small scene and follows the victory from there.
// The message's direct effects are checked before any frame runs, and the zoom is then stepped
// frame by frame until the win flag drops. Music sits on the object tagged "ingamemusic" and
// counts the requests for the victory tune.
struct Music : engine::Component {
    int victory = 0;
    static void register_messages(engine::MessageTable& t) {
        t.on("stop_ingame_play_vic", &Music::stop_ingame_play_vic);
    }
    void stop_ingame_play_vic() { ++victory; }
};

TEST(WavingAnim, AWonLevelStopsTheFighterFacesTheRigAndZoomsToTen) {
    level_test::LevelWorld w;
    testing_support::TestWorld& world = w.world();
    // Held by pointer so that the scope can be ended in the middle of the test, once every object
    // is tagged and chil_obj is set.
    auto building = std::make_unique<engine::World::ConstructionScope>(world);
    auto& music = world.create_object("music").add_component<Music>();
    music.game_object().set_tag("ingamemusic");
    engine::GameObject& rig = world.create_object("rig");
    rig.set_tag("MC_gb");
    // The rig stands 3 above the model. Pointing straight at it would give forward.y = 3 /
    // sqrt(90), about 0.32, so the check for 0 below proves that the height is left out.
    rig.transform().set_position({0, 3, 9});
    auto& camera = world.create_object("camera", &rig.transform()).add_component<engine::Camera>();
    camera.game_object().set_tag("MainCamera");
    camera.field_of_view = 50;

    engine::GameObject& fighter = world.create_object("fighter");
    fighter.set_tag("Player");
    auto& body = fighter.add_component<engine::Rigidbody>();
    auto& health = fighter.add_component<kravok::HealthSystem>();
    auto& movement = fighter.add_component<kravok::PlayerMovement>();
    auto& combat = fighter.add_component<kravok::PlayerCombat>();
    engine::GameObject& model = world.create_object("model", &fighter.transform());
    auto& win = fighter.add_component<kravok::waving_anim>();
    win.chil_obj = &model;
    building.reset();  // the scene is up

    fighter.send_message("game_end");
    EXPECT_EQ(music.victory, 1);
    EXPECT_FALSE(movement.enabled());
    EXPECT_FALSE(combat.enabled());
    EXPECT_FALSE(health.enabled());
    EXPECT_TRUE(body.is_kinematic());
    EXPECT_TRUE(win.win);
    // Level with the model, toward the rig (+z here).
    EXPECT_NEAR(model.transform().forward().z, 1, 1e-4f);
    EXPECT_NEAR(model.transform().forward().y, 0, 1e-4f);

    int frames = 0;
    // The limit turns a zoom that never ends into a failed check instead of a hanging test.
    while (win.win && frames < 2000) {
        world.run_frames(1);
        ++frames;
    }
    EXPECT_FALSE(win.win) << "the zoom never stopped";
    EXPECT_LE(camera.field_of_view, 10);
    // The last step may carry the view a little below 10 degrees, but by less than one.
    EXPECT_GT(camera.field_of_view, 9);
    const float stopped = camera.field_of_view;
    // Thirty more frames must leave the view alone, so the zoom has really ended and not just
    // passed its mark.
    world.run_frames(30);
    EXPECT_FLOAT_EQ(camera.field_of_view, stopped);
}

}  // namespace
