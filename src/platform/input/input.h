#pragma once
// The input devices as the game sees them in one frame: keyboard, the first
// game pad, and pointers (fingers; the mouse acts as the first finger). The
// state is gathered in the frame's first step and stays fixed for the rest
// of the frame, so "went down this frame" is true in exactly one frame.
//
// Headless runs, tests and the autoplay bot drive the very same state through
// script(); game code cannot tell a scripted press from a player's.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/vec.h"
#include "platform/core/service.h"

namespace engine {

enum class Key : int {
    Unknown = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// Names used in settings and logs: "left", "z", "space", "f11", ...
std::string_view key_name(Key key);
Key key_from_name(std::string_view name);

// The analog axes the game reads by name.
inline constexpr std::string_view kAxisHorizontal = "Joypad Left-Right";  // right positive
inline constexpr std::string_view kAxisVertical = "Joypad Up-Down";       // up positive

struct Pointer {
    int id = 0;             // 0: the mouse, or the first finger
    Vec2 position;          // window pixels, origin top left, y down
    Vec2 delta;             // movement since the previous frame
    bool down = false;      // held now
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame (position is where it left)
};

class ScriptedInput;

class Input : public Service {
  public:
    ~Input() override = default;

    // ---- keyboard ----
    virtual bool key(Key k) const = 0;       // held
    virtual bool key_down(Key k) const = 0;  // went down this frame
    virtual bool key_up(Key k) const = 0;    // went up this frame

    // ---- game pad: buttons numbered as the first pad numbers them ----
    virtual bool pad_button(int button) const = 0;
    virtual bool pad_button_down(int button) const = 0;
    virtual bool pad_button_up(int button) const = 0;
    // -1 .. 1; 0 for an unknown axis or when no pad is connected.
    virtual float axis(std::string_view name) const = 0;
    virtual int pad_count() const = 0;

    // ---- pointers ----
    virtual const std::vector<Pointer>& pointers() const = 0;
    // The primary pointer button (mouse left, first finger) went down this frame.
    virtual bool primary_pressed() const = 0;
    virtual Vec2 primary_position() const = 0;

    // ---- the player turned away ----
    // True in the frame the window lost the keyboard focus or was minimised,
    // or the pad the game reads (the first) was pulled out. A level pauses
    // then, so nothing happens to the fighter while the player looks away.
    virtual bool interrupted() const = 0;

    // ---- the window the pointers are measured in ----
    virtual Vec2 screen_size() const = 0;

    // Scripted presses, applied at the start of the next frame.
    virtual ScriptedInput& script() = 0;

    // ---- a full-screen overlay that owns the screen (an ad) ----
    // While held, the game reads the devices as untouched: no key, pad
    // button, axis or pointer. The overlay reads them through overlay_*().
    virtual void hold_for_overlay(bool held) = 0;
    virtual bool held_for_overlay() const = 0;
    virtual const std::vector<Pointer>& overlay_pointers() const = 0;
    virtual bool overlay_key_down(Key k) const = 0;
};

// A queue of input events that a program feeds in place of a player.
class ScriptedInput {
  public:
    virtual ~ScriptedInput() = default;
    virtual void press(Key k) = 0;
    virtual void release(Key k) = 0;
    // Down in the next frame, up in the one after.
    virtual void tap(Key k) = 0;
    virtual void press_pad_button(int button) = 0;
    virtual void release_pad_button(int button) = 0;
    virtual void set_axis(std::string_view name, float value) = 0;
    // Pretends a pad is connected (for axis and button scripts).
    virtual void connect_pad(bool connected) = 0;
    virtual void touch_down(int id, Vec2 position) = 0;
    virtual void touch_move(int id, Vec2 position) = 0;
    virtual void touch_up(int id) = 0;
    // As if the window lost focus: interrupted() in the next frame. A
    // pretended pad disconnected with connect_pad(false) interrupts too.
    virtual void interrupt() = 0;
};

}  // namespace engine
