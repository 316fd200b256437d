// The options screen as a player reaches it, with the keyboard: from the
// main menu's settings panel and from a level's pause card; what it sets
// reaches the mixer at once and is there again after a restart.
#include "content/ui/options/options_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "combat/hud/controls_help.h"
#include "combat/input/control_bindings.h"
#include "combat/input/input_manager.h"
#include "level/hud_shortcuts.h"
#include "menus/audio/sprite_switch.h"
#include "options/controls_capture.h"
#include "options/options_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/input/pad_buttons.h"
#include "platform/prefs/preferences_store.h"
#include "platform/render/display.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progress/preference_keys.h"
#include "progress/scene_names.h"
#include "support/app_world.h"

namespace {

namespace pref = kravok::pref;
using engine::Key;

class OptionsScreen : public ::testing::Test {
  protected:
    // These helpers look their object up on each call, so none of them holds on to a world across
    // app.restart().
    testing_support::TestWorld& world() { return app.world(); }
    engine::PreferencesStore& prefs() { return engine::PreferencesStore::of(world()); }
    engine::AudioSystem& mixer() { return *world().service<engine::AudioSystem>(); }
    // The frames after the tap let one press be handled before the next is sent; without them a
    // following focus check could read the old state.
    void key(Key k, int frames = 3) {
        app.script().tap(k);
        world().run_frames(frames);
    }
    void keys(std::initializer_list<Key> ks) {
        for (Key k : ks) key(k);
    }
    // The focused button of the panel that has the keys.
    std::string focused() {
        // Several panels can have a navigator at once, such as the options screen over the pause
        // card. The one with the highest shown_order has the keys; on equal orders the first found
        // stays. The result is an empty string when there is no active navigator or it has no
        // focused button.
        const engine::ButtonNavigator* top = nullptr;
        for (auto* n : world().find_objects_of_type<engine::ButtonNavigator>()) {
            if (n->is_active_and_enabled() && (!top || n->shown_order() > top->shown_order()))
                top = n;
        }
        engine::Button* b = top ? top->focused() : nullptr;
        return b ? b->name() : "";
    }
    bool options_up() {
        // The true argument lets a closed screen be found as well, so the answer comes from
        // whether its object is active in the hierarchy.
        auto* o = world().find_object_of_type<kravok::options_menu>(true);
        return o && o->game_object().active_in_hierarchy();
    }
    void enter_menu() {
        app.load(kravok::scene::main_menu);
        world().run_frames(5);
    }
    // PLAY, down to ITEMS, right to SETTINGS; its switches, down to OPTIONS.
    void open_from_settings() {
        keys({Key::Down, Key::Right});
        ASSERT_EQ(focused(), "SETTINGS Button");
        key(Key::Return);
        keys({Key::Down, Key::Down});
        ASSERT_EQ(focused(), "OPTIONS Button");
        key(Key::Return);
        ASSERT_TRUE(options_up());
    }
    // Gives the first label on the object or below it. A missing object and a missing label both
    // give an empty string, so compare with the expected words rather than with an empty string.
    std::string text_of(const char* object) {
        engine::GameObject* o = world().find(object);
        auto* t = o ? o->get_component_in_children<engine::Text>() : nullptr;
        return t ? t->text() : "";
    }
    // The menu music as the mixer plays it now.
    float menu_music_heard() {
        // Returns -1 when the music has no voice at all, which keeps it apart from 0, the volume
        // of a voice that plays but is muted.
        for (const auto& [handle, voice] : mixer().recording()->active())
            if (voice.info.source == "menu_music") return voice.mix.volume;
        return -1;
    }

    void start_level_fight() {
        app.load(kravok::scene::level);
        world().run_frames(2);
        key(Key::Return, 2);  // SKIP the walk-in
        world().run_frames(30);
        // The start panels hold the time scale at 0, and Return is pressed until the clock runs.
        // The limit of eight presses makes a panel that never closes fail at the assertion below
        // instead of looping for good.
        for (int i = 0; i < 8 && world().time().time_scale() == 0; ++i) key(Key::Return);
        ASSERT_GT(world().time().time_scale(), 0);
        world().run_seconds(0.5f);
    }
    // Escape, then down past HELP to OPTIONS.
    void open_from_pause() {
        key(Key::Escape);
        // A time scale of 0 is the sign that Escape opened the pause card; the focus steps below
        // depend on that card having the keys.
        ASSERT_EQ(world().time().time_scale(), 0);
        keys({Key::Down, Key::Down});
        ASSERT_EQ(focused(), "OPTIONS Button");
        key(Key::Return);
        ASSERT_TRUE(options_up());
    }

    // GoogleTest builds a new fixture for each test, so each has an AppWorld of its own. Within a
    // test, app.restart() is the step that shows which settings were stored and not just held in
    // memory.
    testing_support::AppWorld app;
};

// The tabs' words stand clear of their tabs' edges (SOUND & SCREEN ran
// from one edge to the other), on a small window as on the usual one.
TEST(OptionsLook, TheTabsWordsStandClearOfTheirEdges) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 450}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        testing_support::AppWorld app(width, height);
        // The test reads pixels from last_frame(), so frames have to be drawn; the keyboard tests
        // below read state and do not ask for this.
        app.draw_every_frame();
        testing_support::TestWorld& world = app.world();
        app.load(kravok::scene::main_menu);
        world.run_frames(5);
        auto* options = world.find_object_of_type<kravok::options_menu>(true);
        ASSERT_NE(options, nullptr);
        options->open();
        world.run_seconds(1.0f);  // past its pop-in
        const engine::Picture& frame = *app.last_frame();
        for (const kravok::options_menu::Page& page : options->pages) {
            auto* tab = page.tab.get();
            ASSERT_NE(tab, nullptr);
            const auto corners = tab->get_component<engine::RectTransform>()->screen_corners();
            // Corners 0 and 2 are opposite ones. Corner 0 is taken as the left side, while the two
            // y values are sorted below, so the scan does not depend on which of them is the
            // upper.
            const int left = static_cast<int>(corners[0].x), right = static_cast<int>(corners[2].x);
            const int top = static_cast<int>(std::min(corners[0].y, corners[2].y));
            const int bottom = static_cast<int>(std::max(corners[0].y, corners[2].y));
            // The limits start crossed over, first at the right edge and last at the left. If no
            // pixel matches they stay that way, and the assertion after the scan reports a tab
            // without words.
            int first = right, last = left;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const engine::Color c = frame.pixel(x, y);
                    // A pixel counts as lettering when all three channels are above 0.9, so the
                    // tab's own colour has to stay darker than that in at least one channel.
                    if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
                }
            ASSERT_LT(first, last) << tab->name() << ": no words";
            // The margin grows with the tab: one 160 pixels wide needs 160 / 16 = 10 clear pixels
            // at either end. Integer division rounds down, so 170 pixels also gives 10.
            const int room = (right - left) / 16;
            EXPECT_GE(first - left, room) << tab->name();
            EXPECT_GE(right - last, room) << tab->name();
        }
    }
}

// Where there are no keys or pads to remap (a touch-only build, a phone)
// the screen has its one page, with no CONTROLS tab to lead to a page of
// keys; the desktop's has both.
TEST_F(OptionsScreen, ATouchOnlyDeviceHasNoControlsToRemap) {
    enter_menu();
    auto* canvas = world().find_object_of_type<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Counts by name, and with inactive buttons included, so the other buttons on the pages do not
    // matter and a screen that is still closed can be examined.
    auto tabs_under = [](engine::GameObject& screen) {
        std::vector<std::string> tabs;
        for (engine::Button* b : screen.get_components_in_children<engine::Button>(true))
            if (b->name() == "CONTROLS Button" || b->name() == "SOUND & SCREEN Button")
                tabs.push_back(b->name());
        return tabs;
    };
    auto* desktop = world().find_object_of_type<kravok::options_menu>(true);
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->pages.size(), 2u);
    EXPECT_EQ(tabs_under(desktop->game_object()).size(), 2u);

    // Builds a second screen on the same canvas with the last argument false, the case without
    // keys or pads. The scene's own screen stays closed, so focused() and Escape below concern
    // this one.
    kravok::options_menu& phone =
        content::build_options_screen(world(), canvas->transform(), false);
    EXPECT_EQ(phone.pages.size(), 1u);
    EXPECT_TRUE(tabs_under(phone.game_object()).empty());
    EXPECT_EQ(phone.get_component<kravok::controls_capture>(), nullptr);
    phone.open();
    world().run_frames(3);
    ASSERT_TRUE(phone.game_object().active_in_hierarchy());
    // A page's first member is the control that gets the focus when the page opens, here with no
    // tab to step past.
    EXPECT_EQ(focused(), phone.pages.front().first->name());
    key(Key::Escape);  // BACK
    EXPECT_FALSE(phone.game_object().active_in_hierarchy());
}

TEST_F(OptionsScreen, VolumesFromTheMenuReachTheMixerAndComeBackAfterARestart) {
    enter_menu();
    // Taken as the baseline because the track need not play at 1; the later checks compare with
    // full * 0.8 instead of a fixed number.
    const float full = menu_music_heard();
    ASSERT_GT(full, 0);
    open_from_settings();
    EXPECT_EQ(focused(), "MUSIC switch");
    key(Key::Right);
    EXPECT_EQ(focused(), "MUSIC -");
    // Each press takes off a tenth: 1.0, 0.9, 0.8. The slider counts in tenths, so it stands at 8.
    keys({Key::Return, Key::Return});
    EXPECT_FLOAT_EQ(prefs().get_float(pref::music_volume), 0.8f);
    EXPECT_FLOAT_EQ(mixer().group_volume(engine::kMusicGroup), 0.8f);
    EXPECT_FLOAT_EQ(mixer().group_volume(""), 1.0f) << "the sound volume is its own";
    EXPECT_NEAR(menu_music_heard(), full * 0.8f, 1e-4);
    auto* slider = world().find("MUSIC slider")->get_component<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->value, 8);

    // The switch beside it is the settings panel's: the panel's picture follows.
    key(Key::Left);
    EXPECT_EQ(focused(), "MUSIC switch");
    key(Key::Return);
    // The stored value says whether the music is muted: "yes" is silent and "no" is playing. The
    // volume is kept apart from it, which is why 0.8 is still there after the switch is used.
    EXPECT_EQ(prefs().get_string(pref::Music), "yes");
    EXPECT_EQ(text_of("MUSIC switch"), "OFF");
    EXPECT_EQ(menu_music_heard(), 0);
    auto* picture = world().find_object_of_type<kravok::sprite_switch>();
    ASSERT_NE(picture, nullptr);
    key(Key::Escape);
    EXPECT_FALSE(options_up());
    EXPECT_EQ(focused(), "OPTIONS Button") << "back on the settings panel";
    for (auto* s : world().find_objects_of_type<kravok::sprite_switch>()) {
        auto* image = s->get_component<engine::Image>();
        EXPECT_EQ(image->picture, s->isMusic ? s->image_2 : s->image_1) << "music muted, sound not";
    }
    // The settings panel's own switch turns it on again, from the stored state.
    key(Key::Up);
    // open_from_settings() went two steps down from the music switch to OPTIONS, so two steps up
    // lead back to it.
    key(Key::Up);
    key(Key::Return);
    EXPECT_EQ(prefs().get_string(pref::Music), "no");

    // The mixer is checked before a scene is loaded, so the stored volume must be applied by
    // start-up itself and not by the options screen.
    app.restart();
    EXPECT_FLOAT_EQ(world().service<engine::AudioSystem>()->group_volume(engine::kMusicGroup), 0.8f)
        << "applied before the first scene";
    enter_menu();
    EXPECT_NEAR(menu_music_heard(), full * 0.8f, 1e-4);
    open_from_settings();
    EXPECT_FLOAT_EQ(world().find("MUSIC slider")->get_component<engine::Slider>()->value, 8);
}

// The slider follows the mouse (the first finger) as a player drags it,
// in tenths; a binding waited for too long is given up.
TEST_F(OptionsScreen, AVolumeDraggedWithTheMouseAndABindingLeftWaiting) {
    enter_menu();
    open_from_settings();
    auto* track = world().find("SOUND slider")->get_component<engine::RectTransform>();
    ASSERT_NE(track, nullptr);
    const auto corners = track->screen_corners();
    // Reduces the corners to a lowest and a highest point, so the positions along the track do not
    // depend on the order of the corners.
    engine::Vec2 lo = corners[0], hi = corners[0];
    for (engine::Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    const float y = (lo.y + hi.y) / 2;
    app.script().touch_down(0, {lo.x + (hi.x - lo.x) * 0.9f, y});
    world().run_frames(2);
    EXPECT_FLOAT_EQ(prefs().get_float(pref::sound_volume), 0.9f);
    // The value moves in tenths, so a finger at 0.31 of the track gives 0.3. The earlier check at
    // 0.9 is made with the finger still down, which shows that the setting is written during the
    // drag and not on release.
    app.script().touch_move(0, {lo.x + (hi.x - lo.x) * 0.31f, y});
    world().run_frames(2);
    app.script().touch_up(0);
    world().run_frames(2);
    EXPECT_FLOAT_EQ(prefs().get_float(pref::sound_volume), 0.3f);
    EXPECT_FLOAT_EQ(mixer().group_volume(""), 0.3f);

    // Up from the first row reaches the tabs, Right the CONTROLS tab, and Return opens its page.
    // Down then lands on the punch key, and the last Return starts waiting for a key.
    keys({Key::Up, Key::Right, Key::Return, Key::Down, Key::Return});
    ASSERT_EQ(text_of("punch key"), "PRESS...");
    // Half a second beyond the limit, so the wait has surely ended and the label shows the old key
    // again.
    world().run_seconds(kravok::controls_capture::kPatienceSeconds + 0.5f);
    EXPECT_EQ(text_of("punch key"), "Z");
    // Q comes after the wait is over and must not be taken. Asking for the stored entry, and not
    // for its value, shows that nothing was written at all.
    key(Key::Q);
    EXPECT_FALSE(prefs().has_key(pref::key_binding("punch")));
    key(Key::Down);
    EXPECT_EQ(focused(), "kick key") << "the keys move the focus again";
}

TEST_F(OptionsScreen, TheWindowsSizeStepsFromTheKeysAndIsStored) {
    enter_menu();
    open_from_settings();
    // Right goes from the music switch to its minus button, and two steps down pass the sound row
    // to the window's.
    keys({Key::Right, Key::Down, Key::Down});
    ASSERT_EQ(focused(), "WINDOW -");
    key(Key::Right);
    ASSERT_EQ(focused(), "WINDOW +");
    key(Key::Return);
    auto* display = world().service<engine::Display>();
    EXPECT_EQ(display->size(), (engine::Vec2{960, 540}));
    EXPECT_EQ(prefs().get_int(pref::window_width), 960);
    EXPECT_EQ(prefs().get_int(pref::window_height), 540);
    EXPECT_EQ(focused(), "WINDOW +") << "the screen laid out anew keeps the focus";
    // Moving up within the same column shows that the navigation works on the new layout, not just
    // that the old focus was kept.
    key(Key::Up);
    EXPECT_EQ(focused(), "SOUND +");
}

TEST_F(OptionsScreen, ARebindFromThePauseCardDrivesTheFightAtOnceAndStaysAfterARestart) {
    start_level_fight();
    open_from_pause();
    keys({Key::Up, Key::Right});
    ASSERT_EQ(focused(), "CONTROLS Button");
    key(Key::Return);
    key(Key::Down);
    ASSERT_EQ(focused(), "punch key");
    key(Key::Return);
    EXPECT_EQ(text_of("punch key"), "PRESS...");
    key(Key::Down);  // the binding takes it; the focus stays
    EXPECT_EQ(focused(), "punch key");
    // The two actions trade keys, so that one key never drives both: punch goes from Z to Down,
    // and the action that had Down gets Z. Binding punch to Q afterwards leaves that action on Z,
    // as the checks after the restart show.
    EXPECT_EQ(prefs().get_string(pref::key_binding("punch")), "down");
    EXPECT_EQ(prefs().get_string(pref::key_binding("down")), "z") << "moving out took the Z";
    key(Key::Return);
    key(Key::Q);
    EXPECT_EQ(text_of("punch key"), "Q");
    EXPECT_EQ(prefs().get_string(pref::key_binding("punch")), "q");
    key(Key::Return);
    key(Key::Escape);  // given up: nothing changes, the screen stays
    EXPECT_TRUE(options_up());
    EXPECT_EQ(text_of("punch key"), "Q");

    // The pad's button for the same action.
    key(Key::Right);
    ASSERT_EQ(focused(), "punch pad");
    key(Key::Return);
    // The pad is connected while the binding is already waiting, so the wait has to notice a pad
    // that was not there when it began.
    app.script().connect_pad(true);
    app.script().press_pad_button(engine::pad::RightStick);
    world().run_frames(2);
    // Released again so that the press during the fight below counts as a new one.
    app.script().release_pad_button(engine::pad::RightStick);
    world().run_frames(2);
    // Pad buttons are stored as numbers, whereas keys are stored by name, as "q" above.
    EXPECT_EQ(prefs().get_int(pref::pad_binding("punch")), engine::pad::RightStick);
    EXPECT_EQ(text_of("punch pad"), "R-STICK");

    keys({Key::Escape, Key::Escape});  // BACK, RESUME
    ASSERT_GT(world().time().time_scale(), 0);
    std::vector<kravok::INPUTACTION> actions;
    // The event is static and the handler refers to the local list, so it has to be unsubscribed
    // before this test returns; the fixture's address identifies the subscription.
    kravok::InputManager::onCombatInputEvent.subscribe(
        this, [&](kravok::INPUTACTION a) { actions.push_back(a); });
    key(Key::Q);
    key(Key::Z);  // moves out now, strikes nothing
    app.script().press_pad_button(engine::pad::RightStick);
    world().run_frames(2);
    kravok::InputManager::onCombatInputEvent.unsubscribe(this);
    // Three inputs, two actions: Q and the pad's stick each strike once, and Z adds nothing to the
    // list.
    EXPECT_EQ(actions, (std::vector<kravok::INPUTACTION>{kravok::INPUTACTION::PUNCH,
                                                         kravok::INPUTACTION::PUNCH}));
    int lines = 0;
    for (auto* help : world().find_objects_of_type<kravok::controls_help>(true)) {
        // Help objects with page set are passed over, and the count below keeps the loop from
        // succeeding without having checked a line.
        if (help->page) continue;
        const std::string& said = help->get_component<engine::Text>()->text();
        EXPECT_NE(said.find("Q: punch"), std::string::npos) << said;
        ++lines;
    }
    EXPECT_EQ(lines, 1) << "the help line at the top of the fight";

    app.restart();
    start_level_fight();
    // After the restart the fields of the level's own InputManager are read, which shows that the
    // stored bindings reach the code that reads the keys and not just the labels.
    auto* input = world().find_object_of_type<kravok::InputManager>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->PunchKey, Key::Q);
    EXPECT_EQ(input->JoypadPunch, engine::pad::RightStick);
    EXPECT_EQ(input->Down, Key::Z);

    // RESET TO DEFAULTS puts every action back, at once.
    open_from_pause();
    keys({Key::Up, Key::Right, Key::Return});
    engine::GameObject* reset = world().find("RESET TO DEFAULTS");
    ASSERT_NE(reset, nullptr);
    reset->get_component<engine::Button>()->click();
    world().run_frames(2);
    // This is the same InputManager that was found before the pause, so the reset has to reach the
    // running level without loading the scene again.
    EXPECT_EQ(input->PunchKey, Key::Z);
    EXPECT_EQ(input->Down, Key::Down);
    // Compares the whole stored set, so an action not named above that kept an old binding would
    // fail here too.
    EXPECT_EQ(kravok::stored_bindings(prefs()), kravok::ControlBindings::defaults());
}

// In a fight the pad's B blocks and Start pauses; the pause and the
// consumables follow their bindings, and their buttons show the keys.
TEST_F(OptionsScreen, TheLevelsShortcutsFollowTheirBindings) {
    // The bindings are stored before the level loads, so this covers what the level reads at its
    // start; the test above covers a change made during the fight.
    kravok::ControlBindings b = kravok::ControlBindings::defaults();
    b.bind_key(kravok::ControlAction::MedicPack, Key::M);
    b.bind_pad_button(kravok::ControlAction::Pause, engine::pad::Y);  // kick takes Start
    kravok::store_bindings(prefs(), b);
    start_level_fight();
    auto paused = [&] { return world().time().time_scale() == 0; };
    app.script().connect_pad(true);
    // Start is pressed after its binding has moved to kick, so it must no longer pause. Each
    // button is released before the next is pressed, or the checks could not tell which one had
    // acted.
    for (int button : {engine::pad::B, engine::pad::Start}) {
        app.script().press_pad_button(button);
        world().run_frames(2);
        app.script().release_pad_button(button);
        world().run_frames(2);
        EXPECT_FALSE(paused()) << "pad button " << button << " is the fight's";
    }
    app.script().press_pad_button(engine::pad::Y);
    world().run_frames(2);
    app.script().release_pad_button(engine::pad::Y);
    world().run_frames(2);
    EXPECT_TRUE(paused());
    auto* shortcuts = world().find_object_of_type<kravok::hud_shortcuts>(true);
    ASSERT_NE(shortcuts, nullptr);
    EXPECT_EQ(shortcuts->medic_pack_key->text(), "M");
}

TEST_F(OptionsScreen, FromThePauseCardTheFightStaysFrozenAndBackLeadsToThePause) {
    start_level_fight();
    open_from_pause();
    // Read after the pause has begun, so any later difference comes from the time spent in the
    // options screen.
    const double clock = world().time().time_precise();
    // Down goes from the music switch to the sound switch and Right to its minus button, where one
    // press takes 1.0 to 0.9.
    keys({Key::Down, Key::Right});
    EXPECT_EQ(focused(), "SOUND -");
    key(Key::Return);
    EXPECT_FLOAT_EQ(prefs().get_float(pref::sound_volume), 0.9f);
    // The mixer has to take the new volume while the time scale is 0, so applying it must not wait
    // for game time to pass.
    EXPECT_FLOAT_EQ(mixer().group_volume(""), 0.9f);
    EXPECT_EQ(world().time().time_scale(), 0);
    EXPECT_NEAR(world().time().time_precise(), clock, 1e-6) << "the fight stays frozen";

    key(Key::Escape);  // BACK
    EXPECT_FALSE(options_up());
    EXPECT_EQ(focused(), "OPTIONS Button") << "on the pause card again";
    // The first Escape closed the options screen alone; it takes this second one, on the pause
    // card, to set the clock running.
    key(Key::Escape);  // RESUME
    EXPECT_GT(world().time().time_scale(), 0);
}

}  // namespace
