#pragma once
// The ScriptedInput that tests and the autoplay bot drive: every call is
// queued and lands in the input state at the start of the next frame
// (tap's release one frame later), exactly where a player's events land.

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/internal/input_state.h"

namespace engine {

class ScriptedQueue final : public ScriptedInput {
  public:
    void press(Key k) override { push(0, {Kind::Key, k, 0, {}, 1, 0, {}}); }
    void release(Key k) override { push(0, {Kind::Key, k, 0, {}, 0, 0, {}}); }
    void tap(Key k) override {
        push(0, {Kind::Key, k, 0, {}, 1, 0, {}});
        push(1, {Kind::Key, k, 0, {}, 0, 0, {}});
    }
    void press_pad_button(int b) override { push(0, {Kind::PadButton, {}, b, {}, 1, 0, {}}); }
    void release_pad_button(int b) override { push(0, {Kind::PadButton, {}, b, {}, 0, 0, {}}); }
    void set_axis(std::string_view name, float value) override {
        push(0, {Kind::Axis, {}, 0, std::string(name), value, 0, {}});
    }
    void connect_pad(bool connected) override {
        push(0, {Kind::Connect, {}, 0, {}, connected ? 1.0f : 0.0f, 0, {}});
    }
    void touch_down(int id, Vec2 p) override { push(0, {Kind::TouchDown, {}, 0, {}, 0, id, p}); }
    void touch_move(int id, Vec2 p) override { push(0, {Kind::TouchMove, {}, 0, {}, 0, id, p}); }
    void touch_up(int id) override { push(0, {Kind::TouchUp, {}, 0, {}, 0, id, {}}); }
    void interrupt() override { push(0, {Kind::Interrupt, {}, 0, {}, 0, 0, {}}); }

    // Applies what is due this frame. Pad buttons and axes reach the state
    // only while a pad (real or pretended) is connected.
    void apply_due(InputState& state, int real_pads);
    bool pad_connected() const { return pad_connected_; }

  private:
    enum class Kind { Key, PadButton, Axis, Connect, TouchDown, TouchMove, TouchUp, Interrupt };
    struct Event {
        Kind kind;
        Key key;
        int button;
        std::string axis;
        float value;
        int id;
        Vec2 position;
    };
    struct Pending {
        int frames_left;
        Event event;
    };
    void push(int frames_later, Event e) { queue_.push_back({frames_later, std::move(e)}); }

    std::vector<Pending> queue_;
    std::vector<Pending> later_;  // apply_due's buffer, kept so a frame allocates none
    bool pad_connected_ = false;
};

}  // namespace engine
