#pragma once
// The input service: the first service of the world, and the only code that
// takes events from SDL. Each frame it gathers keyboard, mouse, touch and
// game-pad events into the frame's InputState, applies the scripted events
// due, turns the platform's quit into World::request_quit(), and then lets
// other engine services see every event through hooks (the window watches
// its own events that way).
//
//     auto& input = world.add_service<engine::SdlInput>();
//     world.expose_service_as<engine::Input>(input);
//
// It works with no window at all (headless runs, tests): keys and pointers
// then come only from script().

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/internal/input_state.h"
#include "platform/input/internal/scripted_queue.h"
#include "platform/internal/sdl_owned.h"

union SDL_Event;

namespace engine {

class World;

struct SdlInputOptions {
    // Open game pads through SDL's game-controller API, also ones plugged
    // in later. Headless runs leave this off so a pad on the desk cannot
    // change a scripted run.
    bool read_pads = true;
    // Extra SDL mapping lines for pads SDL does not know (the game's
    // setting; SDL_GAMECONTROLLERCONFIG in the environment works as well).
    std::string pad_mappings{};
    // Stick values below this are noise from a resting stick.
    float stick_dead_zone = 0.24f;
    // screen_size() when there is no window.
    Vec2 windowless_screen_size{1280, 720};
};

class SdlInput final : public Input {
  public:
    explicit SdlInput(SdlInputOptions options = {});
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void begin_frame(World& world) override;

    bool key(Key k) const override { return game().key(k); }
    bool key_down(Key k) const override { return game().key_down(k); }
    bool key_up(Key k) const override { return game().key_up(k); }

    bool pad_button(int b) const override { return pad_count() > 0 && game().pad_button(b); }
    bool pad_button_down(int b) const override {
        return pad_count() > 0 && game().pad_button_down(b);
    }
    // Also in the frame a pad is pulled out: its held buttons go up then.
    bool pad_button_up(int b) const override { return game().pad_button_up(b); }
    float axis(std::string_view name) const override {
        return pad_count() > 0 ? game().axis(name) : 0.0f;
    }
    int pad_count() const override;

    const std::vector<Pointer>& pointers() const override { return game().pointers(); }
    bool primary_pressed() const override { return game().primary_pressed(); }
    Vec2 primary_position() const override { return game().primary_position(); }
    Vec2 screen_size() const override { return screen_size_; }
    // Seen even while an overlay holds the devices: the game under an ad
    // is still left alone.
    bool interrupted() const override { return state_.interrupted(); }

    ScriptedInput& script() override { return script_; }

    void hold_for_overlay(bool held) override { held_for_overlay_ = held; }
    bool held_for_overlay() const override { return held_for_overlay_; }
    const std::vector<Pointer>& overlay_pointers() const override { return state_.pointers(); }
    bool overlay_key_down(Key k) const override { return state_.key_down(k); }

    // Called with every SDL event of the frame, after input has taken it.
    void add_event_hook(std::function<void(const SDL_Event&)> hook);

    // Names of the connected pads, the first pad first.
    std::vector<std::string> pad_names() const;

  private:
    struct Pad {
        sdl::GameControllerPtr controller;
        int instance;
    };

    void handle(const SDL_Event& e, World& world);
    void pad_added(int device_index);
    void pad_removed(int instance);
    void take_first_pad_state();
    bool reads_pads() const;
    float stick(int raw) const;
    void refresh_screen_size();
    Vec2 window_size(unsigned window_id) const;
    int finger_pointer(long long touch, long long finger, bool allocate);

    // What the game reads: the devices, or nothing while an overlay holds them.
    const InputState& game() const { return held_for_overlay_ ? untouched_ : state_; }

    SdlInputOptions options_;
    // Before the pads, so every pad is closed before its subsystem quits.
    sdl::Subsystems subsystems_;
    InputState state_;
    InputState untouched_;
    bool held_for_overlay_ = false;
    ScriptedQueue script_;
    std::vector<Pad> pads_;
    std::vector<std::function<void(const SDL_Event&)>> hooks_;
    struct Finger {
        long long touch;
        long long finger;
        int pointer;
    };
    std::vector<Finger> fingers_;
    Vec2 screen_size_;
    unsigned window_id_ = 0;
};

}  // namespace engine
