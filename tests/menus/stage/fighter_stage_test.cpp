// The fighter stage: one model shown at a time, a drop that lands once
// with one dust effect and one sound, a run-off that ends in one browse.
#include <gtest/gtest.h>

#include "menus/fighters/weapon_selection.h"
#include "menus/menu_world.h"
#include "menus/stage/characer_selection_env.h"
#include "menus/stage/character_selection_player_anim.h"
#include "menus/stage/character_selection_player_movement.h"
#include "platform/anim/anim_assets.h"
#include "platform/anim/animation_service.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

using engine::Vec3;

TEST(Stage, MakeCharaterOnLeavesExactlyThatModelVisible) {
    menus_test::MenuWorld mw;
    auto& env = mw.world().create_object("stage").add_component<kravok::characer_selection_env>();
    // Models are numbered from 1, so index 0 holds an empty entry that make_charater_on has to
    // cope with.
    env.characters.emplace_back();
    for (int i = 1; i <= 3; ++i) env.characters.emplace_back(&mw.world().create_object("model"));
    // The model switched on beforehand is once below and once above the chosen one, so hiding has
    // to work in both directions.
    for (int before : {1, 3}) {
        env.characters[static_cast<std::size_t>(before)]->set_active(true);
        env.make_charater_on(2);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(env.characters[static_cast<std::size_t>(i)]->active_self(), i == 2);
    }
    env.make_charater_on(7);  // no such model: all hidden
    env.make_allcharater_off();
    EXPECT_FALSE(env.characters[2]->active_self());
}

// Counts what the landing makes.
struct Dust : engine::Component {};

// The model is built inactive and fully wired; each test then shows it with set_active(true),
// which starts the drop from the start point. The drop and run components share the model's body
// and animator.
class StageModel : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::World& w = mw.world();
        w.add_service<engine::Physics>();
        w.add_service<engine::AnimationService>();
        engine::GameObject& ground = w.create_object("ground");
        ground.set_layer(engine::layer::Environment);
        // The box is 1 high, so a centre at -0.5 puts its top at y = 0, level with the start
        // point.
        ground.transform().set_position({0, -0.5f, 0});
        ground.add_component<engine::BoxCollider>().set_size({40, 1, 10});
        w.resources().add_template("Dust", [](engine::World& world) -> engine::GameObject& {
            engine::GameObject& d = world.create_object("dust");
            d.add_component<Dust>();
            return d;
        });
        start = &w.create_object("start");
        target = &w.create_object("target");
        target->transform().set_position({-3, 0, 0});
        panel_object = &mw.inactive("Weapon_Selection");
        panel = &panel_object->add_component<kravok::weapon_selection>();

        model = &mw.inactive("model");
        model->add_component<engine::Rigidbody>().set_freeze_rotation(true);
        auto& capsule = model->add_component<engine::CapsuleCollider>();
        capsule.set_radius(0.3f);
        capsule.set_height(1.8f);
        // Half of the 1.8 height below a centre at 0.9 puts the capsule's foot at the model's own
        // origin, so a model placed at y = 0 stands on the ground.
        capsule.set_center({0, 0.9f, 0});
        model->add_component<engine::AudioSource>();
        // The animator is on a child, while the scripts that drive it are on the parent.
        engine::GameObject& look = w.create_object("Model", &model->transform());
        animator = &look.add_component<engine::Animator>();
        animator->set_controller(engine::controller_asset(w, "anim/stage.controller.json"));
        drop = &model->add_component<kravok::character_selection_player_anim>();
        drop->DustEffectLand = w.resources().find_template("Dust");
        drop->land_sound = engine::AudioClip::make("thud", 22050, 1, std::vector<float>(64, 0.1f));
        // This must name the layer given to the ground above, or the ground would not count as
        // something to land on.
        drop->CollisionLayer = engine::LayerMask::of(engine::layer::Environment);
        drop->intail_pos = start;
        run = &model->add_component<kravok::character_selection_player_movement>();
        run->weapon_selection_script = panel;
        run->target = target;
    }
    // Counts the copies made by landings; the template itself is not among them, as the 0 expected
    // during a fall shows.
    int dust() { return static_cast<int>(mw.world().find_objects_of_type<Dust>().size()); }

    menus_test::MenuWorld mw;
    engine::GameObject* start = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* panel_object = nullptr;
    kravok::weapon_selection* panel = nullptr;
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
    kravok::character_selection_player_anim* drop = nullptr;
    kravok::character_selection_player_movement* run = nullptr;
};

TEST_F(StageModel, AModelShownOnTheGroundLandsOnceAndAgainWhenShownAgain) {
    model->set_active(true);
    mw.world().run_frames(10);
    EXPECT_TRUE(drop->isGrounded);
    EXPECT_TRUE(animator->get_bool("land"));
    EXPECT_EQ(dust(), 1);
    mw.world().run_frames(30);
    EXPECT_EQ(dust(), 1);  // no more while "land" stays set

    model->set_active(false);
    // Moved while hidden, so the x near 0 checked below can only come from being shown again. No
    // frame runs in between: the return to the start point happens during activation.
    model->transform().set_position({5, 0, 0});
    model->set_active(true);  // back at its start point, unlanded
    EXPECT_NEAR(model->transform().position().x, 0, 1e-4f);
    mw.world().run_frames(10);
    // The second effect shows that hiding and showing cleared the landed state; a flag left set
    // would keep the count at 1.
    EXPECT_EQ(dust(), 2);
}

TEST_F(StageModel, AModelDroppedFromAboveLandsWhenItReachesTheGround) {
    // Under ordinary gravity a fall of 2.5 takes about 0.7 seconds, so five frames are too few to
    // land and 1.5 seconds are ample.
    start->transform().set_position({0, 2.5f, 0});
    model->set_active(true);
    mw.world().run_frames(5);
    EXPECT_FALSE(drop->isGrounded);
    EXPECT_EQ(dust(), 0);
    mw.world().run_seconds(1.5f);
    EXPECT_TRUE(drop->isGrounded);
    EXPECT_EQ(dust(), 1);
    // By now the landing animation may already have passed on to idle, so either state is right.
    EXPECT_TRUE(animator->is_in_state("land") || animator->is_in_state("idle"));
}

TEST_F(StageModel, ARunOffEndsWithinFiveFramesOfArrivingAndBrowsesOnce) {
    // The panel's entries: three, fighter 1 shown.
    panel->guns = {{},
                   &mw.world().create_object("e1"),
                   &mw.world().create_object("e2"),
                   &mw.world().create_object("e3")};
    model->set_active(true);
    mw.world().run_frames(5);
    run->run_away_next();
    EXPECT_TRUE(animator->get_bool("run"));
    int frames = 0;
    int arrived_at = -1;
    // The limit of 200 frames turns a run that never ends into a failed check instead of a hang.
    while (run->is_running && frames < 200) {
        mw.world().run_frames(1);
        ++frames;
        const Vec3 gap = target->transform().position() - model->transform().position();
        // Only the first frame within 0.2 of the target is kept; -1 means not there yet.
        if (arrived_at < 0 && gap.length() <= 0.2f) arrived_at = frames;
    }
    ASSERT_FALSE(run->is_running);
    // Without an arrival the subtraction below would use -1 and mean nothing.
    ASSERT_GE(arrived_at, 0);
    EXPECT_LE(frames - arrived_at, 5);
    EXPECT_EQ(panel->current_weapon, 2);  // exactly one step
    // More frames while the model stands at the target: a run that browsed again there would move
    // the panel on to 3.
    mw.world().run_frames(20);
    EXPECT_EQ(panel->current_weapon, 2);

    run->is_running = false;
    // Hiding and showing the model clears "run" and puts it back at the start, so the second run
    // has the full distance to cover.
    model->set_active(false);
    model->set_active(true);
    EXPECT_FALSE(animator->get_bool("run"));
    run->run_away_previous();
    for (int i = 0; i < 200 && run->is_running; ++i) mw.world().run_frames(1);
    // One step back from 2; a second browse would not leave 1.
    EXPECT_EQ(panel->current_weapon, 1);
}

}  // namespace
