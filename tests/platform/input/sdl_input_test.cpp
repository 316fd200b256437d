/*
 * Runs SdlInput in a test world and checks what game code reads from it frame by frame. Input
 * arrives either as events pushed onto SDL's queue or through script(), and in both cases it is
 * seen when run_frames next runs, so each test feeds input first and then runs a frame. Results
 * are read from the service itself or from the log that a component keeps of its updates.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/engine.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing_support::TestWorld;

// What game code sees of the input, frame by frame, from its update.
class InputReader : public Component {
  public:
    // One entry for each update, empty when nothing happened. The words come in a fixed order and
    // each ends in a space, so expected texts need that trailing space too.
    std::vector<std::string> frames;
    void update() override {
        // Looks the service up by its interface, as game code does, so the service must be exposed
        // as Input before the first frame.
        Input& in = *world().service<Input>();
        std::string f;
        if (in.key(Key::Z)) f += "held ";
        if (in.key_down(Key::Z)) f += "down ";
        if (in.key_up(Key::Z)) f += "up ";
        if (in.primary_pressed()) f += "click ";
        frames.push_back(f);
    }
};

// The world holds the service and the reader; input and reader just point into it and are set once
// by the constructor.
class SdlInputTest : public ::testing::Test {
  protected:
    SdlInputTest() {
        SdlInputOptions options;
        // Keeps pads plugged into the machine from changing the results; the pad tests here use
        // the scripted pad.
        options.read_pads = false;
        input = &world.add_service<SdlInput>(options);
        // The service was added as SdlInput; this makes it available under Input too, which is
        // what the reader asks for.
        world.expose_service_as<Input>(*input);
        reader = &world.create_object("reader").add_component<InputReader>();
    }
    // SDL copies the event into its queue, so the address of a local is enough. SDL_PushEvent
    // returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // error.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event key_event(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = code;
        return e;
    }
    // A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made out of a touch; the default 0
    // stands for an ordinary mouse.
    static SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's
    // pixels. On the 1280 by 720 reference screen, 0.25 and 0.5 become 320 and 360.
    static SDL_Event finger(Uint32 type, SDL_TouchID touch, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    TestWorld world;
    SdlInput* input;
    InputReader* reader;
};

// A scripted tap spreads over two frames, with the press in the first and the release in the
// second, so game code that only looks at held keys sees it as well.
TEST_F(SdlInputTest, ScriptedTapIsDownInExactlyOneFrame) {
    input->script().tap(Key::Z);
    world.run_frames(3);
    EXPECT_EQ(reader->frames, (std::vector<std::string>{"held down ", "up ", ""}));
}

TEST_F(SdlInputTest, ScriptedPressHoldsUntilReleased) {
    input->script().press(Key::Z);
    world.run_frames(3);
    input->script().release(Key::Z);
    world.run_frames(2);
    EXPECT_EQ(reader->frames,
              (std::vector<std::string>{"held down ", "held ", "held ", "up ", ""}));
}

TEST_F(SdlInputTest, KeyboardEventsFromSdlLookLikeScriptedOnes) {
    push(key_event(SDL_KEYDOWN, SDLK_z));
    world.run_frames(2);
    SDL_Event repeat = key_event(SDL_KEYDOWN, SDLK_z);
    // Marks the event as the keyboard's auto-repeat. The third entry must be just "held ", without
    // a second "down ".
    repeat.key.repeat = 1;
    push(repeat);
    world.run_frames(1);
    push(key_event(SDL_KEYUP, SDLK_z));
    world.run_frames(1);
    EXPECT_EQ(reader->frames, (std::vector<std::string>{"held down ", "held ", "held ", "up "}));
}

TEST_F(SdlInputTest, PlatformQuitEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    world.run_frames(1);
    EXPECT_TRUE(world.quit_requested());
}

// The player turning away: the window losing focus or minimised, or a
// script saying so, interrupts the game for exactly one frame; focus
// coming back, a resize or a pretend pad plugged in does not.
TEST_F(SdlInputTest, FocusLostMinimisedOrPadPulledInterruptsForOneFrame) {
    auto window_event = [](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
    };
    struct Case {
        const char* what;
        std::function<void()> happen;
        bool interrupts;
    };
    // The cases share one world and run in order. "pretend pad out" interrupts only because the
    // case before it connected a pad, and the last case relies on that pad being gone already.
    const Case cases[] = {
        {"focus lost", [&] { push(window_event(SDL_WINDOWEVENT_FOCUS_LOST)); }, true},
        {"minimised", [&] { push(window_event(SDL_WINDOWEVENT_MINIMIZED)); }, true},
        {"focus gained", [&] { push(window_event(SDL_WINDOWEVENT_FOCUS_GAINED)); }, false},
        {"resized", [&] { push(window_event(SDL_WINDOWEVENT_SIZE_CHANGED)); }, false},
        {"scripted", [&] { input->script().interrupt(); }, true},
        {"pretend pad in", [&] { input->script().connect_pad(true); }, false},
        {"pretend pad out", [&] { input->script().connect_pad(false); }, true},
        {"no pad, out again", [&] { input->script().connect_pad(false); }, false},
    };
    for (const Case& c : cases) {
        c.happen();
        world.run_frames(1);
        EXPECT_EQ(input->interrupted(), c.interrupts) << c.what;
        world.run_frames(1);
        EXPECT_FALSE(input->interrupted()) << c.what << ", a frame later";
    }
}

// This size also turns finger fractions into positions in the tests below, so their expected
// numbers depend on it.
TEST_F(SdlInputTest, WithoutAWindowTheScreenIsTheReferenceSize) {
    world.run_frames(1);
    EXPECT_EQ(input->screen_size(), Vec2(1280, 720));
}

TEST_F(SdlInputTest, MouseIsTheFirstPointerAndItsTouchCopiesAreDropped) {
    push(mouse_button(SDL_MOUSEBUTTONDOWN, 30, 40));
    push(finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));  // SDL's copy of the click
    world.run_frames(1);
    // Had the touch copy been kept, there would be a second pointer at (640, 360), the middle of
    // the screen.
    ASSERT_EQ(input->pointers().size(), 1u);
    EXPECT_EQ(input->pointers()[0].id, 0);
    EXPECT_EQ(input->primary_position(), Vec2(30, 40));
    EXPECT_TRUE(input->primary_pressed());
    push(mouse_button(SDL_MOUSEBUTTONUP, 31, 41));
    world.run_frames(1);
    EXPECT_TRUE(input->pointers()[0].released);
    // The reader logs a press but not a pointer's release, so the second frame's entry is empty.
    EXPECT_EQ(reader->frames, (std::vector<std::string>{"click ", ""}));
}

TEST_F(SdlInputTest, FingersArePointersInTouchOrderAndTheirMouseCopiesAreDropped) {
    push(finger(SDL_FINGERDOWN, 7, 1001, 0.25f, 0.5f));
    // The copy SDL would send for the first finger, at the same place: 0.25 * 1280 = 320 and 0.5 *
    // 720 = 360. It must not add a pointer of its own.
    push(mouse_button(SDL_MOUSEBUTTONDOWN, 320, 360, SDL_TOUCH_MOUSEID));
    push(finger(SDL_FINGERDOWN, 7, 1002, 0.75f, 0.5f));
    world.run_frames(1);
    ASSERT_EQ(input->pointers().size(), 2u);
    EXPECT_EQ(input->pointers()[0].id, 0);
    EXPECT_EQ(input->pointers()[0].position, Vec2(320, 360));
    EXPECT_EQ(input->pointers()[1].id, 1);
    EXPECT_EQ(input->pointers()[1].position, Vec2(960, 360));

    // The first finger lifts; a new one takes the free number 0 again,
    // while the second keeps 1.
    push(finger(SDL_FINGERUP, 7, 1001, 0.25f, 0.5f));
    // The lifted finger holds its number until this frame is over; only then is 0 free for the
    // next touch.
    world.run_frames(1);
    push(finger(SDL_FINGERDOWN, 7, 1003, 0.5f, 0.25f));
    push(finger(SDL_FINGERMOTION, 7, 1002, 1.0f, 1.0f));
    world.run_frames(1);
    ASSERT_EQ(input->pointers().size(), 2u);
    EXPECT_EQ(input->pointers()[0].position, Vec2(640, 180));
    EXPECT_TRUE(input->pointers()[0].pressed);
    EXPECT_EQ(input->pointers()[1].position, Vec2(1280, 720));
    // From (960, 360) to (1280, 720), so the second finger's movement is followed correctly
    // although another finger took number 0 meanwhile.
    EXPECT_EQ(input->pointers()[1].delta, Vec2(320, 360));
}

// Lift and new touch fall in one frame. Number 0 still has its release to report, so the new
// finger gets 1; sharing 0 would make one pointer both released and pressed and mix up two
// fingers.
TEST_F(SdlInputTest, FingerNumberIsNotReusedInTheFrameItLifts) {
    push(finger(SDL_FINGERDOWN, 7, 1, 0.1f, 0.1f));
    world.run_frames(1);
    push(finger(SDL_FINGERUP, 7, 1, 0.1f, 0.1f));
    push(finger(SDL_FINGERDOWN, 7, 2, 0.9f, 0.9f));
    world.run_frames(1);
    ASSERT_EQ(input->pointers().size(), 2u);
    EXPECT_TRUE(input->pointers()[0].released);
    EXPECT_FALSE(input->pointers()[0].pressed);
    EXPECT_EQ(input->pointers()[1].id, 1);
    EXPECT_TRUE(input->pointers()[1].pressed);
}

TEST_F(SdlInputTest, ScriptedPadNeedsAConnectedPad) {
    // Without a connected pad the scripted button and axis have no effect, just as a missing pad
    // could not send them.
    input->script().press_pad_button(0);
    input->script().set_axis(kAxisHorizontal, 0.5f);
    world.run_frames(1);
    EXPECT_EQ(input->pad_count(), 0);
    EXPECT_FALSE(input->pad_button(0));
    EXPECT_FLOAT_EQ(input->axis(kAxisHorizontal), 0.0f);

    // Connecting first is enough: the button and axis set right after it count in the same frame.
    input->script().connect_pad(true);
    input->script().press_pad_button(2);
    input->script().set_axis(kAxisVertical, -1.0f);
    world.run_frames(1);
    EXPECT_EQ(input->pad_count(), 1);
    EXPECT_TRUE(input->pad_button_down(2));
    EXPECT_FLOAT_EQ(input->axis(kAxisVertical), -1.0f);
    world.run_frames(1);
    EXPECT_TRUE(input->pad_button(2));
    EXPECT_FALSE(input->pad_button_down(2));

    input->script().connect_pad(false);
    world.run_frames(1);
    EXPECT_EQ(input->pad_count(), 0);
    EXPECT_TRUE(input->pad_button_up(2)) << "pulling the pad lets go of its buttons";
    EXPECT_FLOAT_EQ(input->axis(kAxisVertical), 0.0f);
}

TEST_F(SdlInputTest, ScriptedTouchesDriveThePointers) {
    input->script().touch_down(0, {100, 200});
    world.run_frames(1);
    EXPECT_TRUE(input->primary_pressed());
    input->script().touch_move(0, {110, 200});
    world.run_frames(1);
    EXPECT_EQ(input->pointers()[0].delta, Vec2(10, 0));
    // Only the finger's number is needed to lift it, while touch_down and touch_move also take a
    // position.
    input->script().touch_up(0);
    world.run_frames(1);
    EXPECT_TRUE(input->pointers()[0].released);
}

TEST_F(SdlInputTest, EventHooksSeeEveryEvent) {
    int seen = 0;
    // The hook captures seen by reference, so no frame may run once this test's body has ended.
    // SDL_USEREVENT means nothing to the input itself, which shows that hooks are not limited to
    // input events.
    input->add_event_hook([&](const SDL_Event& e) {
        if (e.type == SDL_USEREVENT) ++seen;
    });
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    push(user);
    push(user);
    world.run_frames(1);
    EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace engine
