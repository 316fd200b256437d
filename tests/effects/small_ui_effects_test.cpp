// The small UI effects: turning, timers, the hint, random captions, the
// switches and the run's one object.
#include <gtest/gtest.h>

#include "effects/clip_effects.h"
#include "effects/hint_mover.h"
#include "effects/infinite_object.h"
#include "effects/rotate.h"
#include "effects/self_timers.h"
#include "effects/show_random_texts.h"
#include "effects/ui_switches.h"
#include "platform/anim/animation_service.h"
#include "platform/ui/text.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

// One row of the rotation table: `axis` goes into `rotate_along`, `frame` is the length of one
// step in seconds, and `seconds` is how long the world runs, so seconds / frame gives the number
// of updates.
struct RotateCase {
    const char* axis;
    float frame;
    float seconds;
    engine::Vec3 turned;  // Euler degrees after `seconds`
};

TEST(Rotate, AboutYPerFrameAboutXAndZPerSecond) {
    // The y rows turn 10 degrees a frame: 60 frames of 1/60 s give 600, 30 frames of 1/30 s give
    // 300. The x and z rows turn 10 degrees a second whatever the frame length, so 2 s about z
    // give 20. A leading minus only reverses the sign.
    const RotateCase cases[] = {
        {"y", 1.0f / 60, 1, {0, 600, 0}},  {"y", 1.0f / 30, 1, {0, 300, 0}},
        {"x", 1.0f / 60, 1, {10, 0, 0}},   {"x", 1.0f / 30, 1, {10, 0, 0}},
        {"z", 1.0f / 60, 2, {0, 0, 20}},   {"-z", 1.0f / 60, 1, {0, 0, -10}},
        {"-x", 1.0f / 20, 1, {-10, 0, 0}},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(std::string(c.axis) + " at " + std::to_string(c.frame));
        // Each row gets its own world, so no turn carries over from the row before.
        TestWorld world;
        engine::GameObject& spinner = world.create_object("spinner");
        spinner.add_component<kravok::rotate>().rotate_along = c.axis;
        world.run_seconds(c.seconds, c.frame);
        const engine::Quat expected = engine::Quat::euler(c.turned);
        // Rotations are compared by where they send a point, because the same turn has many
        // spellings: 600 degrees equals 240, and a quaternion equals its negation. The point lies
        // off all three axes, so a turn about any one of them moves it.
        const engine::Vec3 probe{0.3f, 0.5f, 0.8f};
        EXPECT_LT(engine::distance(spinner.transform().rotation() * probe, expected * probe),
                  1e-3f);
    }
}

TEST(Rotate, AnUnknownAxisLeavesTheObjectAlone) {
    TestWorld world;
    engine::GameObject& spinner = world.create_object("spinner");
    spinner.add_component<kravok::rotate>().rotate_along = "w";
    world.run_frames(3);
    // A unit quaternion with w equal to 1 is the identity, so this one component is enough to show
    // that no turn happened.
    EXPECT_EQ(spinner.transform().rotation().w, 1);
}

TEST(SelfTimers, HideAfterEachShowingDetachAndDestroy) {
    TestWorld world;
    engine::GameObject& notice = world.create_object("notice");
    notice.add_component<kravok::diable_after>().disable_after = 1.0f;
    world.run_seconds(0.6f);
    notice.set_active(false);
    // Hiding and showing again must restart the count. By the next check 1.2 s have run in total
    // but only 0.6 s since this showing, so the notice is still up; another 0.5 s makes 1.1 s,
    // past the limit of 1 s.
    notice.set_active(true);  // a new showing gets its whole time
    world.run_seconds(0.6f);
    EXPECT_TRUE(notice.active_self());
    world.run_seconds(0.5f);
    EXPECT_FALSE(notice.active_self());

    engine::GameObject& parent = world.create_object("parent");
    // The spark stands at its parent's place. Reading x as 3 after the detach shows that the world
    // position is kept, not the offset from the parent.
    parent.transform().set_position({3, 0, 0});
    engine::GameObject& spark = world.create_object("spark", &parent.transform());
    spark.add_component<kravok::disbale_parent>();
    world.run_frames(1);
    EXPECT_EQ(spark.transform().parent(), nullptr);
    EXPECT_EQ(spark.transform().position().x, 3);

    // The object is looked up by name each time instead of being held by reference, since it no
    // longer exists at the last check: 0.9 s is short of its 1 s, 1.1 s is past it.
    world.create_object("puff").add_component<kravok::destroy_after>().destroy_time = 1;
    world.run_seconds(0.9f);
    EXPECT_NE(world.find("puff"), nullptr);
    world.run_seconds(0.2f);
    EXPECT_EQ(world.find("puff"), nullptr);
}

TEST(HintMover, FliesToItsTargetAndIsGoneThereOrWithoutOne) {
    TestWorld world;
    engine::GameObject& target = world.create_object("enemy");
    target.transform().set_position({10, 0, 0});
    engine::GameObject& hint = world.create_object("hint");
    hint.add_component<kravok::hint_mover>();
    // The target arrives by message, wrapped in a `Ref`, not through a field. At 25 units a second
    // the 10 units take 0.4 s: after 0.2 s the hint is halfway, and after 0.45 s it has arrived
    // and is gone.
    hint.send_message("get_enemy_obj", engine::Ref<engine::GameObject>(&target));
    world.run_seconds(0.2f);
    EXPECT_NEAR(hint.transform().position().x, 5, 0.5f);  // 25 units a second
    world.run_seconds(0.25f);
    EXPECT_EQ(world.find("hint"), nullptr);

    // This one never receives a target, and a single frame is enough for it to remove itself.
    world.create_object("lost hint").add_component<kravok::hint_mover>();
    world.run_frames(1);
    EXPECT_EQ(world.find("lost hint"), nullptr);
}

TEST(ShowRandomTexts, PicksOneOfItsTextsForItsOwnLabel) {
    // Several seeds vary the draw. The checks hold for whichever index comes up, so no expected
    // caption has to be written down for a seed.
    for (std::uint64_t seed = 1; seed < 6; ++seed) {
        TestWorld world(seed);
        engine::GameObject& tip = world.create_object("tip");
        auto& label = tip.add_component<engine::Text>();
        auto& random = tip.add_component<kravok::show_random_texts>();
        random.texts = {"one", "two", "three"};
        world.run_frames(1);
        // The range is asserted first because the index is used on `texts` below; a failed ASSERT
        // leaves the test before that access.
        ASSERT_GE(random.random_number, 0);
        ASSERT_LT(random.random_number, 3);
        EXPECT_EQ(label.text(), random.texts[static_cast<std::size_t>(random.random_number)]);
    }
}

// Stands in for the object whose picture changes. `last` starts at -1, so a message that never
// came can't be mistaken for a picture number.
struct TextureReceiver : engine::Component {
    int last = -1;
    static void register_messages(engine::MessageTable& t) {
        t.on("change_tex", &TextureReceiver::change_tex);
    }
    void change_tex(int no) { last = no; }
};

TEST(TextureNo, PassesThePictureNumberOn) {
    TestWorld world;
    auto& receiver = world.create_object("picture").add_component<TextureReceiver>();
    engine::GameObject& button = world.create_object("button");
    // The button gets "texture_is" and the receiver listens only for "change_tex", so a 4 in
    // `last` shows that the number crossed from one object to the other under the second name.
    button.add_component<kravok::texture_no>().obj = &receiver.game_object();
    button.send_message("texture_is", 4);
    EXPECT_EQ(receiver.last, 4);
}

TEST(InfiniteObject, ASecondOneAfterASceneLoadRemovesItself) {
    TestWorld world;
    world.scenes().register_scene(
        {"menu",
         0,
         [](engine::World& w) {
             // The builder runs at every load, so the second load makes a second "music" beside
             // the one that survived the first scene.
             w.create_object("music").add_component<kravok::infinite_object>();
         },
         {}});
    world.scenes().load("menu");
    world.run_frames(1);
    engine::GameObject* first = world.find("music");
    ASSERT_NE(first, nullptr);
    world.scenes().load("menu");
    world.run_frames(2);
    std::size_t musics = 0;
    // The comparison adds 1 for each root object with that name. The count alone wouldn't tell
    // which one stayed, so the pointer is compared with the first one as well.
    for (engine::GameObject* o : world.root_objects()) musics += o->name() == "music";
    EXPECT_EQ(musics, 1u);
    EXPECT_EQ(world.find("music"), first);
}

}  // namespace

namespace {

// Builds a library with one clip whose scale goes from 2 down to 1 over `length` seconds, so the
// length the test passes in is also the time until the clip is over.
std::shared_ptr<const engine::ClipLibrary> flash_clip(float length) {
    engine::AnimationClip clip;
    clip.name = "fired_anim_1";
    clip.length = length;
    engine::Track scale;
    scale.property = engine::TrackProperty::Scale;
    scale.keys = {{0, engine::AnimValue::of(engine::Vec3{2, 2, 2})},
                  {length, engine::AnimValue::of(engine::Vec3::one())}};
    clip.tracks.push_back(scale);
    return std::make_shared<const engine::ClipLibrary>(std::vector<engine::AnimationClip>{clip});
}

TEST(OnEnableAnim, PlaysItsClipOnEveryShowingAndHidesWhenItIsOver) {
    TestWorld world;
    world.add_service<engine::AnimationService>();
    engine::GameObject* made = nullptr;
    engine::ClipPlayer* played = nullptr;
    {
        // The player, its clip and the `anim` link are all set inside the scope, which closes
        // before the first frame runs. The two pointers carry the objects out of it.
        engine::World::ConstructionScope building(world);  // as a scene builds it
        made = &world.create_object("flash");
        played = &made->add_component<engine::ClipPlayer>();
        played->add_clips(flash_clip(0.5f));
        made->add_component<kravok::on_enable_anim>().anim = played;
    }
    engine::GameObject& flash = *made;
    engine::ClipPlayer& player = *played;
    world.run_frames(1);
    EXPECT_TRUE(player.is_playing("fired_anim_1"));
    world.run_seconds(0.55f);
    EXPECT_FALSE(flash.active_self());

    // The second showing must play from the beginning: at 0.3 s of a 0.5 s clip the flash is still
    // up, and at 0.6 s it is hidden again. A clip left at its end would have hidden it by the
    // first check.
    flash.set_active(true);
    world.run_seconds(0.3f);
    EXPECT_TRUE(flash.active_self());
    world.run_seconds(0.3f);
    EXPECT_FALSE(flash.active_self());
}

}  // namespace
