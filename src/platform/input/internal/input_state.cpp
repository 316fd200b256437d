/*
 * Turns device events into one frame's held states, edges and pointer list. begin_frame has to run
 * before the frame's first event, because it wipes the edges that the setters then gather. Each
 * setter compares the event with the held state, so a repeated down or up adds no second edge.
 * Pointers share one list kept in id order, and moving pointer 0 also updates the primary
 * position.
 */
#include "platform/input/internal/input_state.h"

#include <algorithm>
#include <cmath>

namespace engine {

void InputState::begin_frame() {
    went_down_.reset();
    went_up_.reset();
    pad_went_down_.reset();
    pad_went_up_.reset();
    interrupted_ = false;
    // A lifted finger is gone; the mouse (pointer 0) stays listed where it was.
    std::erase_if(pointers_, [](const Pointer& p) { return p.id != 0 && !p.down; });
    // Position and down are left alone, so a held finger carries on into the new frame without a
    // new event.
    for (Pointer& p : pointers_) {
        p.delta = {};
        p.pressed = false;
        p.released = false;
    }
}

void InputState::set_key(Key k, bool down) {
    // Key::Unknown stops here, so a key the game has no name for changes nothing.
    if (!valid(k)) return;
    std::size_t i = index(k);
    if (down && !held_[i]) went_down_[i] = true;
    if (!down && held_[i]) went_up_[i] = true;
    held_[i] = down;
}

void InputState::release_all_keys() {
    for (std::size_t i = 0; i < kKeys; ++i) {
        // Going through set_key gives each key its went-up edge, which resetting the bitset would
        // lose.
        if (held_[i]) set_key(static_cast<Key>(i), false);
    }
}

void InputState::set_pad_button(int b, bool down) {
    if (!valid(b)) return;
    if (down && !pad_held_[b]) pad_went_down_[b] = true;
    if (!down && pad_held_[b]) pad_went_up_[b] = true;
    pad_held_[b] = down;
}

void InputState::release_all_pad_buttons() {
    for (int b = 0; b < kPadButtonCount; ++b) {
        if (pad_held_[b]) set_pad_button(b, false);
    }
}

bool InputState::set_axis(std::string_view name, float value) {
    // NaN and infinity count as a centred stick, since clamp would let NaN through. 1.5 becomes 1.
    float v = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    if (name == kAxisHorizontal) {
        horizontal_ = v;
    } else if (name == kAxisVertical) {
        vertical_ = v;
    } else {
        return false;
    }
    return true;
}

float InputState::axis(std::string_view name) const {
    if (name == kAxisHorizontal) return horizontal_;
    if (name == kAxisVertical) return vertical_;
    return 0;
}

const Pointer* InputState::pointer(int id) const {
    for (const Pointer& p : pointers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// A new pointer starts at the given position, so the move that follows gives it a zero delta. The
// reference holds only until pointers_ next grows, shrinks or is sorted.
Pointer& InputState::pointer_slot(int id, Vec2 position) {
    for (Pointer& p : pointers_) {
        if (p.id == id) return p;
    }
    Pointer& p = pointers_.emplace_back();
    p.id = id;
    p.position = position;
    // Keep the list in id order, so the first finger comes first.
    std::sort(pointers_.begin(), pointers_.end(),
              [](const Pointer& a, const Pointer& b) { return a.id < b.id; });
    // Sorting moves elements: with ids 0 and 2 listed, adding 1 leaves p referring to 2, so the id
    // is looked up again.
    for (Pointer& q : pointers_) {
        if (q.id == id) return q;
    }
    return pointers_.back();
}

void InputState::move(Pointer& p, Vec2 position) {
    // Several moves in a frame add up: x going 10, 14, 20 gives a delta of 10.
    p.delta += position - p.position;
    p.position = position;
    if (p.id == 0) primary_position_ = position;
}

void InputState::mouse_move(Vec2 position) {
    move(pointer_slot(0, position), position);
}

void InputState::mouse_button(bool down, Vec2 position) {
    Pointer& p = pointer_slot(0, position);
    move(p, position);
    if (down && !p.down) p.pressed = true;
    if (!down && p.down) p.released = true;
    p.down = down;
}

void InputState::touch_down(int id, Vec2 position) {
    Pointer& p = pointer_slot(id, position);
    move(p, position);
    if (!p.down) p.pressed = true;
    p.down = true;
}

void InputState::touch_move(int id, Vec2 position) {
    for (Pointer& p : pointers_) {
        // A finger that is not down is ignored, so a stray move cannot list a pointer.
        if (p.id == id && p.down) move(p, position);
    }
}

void InputState::touch_up(int id) {
    for (Pointer& p : pointers_) {
        if (p.id == id && p.down) {
            p.down = false;
            p.released = true;
        }
    }
}

void InputState::touch_up(int id, Vec2 position) {
    // Move first, because touch_move skips a lifted pointer and the final position would be lost.
    touch_move(id, position);
    touch_up(id);
}

void InputState::release_all_pointers() {
    for (Pointer& p : pointers_) {
        if (p.down) {
            p.down = false;
            p.released = true;
        }
    }
}

bool InputState::primary_pressed() const {
    const Pointer* p = pointer(0);
    // Still true if the button went up again within the frame.
    return p && p->pressed;
}

}  // namespace engine
