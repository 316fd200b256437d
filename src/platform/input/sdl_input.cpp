#include "platform/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/internal/pad_mappings.h"
#include "platform/input/internal/sdl_keys.h"
#include "platform/input/pad_buttons.h"

namespace engine {

// Pad buttons reach the game by SDL's own numbers.
static_assert(pad::A == SDL_CONTROLLER_BUTTON_A && pad::B == SDL_CONTROLLER_BUTTON_B);
static_assert(pad::Start == SDL_CONTROLLER_BUTTON_START);
static_assert(pad::DpadUp == SDL_CONTROLLER_BUTTON_DPAD_UP &&
              pad::DpadDown == SDL_CONTROLLER_BUTTON_DPAD_DOWN &&
              pad::DpadLeft == SDL_CONTROLLER_BUTTON_DPAD_LEFT &&
              pad::DpadRight == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

SdlInput::SdlInput(SdlInputOptions options)
    : options_(std::move(options)), screen_size_(options_.windowless_screen_size) {
    unsigned wanted = SDL_INIT_EVENTS | (options_.read_pads ? SDL_INIT_GAMECONTROLLER : 0u);
    subsystems_ = sdl::Subsystems(wanted);
    if (!subsystems_ && wanted != SDL_INIT_EVENTS) {
        // No joystick support on this machine: keyboard and pointers still work.
        log_warning(std::string("game pads unavailable: ") + SDL_GetError());
        subsystems_ = sdl::Subsystems(SDL_INIT_EVENTS);
    }
    if (!subsystems_) log_error(std::string("input events unavailable: ") + SDL_GetError());
    if (reads_pads()) {
        if (!options_.pad_mappings.empty()) add_pad_mappings(options_.pad_mappings);
        // Pads already plugged in: SDL announces them too, but not the ones
        // that only the mappings just added made known.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) pad_added(i);
        }
    }
}

SdlInput::~SdlInput() = default;

bool SdlInput::reads_pads() const {
    return (subsystems_.started() & SDL_INIT_GAMECONTROLLER) != 0;
}

void SdlInput::add_event_hook(std::function<void(const SDL_Event&)> hook) {
    hooks_.push_back(std::move(hook));
}

int SdlInput::pad_count() const {
    return static_cast<int>(pads_.size()) + (script_.pad_connected() ? 1 : 0);
}

std::vector<std::string> SdlInput::pad_names() const {
    std::vector<std::string> names;
    for (const Pad& p : pads_) {
        const char* name = SDL_GameControllerName(p.controller.get());
        names.emplace_back(name ? name : "game pad");
    }
    return names;
}

void SdlInput::begin_frame(World& world) {
    state_.begin_frame();
    script_.apply_due(state_, static_cast<int>(pads_.size()));
    if (!subsystems_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        handle(e, world);
        for (auto& hook : hooks_) hook(e);
    }
    refresh_screen_size();
}

float SdlInput::stick(int raw) const {
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    float dz = std::clamp(options_.stick_dead_zone, 0.0f, 0.95f);
    float magnitude = std::fabs(v);
    if (magnitude <= dz) return 0;
    return std::copysign((magnitude - dz) / (1 - dz), v);
}

// SDL numbers the fingers of a touch device with large ids; the game wants
// pointer numbers, the first finger down being pointer 0 (as the mouse is).
int SdlInput::finger_pointer(long long touch, long long finger, bool allocate) {
    for (const Finger& f : fingers_) {
        if (f.touch == touch && f.finger == finger) return f.pointer;
    }
    if (!allocate) return -1;
    int id = 0;
    auto taken = [&](int candidate) {
        if (std::any_of(fingers_.begin(), fingers_.end(),
                        [&](const Finger& f) { return f.pointer == candidate; })) {
            return true;
        }
        // A number that lifted this frame is not handed out again until the
        // next, so its release is not mistaken for the new finger's.
        const Pointer* p = state_.pointer(candidate);
        return p && (p->down || p->released);
    };
    while (taken(id)) ++id;
    fingers_.push_back({touch, finger, id});
    return id;
}

void SdlInput::handle(const SDL_Event& e, World& world) {
    switch (e.type) {
        case SDL_QUIT:
            world.request_quit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            state_.set_key(key_from_sdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // SDL repeats every touch as a mouse event; the touch itself counts.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            state_.mouse_move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            state_.mouse_button(e.type == SDL_MOUSEBUTTONDOWN,
                                {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // And the other way round: SDL can fake touches from the mouse.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            Vec2 size = window_size(e.tfinger.windowID);
            Vec2 at{e.tfinger.x * size.x, e.tfinger.y * size.y};
            int id =
                finger_pointer(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                state_.touch_down(id, at);
            } else if (e.type == SDL_FINGERMOTION) {
                state_.touch_move(id, at);
            } else {
                state_.touch_up(id, at);
                std::erase_if(fingers_, [&](const Finger& f) { return f.pointer == id; });
            }
            break;
        }
        case SDL_WINDOWEVENT:
            window_id_ = e.window.windowID;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys and buttons let go while another window had focus
                // would otherwise stay held.
                state_.release_all_keys();
                state_.release_all_pointers();
                fingers_.clear();
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                state_.interrupt();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // A phone's home button or an incoming call.
            state_.interrupt();
            break;
        case SDL_CONTROLLERDEVICEADDED:
            pad_added(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            pad_removed(e.cdevice.which);
            break;
        case SDL_JOYDEVICEADDED:
            if (reads_pads() && !SDL_IsGameController(e.jdevice.which)) {
                const char* name = SDL_JoystickNameForIndex(e.jdevice.which);
                log_warning(std::string("game pad '") + (name ? name : "?") +
                            "' has no mapping; add one to SDL_GAMECONTROLLERCONFIG or to "
                            "pad_mappings.txt in the game's config folder");
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!pads_.empty() && e.cbutton.which == pads_.front().instance) {
                state_.set_pad_button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (pads_.empty() || e.caxis.which != pads_.front().instance) break;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                state_.set_axis(kAxisHorizontal, stick(e.caxis.value));
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // SDL's y grows downwards; the game's "up" is positive.
                state_.set_axis(kAxisVertical, -stick(e.caxis.value));
            }
            break;
        default:
            break;
    }
}

void SdlInput::pad_added(int device_index) {
    if (!reads_pads()) return;
    int instance = SDL_JoystickGetDeviceInstanceID(device_index);
    if (std::any_of(pads_.begin(), pads_.end(),
                    [&](const Pad& p) { return p.instance == instance; })) {
        return;  // SDL announces pads present at start-up more than once
    }
    sdl::GameControllerPtr c(SDL_GameControllerOpen(device_index));
    if (!c) {
        log_warning(std::string("could not open game pad: ") + SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(c.get());
    int opened = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get()));
    pads_.push_back({std::move(c), opened});
    log_info(std::string("game pad connected: ") + (name ? name : "?"));
    if (pads_.size() == 1) take_first_pad_state();
}

void SdlInput::pad_removed(int instance) {
    auto it = std::find_if(pads_.begin(), pads_.end(),
                           [&](const Pad& p) { return p.instance == instance; });
    if (it == pads_.end()) return;
    bool was_first = it == pads_.begin();
    const char* name = SDL_GameControllerName(it->controller.get());
    log_info(std::string("game pad disconnected: ") + (name ? name : "?"));
    pads_.erase(it);
    if (was_first) {
        // The pad the player held went away mid-fight.
        state_.interrupt();
        state_.release_all_pad_buttons();
        state_.zero_axes();
        take_first_pad_state();
    }
}

// A pad that becomes the first one may already have buttons held and its
// stick off centre.
void SdlInput::take_first_pad_state() {
    if (pads_.empty()) return;
    SDL_GameController* c = pads_.front().controller.get();
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b))) {
            state_.set_pad_button(b, true);
        }
    }
    state_.set_axis(kAxisHorizontal,
                    stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX)));
    state_.set_axis(kAxisVertical, -stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY)));
}

Vec2 SdlInput::window_size(unsigned window_id) const {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return options_.windowless_screen_size;
    SDL_Window* w = window_id ? SDL_GetWindowFromID(window_id) : nullptr;
    if (!w) w = SDL_GetKeyboardFocus();
    if (!w) w = SDL_GetMouseFocus();
    if (!w && window_id_) w = SDL_GetWindowFromID(window_id_);
    // The game opens one window; before it has sent any event, look for it.
    for (unsigned id = 1; !w && id <= 4; ++id) w = SDL_GetWindowFromID(id);
    if (!w) return options_.windowless_screen_size;
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    if (width <= 0 || height <= 0) return options_.windowless_screen_size;
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlInput::refresh_screen_size() {
    screen_size_ = window_size(0);
}

}  // namespace engine
