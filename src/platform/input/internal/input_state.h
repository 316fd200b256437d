#pragma once
// One frame of input as the devices left it: which keys and pad buttons are
// held and which changed this frame, the two stick axes, and the pointers.
// The SDL service and the scripted queue both write into it; game code only
// reads it through engine::Input.
//
// Edges belong to the frame in which their event arrived: a key pressed and
// released within one frame reads as went-down and went-up in that frame
// and not held, so even the shortest tap is seen once.

#include <array>
#include <bitset>
#include <string_view>
#include <vector>

#include "platform/input/input.h"

namespace engine {

// Game pads report up to this many buttons (SDL numbers 21; room to spare).
inline constexpr int kPadButtonCount = 32;

class InputState {
  public:
    // Starts a new frame: clears the edges, drops pointers that went up
    // last frame, zeroes pointer movement.
    void begin_frame();

    // ---- keyboard ----
    void set_key(Key k, bool down);
    void release_all_keys();
    bool key(Key k) const { return valid(k) && held_[index(k)]; }
    bool key_down(Key k) const { return valid(k) && went_down_[index(k)]; }
    bool key_up(Key k) const { return valid(k) && went_up_[index(k)]; }

    // ---- game pad (the first one) ----
    void set_pad_button(int button, bool down);
    void release_all_pad_buttons();
    bool pad_button(int b) const { return valid(b) && pad_held_[b]; }
    bool pad_button_down(int b) const { return valid(b) && pad_went_down_[b]; }
    bool pad_button_up(int b) const { return valid(b) && pad_went_up_[b]; }
    // Only the two named stick axes exist; others are ignored (false).
    bool set_axis(std::string_view name, float value);
    float axis(std::string_view name) const;
    void zero_axes() { horizontal_ = vertical_ = 0; }

    // ---- the player turned away (window focus, minimised, pad pulled) ----
    void interrupt() { interrupted_ = true; }
    bool interrupted() const { return interrupted_; }

    // ---- pointers ----
    // The mouse is pointer 0 and is listed, pressed or not, once it has been
    // seen; fingers are listed from their first touch to the frame in which
    // they lift.
    void mouse_move(Vec2 position);
    void mouse_button(bool down, Vec2 position);
    void touch_down(int id, Vec2 position);
    void touch_move(int id, Vec2 position);
    void touch_up(int id);
    void touch_up(int id, Vec2 position);
    // Lifts every held pointer (the window lost focus).
    void release_all_pointers();
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* pointer(int id) const;
    bool primary_pressed() const;
    Vec2 primary_position() const { return primary_position_; }

  private:
    static bool valid(Key k) { return k > Key::Unknown && k < Key::Count; }
    static bool valid(int button) { return button >= 0 && button < kPadButtonCount; }
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    Pointer& pointer_slot(int id, Vec2 position);
    void move(Pointer& p, Vec2 position);

    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::bitset<kKeys> held_, went_down_, went_up_;
    std::bitset<kPadButtonCount> pad_held_, pad_went_down_, pad_went_up_;
    float horizontal_ = 0, vertical_ = 0;
    std::vector<Pointer> pointers_;
    Vec2 primary_position_;
    bool interrupted_ = false;
};

}  // namespace engine
