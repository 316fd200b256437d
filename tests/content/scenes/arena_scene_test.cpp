// The training arena as a player meets it: the scene with its services,
// the three fighter templates, the dummy taking blows through the damage
// interface, keyboard play through the real input service, the touch
// controls going away during a kick, and the restart after the end.
#include "content/scenes/arena_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "combat/camera/camera_follow.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/fighter/player_combat.h"
#include "combat/fighter/player_movement.h"
#include "combat/hud/ui_manager.h"
#include "combat/input/input_manager.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "content/game_content.h"
#include "content/ui/arena_screen.h"
#include "content/units/fighter_templates.h"
#include "content/units/practice_dummy.h"
#include "level/state/game_manager.h"
#include "platform/anim/animation_service.h"
#include "platform/audio/audio_system.h"
#include "platform/core/paths.h"
#include "platform/input/sdl_input.h"
#include "platform/physics/physics.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::Key;

// A new fixture, and so a new world, is built for every test. The constructor only registers
// services and content; nothing of the arena exists until a test calls load(), which each Arena
// test does first.
class Arena : public ::testing::Test {
  protected:
    // With read_pads off, the pad in these tests is the one a test connects through the script.
    // The game's content is registered last, once the services are in place.
    Arena() {
        engine::SdlInputOptions in;
        in.read_pads = false;
        input = &world.add_service<engine::SdlInput>(in);
        // One SdlInput object serves both sides: the tests keep the concrete type for its
        // script(), and the game reaches the same object as engine::Input.
        world.expose_service_as<engine::Input>(*input);
        world.add_service<engine::UiSystem>();
        world.add_service<engine::Physics>();
        world.add_service<engine::AnimationService>();
        world.add_service<engine::AudioSystem>(engine::make_audio_backend(true));
        content::register_game(world);
    }
    void load() {
        world.scenes().load(content::kArenaScene);
        world.run_frames(10);
    }
    // Both lookups search the world anew on every call. After a restart they therefore return the
    // rebuilt objects, where a stored pointer would dangle.
    GameObject* fighter() { return world.find_with_tag("Player"); }
    content::PracticeDummy* dummy() { return world.find_object_of_type<content::PracticeDummy>(); }
    // Finds the screen by its UI_Name in the manager's list, whether or not it is active. Null
    // means no manager or no such screen, so callers test the result before using it.
    GameObject* touch_controls() {
        auto* ui = world.find_object_of_type<kravok::UIManager>(true);
        if (!ui) return nullptr;
        for (const kravok::UI_Screen& s : ui->UIMenus)
            if (s.UI_Name == "TouchScreenControls") return s.UI_Gameobject.get();
        return nullptr;
    }
    // The stick and buttons under the controls' screen (the help beside them).
    GameObject* controls_layer() {
        GameObject* screen = touch_controls();
        engine::Transform* layer = screen ? screen->transform().find("Controls") : nullptr;
        return layer ? &layer->game_object() : nullptr;
    }
    // The opacity the stick's ring is drawn with.
    float stick_opacity() {
        GameObject* layer = controls_layer();
        engine::Transform* stick = layer ? layer->transform().find("Joystick") : nullptr;
        if (!stick) return -1;
        // This is the colour after fading, not the image's own. A missing stick gives -1 above, so
        // a check for 0 fails when the stick is gone instead of passing as faded out.
        return stick->game_object().get_component<engine::Image>()->drawn_color().a;
    }
    // The extra frame after the release lets the world see the key go up before the caller checks
    // anything or presses the next key.
    void hold(Key k, float seconds) {
        input->script().press(k);
        world.run_seconds(seconds);
        input->script().release(k);
        world.run_frames(1);
    }

    testing_support::TestWorld world{21};
    // Owned by the world; this is only a view of it. The null initialiser runs before the
    // constructor's body, so it does not undo the assignment made there.
    engine::SdlInput* input = nullptr;
};

TEST_F(Arena, HasTheFighterTheDummyAndTheLevelsServices) {
    load();
    ASSERT_TRUE(fighter());
    EXPECT_TRUE(fighter()->get_component<kravok::PlayerCombat>());
    EXPECT_TRUE(fighter()->get_component<kravok::PlayerMovement>());
    EXPECT_TRUE(world.find_object_of_type<kravok::InputManager>());
    EXPECT_TRUE(world.find_object_of_type<kravok::CameraFollow>());
    GameObject* gui = world.find_with_tag("Ingamegui");
    ASSERT_TRUE(gui);
    EXPECT_TRUE(gui->get_component<kravok::GameManager>());
    EXPECT_TRUE(gui->get_component<content::ArenaScreen>());
    ASSERT_TRUE(dummy());
    // The dummy shares the enemies' layer but not their tag, so a search such as
    // find_all_with_tag("Enemy") passes it over.
    EXPECT_EQ(dummy()->game_object().layer(), engine::layer::Enemy);
    EXPECT_NE(dummy()->game_object().tag(), "Enemy") << "no level count may wait for the dummy";
    EXPECT_TRUE(touch_controls() && touch_controls()->active_self());
}

TEST_F(Arena, TheKeyboardWalksTheFighterUpAndItsPunchesLandOnTheDummy) {
    load();
    const float x0 = fighter()->transform().position().x;
    // At the shipped walking speed of 3 units a second, 0.55 s covers about 1.65 units, which
    // leaves room above the one unit asked for below.
    hold(Key::Right, 0.55f);
    EXPECT_LT(fighter()->transform().position().x, x0 - 1.0f) << "right on screen is -x";
    for (int i = 0; i < 3; ++i) {
        input->script().tap(Key::Z);
        world.run_seconds(0.15f);
    }
    // The counters are read only after the last punch has had time to land. Two hits out of three
    // taps are enough, so the test does not hang on the exact timing of the combo.
    world.run_seconds(1.0f);
    ASSERT_TRUE(dummy());
    EXPECT_GE(dummy()->hits, 2);
    EXPECT_GT(dummy()->damage_taken, 0);
    EXPECT_EQ(world.report().raw("dummy_hits"), std::to_string(dummy()->hits));
}

TEST_F(Arena, AKickHidesTheTouchControlsUntilItEndsButNotTheHelp) {
    load();
    ASSERT_TRUE(controls_layer());
    // The kick switches off only the "Controls" child. Its parent screen stays active, which is
    // why the two are checked separately.
    input->script().tap(Key::X);
    world.run_frames(2);
    EXPECT_FALSE(controls_layer()->active_self());
    EXPECT_TRUE(touch_controls()->active_self()) << "the help line stays";
    world.run_seconds(1.0f);
    EXPECT_TRUE(controls_layer()->active_self());
}

// On a desktop the stick and buttons give way to a keyboard or pad player
// and come back on the first touch or mouse press.
TEST_F(Arena, TheTouchControlsFadeWhileKeysOrAPadAreUsedAndReturnOnATouch) {
    load();
    // The starting opacity is the yardstick for the return on a touch. It must be clearly above
    // zero, or the later checks for 0 would prove nothing.
    const float shown = stick_opacity();
    ASSERT_GT(shown, 0.2f);
    hold(Key::Right, 0.6f);
    EXPECT_EQ(stick_opacity(), 0) << "a keyboard player sees no touch controls";
    input->script().tap(Key::X);  // the kick's blink shows nothing
    // The kick switches the controls off and on again within this time. Checking every frame
    // catches a flash that lasts a single frame, which one check at the end would miss.
    for (int i = 0; i < 30; ++i) {
        world.run_frames(1);
        EXPECT_EQ(stick_opacity(), 0);
    }
    // The finger stays down until after the check, and the same id 3 lifts it again.
    input->script().touch_down(3, {640, 100});
    world.run_seconds(0.2f);
    EXPECT_NEAR(stick_opacity(), shown, 1e-4f) << "back on a touch";
    input->script().touch_up(3);

    input->script().connect_pad(true);
    input->script().press_pad_button(2);
    world.run_seconds(0.5f);
    EXPECT_EQ(stick_opacity(), 0) << "and away again for the pad";

    // A control added while they are faded out stays out with them.
    engine::Image& late = engine::create_image(world, controls_layer()->transform(), "Late", {0, 0},
                                               {100, 100}, {50, 50}, engine::Color::white());
    world.run_frames(1);
    // The image was created white, so its own colour is not what makes it invisible; the zero
    // comes from the fade of the layer it was added to.
    EXPECT_EQ(late.drawn_color().a, 0);
}

// Calls Hit directly, so neither a punch's timing nor its reach matters. The blow carries its
// attacker, and the shove goes away from that object: the fighter is at larger x, so the dummy
// moves towards -x. A knockdown blow counts in both hits and knockdowns.
TEST_F(Arena, TheDummyIsShovedAwayFromItsAttackerAndSlidesBack) {
    load();
    content::PracticeDummy* d = dummy();
    ASSERT_TRUE(d);
    const float home = d->transform().position().x;
    kravok::DamageObject blow(3, fighter());  // the fighter stands at larger x
    blow.knockDown = true;
    d->Hit(blow);
    EXPECT_EQ(d->hits, 1);
    EXPECT_EQ(d->knockdowns, 1);
    world.run_seconds(0.5f);
    EXPECT_LT(d->transform().position().x, home - 0.3f);
    world.run_seconds(3.0f);
    EXPECT_NEAR(d->transform().position().x, home, 0.1f);
}

TEST_F(Arena, TheEndOfTheLevelRestartsTheArena) {
    load();
    GameObject* gui = world.find_with_tag("Ingamegui");
    // A Ref turns false once its object is destroyed, so it can tell the old dummy from the new
    // one. A plain pointer could not be tested after the reload.
    engine::Ref<GameObject> old_dummy = &dummy()->game_object();
    gui->send_message("game_ended", false);
    auto* screen = gui->get_component<content::ArenaScreen>();
    // No frame has run since the message, so the screen must react within the call itself.
    EXPECT_TRUE(screen->restarting);
    EXPECT_FALSE(controls_layer()->active_self());
    // The two waits bracket the restart: at 2.5 s the old scene must still stand, and by 3.5 s it
    // must have been replaced.
    world.run_seconds(2.5f);
    EXPECT_TRUE(old_dummy);
    world.run_seconds(1.0f);
    EXPECT_FALSE(old_dummy) << "the scene was built again";
    ASSERT_TRUE(dummy());
    EXPECT_EQ(dummy()->hits, 0);
    // This flag is static and outlives the scene's objects, so the restart has to clear it or the
    // new level would begin as already ended.
    EXPECT_FALSE(kravok::GameManager::is_game_ended);
}

TEST_F(Arena, ADeadFighterLosesTheLevelAndTheArenaStartsOver) {
    load();
    auto* health = fighter()->get_component<kravok::HealthSystem>();
    world.run_seconds(0.5f);
    // One hit point against a blow of 5 makes the first hit fatal, whatever the fighter's full
    // health is.
    health->CurrentHp = 1;
    kravok::DamageObject blow(5, &dummy()->game_object());
    fighter()->get_component<kravok::PlayerCombat>()->Hit(blow);
    world.run_seconds(2.2f);
    EXPECT_TRUE(kravok::GameManager::is_game_ended);
    // The restart comes between 2.5 and 3.5 s after the end of the level, and the end itself came
    // at some point in the 2.2 s before. The fighter and its health are then looked up again,
    // because the earlier health pointer belongs to the scene that was torn down.
    world.run_seconds(3.2f);
    ASSERT_TRUE(fighter());
    EXPECT_EQ(fighter()->get_component<kravok::HealthSystem>()->CurrentHp,
              fighter()->get_component<kravok::HealthSystem>()->MaxHp);
}

// ---- the fighter templates ----

struct NumberCase {
    int number;
    const char* name;
};

class FighterNumbers : public ::testing::TestWithParam<NumberCase> {};

// Numbers outside 1 to 3 fall back to Fighter1. The cases take the nearest misses on both sides, 0
// and 4, and a negative number.
TEST_P(FighterNumbers, AFighterNumberNamesItsTemplate) {
    EXPECT_EQ(content::fighter_template_name(GetParam().number), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FighterNumbers,
                         ::testing::Values(NumberCase{1, "Fighter1"}, NumberCase{2, "Fighter2"},
                                           NumberCase{3, "Fighter3"}, NumberCase{0, "Fighter1"},
                                           NumberCase{4, "Fighter1"}, NumberCase{-7, "Fighter1"}));

TEST_F(Arena, EachFighterTemplateIsACompleteFighterWithItsOwnRecords) {
    load();
    std::set<float> speeds;
    for (int n = 1; n <= content::kFighterCount; ++n) {
        // Spaced five units apart, at x = 5, 10 and 15, so that the fighters do not stand inside
        // one another.
        GameObject* f = world.instantiate(content::fighter_template_name(n), {5.0f * n, 0, 0},
                                          engine::Quat::identity());
        ASSERT_TRUE(f) << n;
        EXPECT_EQ(f->tag(), "Player");
        EXPECT_EQ(f->layer(), engine::layer::Player);
        auto* combat = f->get_component<kravok::PlayerCombat>();
        auto* movement = f->get_component<kravok::PlayerMovement>();
        ASSERT_TRUE(combat && movement);
        EXPECT_TRUE(combat->weaponBone);
        EXPECT_TRUE(f->get_component_in_children<kravok::UnitAnimator>());
        EXPECT_EQ(combat->PunchCombo.size(), 3u);
        EXPECT_EQ(combat->KickCombo.size(), 3u);
        EXPECT_TRUE(f->get_component<kravok::HealthSystem>()->is_player);
        speeds.insert(movement->walkSpeed);
    }
    // A set drops equal values, so three entries mean that no two templates share a walking speed.
    // The 3 is written out and has to follow kFighterCount if a fighter is added.
    EXPECT_EQ(speeds.size(), 3u);
    // Two fighters of one template never share a record: each writes itself
    // into the record it strikes with.
    GameObject* a = world.instantiate("Fighter1", {}, engine::Quat::identity());
    GameObject* b = world.instantiate("Fighter1", {}, engine::Quat::identity());
    // The combo's entries are pointers, so this compares identity and not content: two records
    // with equal numbers still pass, one shared record fails.
    EXPECT_NE(a->get_component<kravok::PlayerCombat>()->PunchCombo[0],
              b->get_component<kravok::PlayerCombat>()->PunchCombo[0]);
}

// A designer's edit of the numbers files reaches the fight: an asset folder
// whose fighters.json and enemies.json change one number each, the rest
// of the shipped assets alongside.
TEST(ArenaAssets, AChangedNumberInTheFilesReachesTheFight) {
    namespace fs = std::filesystem;
    const fs::path shipped = engine::default_asset_folder();
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("kravok_edited_assets_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const fs::directory_entry& e : fs::directory_iterator(shipped))
        fs::create_symlink(e.path(), dir / e.path().filename());
    // Removes only the links. Without this step the streams below would write through them and
    // overwrite the shipped files.
    fs::remove(dir / "fighters.json");
    fs::remove(dir / "enemies.json");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // world reads it.
    std::ofstream(dir / "fighters.json")
        << R"({"fighters": [{"name": "Fighter1", "walkSpeed": 6.0}, {"name": "Fighter2"},
                            {"name": "Fighter3"}]})";
    std::ofstream(dir / "enemies.json")
        << R"({"enemies": [{"name": "EnemyBrawler", "KnockdownTimeout": 2.75},
                           {"name": "EnemyKicker"}, {"name": "EnemyHeavy"}]})";

    testing_support::TestWorld world{21};
    // The asset root has to change before register_game and the scene load. The Arena fixture
    // registers the game in its constructor, too early for that, so the services are set up by
    // hand here.
    world.resources().set_asset_root(dir);
    engine::SdlInputOptions in;
    in.read_pads = false;
    auto& input = world.add_service<engine::SdlInput>(in);
    world.expose_service_as<engine::Input>(input);
    world.add_service<engine::UiSystem>();
    world.add_service<engine::Physics>();
    world.add_service<engine::AnimationService>();
    world.add_service<engine::AudioSystem>(engine::make_audio_backend(true));
    content::register_game(world);
    world.scenes().load(content::kArenaScene);
    world.run_frames(10);

    GameObject* f = world.find_with_tag("Player");
    ASSERT_TRUE(f);
    EXPECT_FLOAT_EQ(f->get_component<kravok::PlayerMovement>()->walkSpeed, 6.0f);
    const float x0 = f->transform().position().x;
    input.script().press(Key::Right);
    // One second at 6 units a second gives about 6 units, and the shipped 3 would give about 3.
    // The limit of 4 below tells them apart.
    world.run_seconds(1.0f);
    input.script().release(Key::Right);
    // Twice the shipped speed: well over four units in a second of walking.
    EXPECT_GT(std::abs(f->transform().position().x - x0), 4.0f);

    GameObject* brawler = world.instantiate("EnemyBrawler", {30, 0, 0}, engine::Quat::identity());
    ASSERT_TRUE(brawler);
    auto* ai = brawler->get_component<kravok::EnemyAI>();
    // No frame runs between creating the brawler and reading its timeout, so the value compared is
    // the one the template took from the file.
    ai->randomizeValues = false;
    EXPECT_FLOAT_EQ(ai->KnockdownTimeout, 2.75f);
    // remove_all deletes the links themselves and does not follow them, so the shipped assets
    // stay.
    fs::remove_all(dir);
}

}  // namespace
