/*
 * Checks how InputState turns events into what one frame reads, by calling it directly without SDL
 * or a world. The order of calls matters: begin_frame opens a frame and clears the edges of the
 * last one, then events are fed in, then the queries are read. Events fed in before a begin_frame
 * therefore count as the past, which several tests use to set up a key or pointer that is already
 * held.
 */
#include "platform/input/internal/input_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The three answers about one key, in the order the case table's braces use. The defaulted
// comparison lets a single check cover all three.
struct Edge {
    bool held, down, up;
    bool operator==(const Edge&) const = default;
};
Edge key_edge(const InputState& s, Key k) {
    return {s.key(k), s.key_down(k), s.key_up(k)};
}

// Events of one frame, then what the frame reads.
TEST(InputState, KeyEdgesBelongToTheFrameOfTheirEvent) {
    struct Case {
        const char* what;
        bool held_before;
        std::vector<bool> events;  // down/up events in this frame
        Edge expected;
    };
    // Held is the state after the last event, while down and up tell whether a change happened
    // during the frame. A tap inside one frame ends not held yet shows both edges, so it is not
    // lost. An event that changes nothing, such as a down while held, makes no edge.
    const Case cases[] = {
        {"press", false, {true}, {true, true, false}},
        {"hold (no event)", true, {}, {true, false, false}},
        {"release", true, {false}, {false, false, true}},
        {"tap inside one frame", false, {true, false}, {false, true, true}},
        {"release and press again", true, {false, true}, {true, true, true}},
        {"repeated down", true, {true}, {true, false, false}},
        {"up while not held", false, {false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        InputState s;
        // Pressed before begin_frame, so the down edge belongs to the earlier frame and only the
        // held state carries over.
        if (c.held_before) s.set_key(Key::Z, true);
        s.begin_frame();
        for (bool down : c.events) s.set_key(Key::Z, down);
        EXPECT_EQ(key_edge(s, Key::Z), c.expected) << c.what;
        s.begin_frame();
        EXPECT_FALSE(s.key_down(Key::Z) || s.key_up(Key::Z)) << c.what << ": edge lasted";
    }
}

TEST(InputState, OutOfRangeKeysAndButtonsReadFalse) {
    InputState s;
    // The writes must be ignored as well as the reads giving false. kPadButtonCount is the first
    // number past the valid buttons.
    s.set_key(Key::Unknown, true);
    s.set_key(static_cast<Key>(9999), true);
    s.set_pad_button(-1, true);
    s.set_pad_button(kPadButtonCount, true);
    EXPECT_FALSE(s.key(Key::Unknown));
    EXPECT_FALSE(s.key(static_cast<Key>(9999)));
    EXPECT_FALSE(s.pad_button(-1));
    EXPECT_FALSE(s.pad_button(kPadButtonCount));
}

TEST(InputState, AxesAreClampedAndOnlyTheStickAxesExist) {
    InputState s;
    EXPECT_TRUE(s.set_axis(kAxisHorizontal, 3.0f));
    EXPECT_TRUE(s.set_axis(kAxisVertical, -0.5f));
    EXPECT_FALSE(s.set_axis("Mouse X", 1.0f));
    EXPECT_FLOAT_EQ(s.axis(kAxisHorizontal), 1.0f);
    EXPECT_FLOAT_EQ(s.axis(kAxisVertical), -0.5f);
    EXPECT_FLOAT_EQ(s.axis("Mouse X"), 0.0f);
    // NaN fails ordinary comparisons and so can slip through a clamp. The axis held 1 before this
    // call, so reading 0 shows that the value was replaced and not just ignored.
    s.set_axis(kAxisHorizontal, std::nanf(""));
    EXPECT_FLOAT_EQ(s.axis(kAxisHorizontal), 0.0f);
}

TEST(InputState, FingerLivesFromTouchToTheFrameItLifts) {
    InputState s;
    s.begin_frame();
    s.touch_down(1, {10, 20});
    ASSERT_NE(s.pointer(1), nullptr);
    EXPECT_TRUE(s.pointer(1)->pressed);
    EXPECT_TRUE(s.pointer(1)->down);

    s.begin_frame();
    s.touch_move(1, {15, 10});
    EXPECT_FALSE(s.pointer(1)->pressed);
    // Movement since the last frame: 15 - 10 = 5 and 10 - 20 = -10.
    EXPECT_EQ(s.pointer(1)->delta, Vec2(5, -10));

    s.begin_frame();
    EXPECT_EQ(s.pointer(1)->delta, Vec2(0, 0)) << "a resting finger has not moved";
    s.touch_up(1, {16, 10});
    EXPECT_TRUE(s.pointer(1)->released);
    EXPECT_FALSE(s.pointer(1)->down);
    EXPECT_EQ(s.pointer(1)->position, Vec2(16, 10)) << "released where it left";

    // A lifted finger stays listed through the frame of its release, so readers can see it, and
    // goes when the next frame opens. Pointers from pointer() must be looked up again after this,
    // as the result may be null.
    s.begin_frame();
    EXPECT_EQ(s.pointer(1), nullptr);
}

TEST(InputState, QuickClickInsideOneFrameIsPressedAndReleased) {
    InputState s;
    s.begin_frame();
    s.mouse_button(true, {100, 100});
    s.mouse_button(false, {100, 100});
    EXPECT_TRUE(s.primary_pressed());
    EXPECT_TRUE(s.pointer(0)->released);
    EXPECT_FALSE(s.pointer(0)->down);
    s.begin_frame();
    EXPECT_FALSE(s.primary_pressed());
    ASSERT_NE(s.pointer(0), nullptr) << "the mouse stays listed";
}

TEST(InputState, PointersAreListedInIdOrderAndTheMouseIsPrimary) {
    InputState s;
    // Fed in as 2, mouse, 1 so that the order of arrival differs from the order of ids. Moving the
    // mouse is enough to list it as pointer 0.
    s.touch_down(2, {1, 1});
    s.mouse_move({50, 60});
    s.touch_down(1, {2, 2});
    ASSERT_EQ(s.pointers().size(), 3u);
    EXPECT_EQ(s.pointers()[0].id, 0);
    EXPECT_EQ(s.pointers()[1].id, 1);
    EXPECT_EQ(s.pointers()[2].id, 2);
    EXPECT_EQ(s.primary_position(), Vec2(50, 60));
    EXPECT_FALSE(s.primary_pressed()) << "hovering is not pressing";
}

TEST(InputState, LosingFocusLetsGoOfEverything) {
    InputState s;
    s.set_key(Key::Left, true);
    s.mouse_button(true, {1, 1});
    s.touch_down(3, {4, 4});
    // Moves the presses into the past, so the releases below stand alone in their frame. Letting
    // go makes ordinary up edges and released pointers, and the pointers remain listed for that
    // frame.
    s.begin_frame();
    s.release_all_keys();
    s.release_all_pointers();
    EXPECT_TRUE(s.key_up(Key::Left));
    EXPECT_FALSE(s.key(Key::Left));
    EXPECT_TRUE(s.pointer(0)->released);
    EXPECT_TRUE(s.pointer(3)->released);
}

}  // namespace
}  // namespace engine
