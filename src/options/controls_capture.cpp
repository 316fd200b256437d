/*
 * Turns one press into a stored binding through a small waiting state. begin records the action,
 * the frame and the time and suspends the navigator; update then either gives up or passes the
 * input to bind. Success, giving up and being disabled all end in cancel, the one place that
 * releases the navigator again.
 */
#include "options/controls_capture.h"

#include "menus/audio/click.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/button_navigation.h"

namespace kravok {
namespace {

void hold_keys(engine::Ref<engine::ButtonNavigator>& keys, bool held) {
    if (engine::ButtonNavigator* n = keys.get()) n->suspended = held;
}

}  // namespace

void controls_capture::begin(ControlAction action, bool pad) {
    if (!pad && control_action(action).key_fixed) return;
    send_click(world());
    waiting_ = true;
    action_ = action;
    pad_ = pad;
    // The press that asked (Return, pad A) is this frame's: not the answer.
    began_in_frame_ = world().time().frame_index();
    began_at_ = world().time().realtime_precise();
    hold_keys(keys, true);
}

std::string controls_capture::hint() const {
    if (!waiting_) return "Press a row, then the new key or pad button for it";
    const std::string what(control_action(action_).label);
    return pad_ ? "Press the pad button for " + what + " (pad Back gives up)"
                : "Press the key for " + what + " (Escape gives up)";
}

void controls_capture::cancel() {
    // Without a wait in progress the navigator is left as it is, so on_disable does not release
    // keys that something else may hold.
    if (!waiting_) return;
    waiting_ = false;
    hold_keys(keys, false);
}

void controls_capture::update() {
    if (!waiting_ || world().time().frame_index() == began_in_frame_) return;
    const auto* in = world().service<engine::Input>();
    if (!in) return;
    // Tested before bind, so Escape and pad Back give up in both modes and are not offered as
    // bindings.
    if (in->key_down(engine::Key::Escape) || in->pad_button_down(engine::pad::Back) ||
        world().time().realtime_precise() - began_at_ > kPatienceSeconds) {
        cancel();
        return;
    }
    bind(*in);
}

void controls_capture::bind(const engine::Input& in) {
    auto& prefs = engine::PreferencesStore::of(world());
    ControlBindings bindings = stored_bindings(prefs);
    bool bound = false;
    if (pad_) {
        // Stops at the first button that bind_pad_button accepts; a refused one is passed over and
        // the search goes on.
        for (int b = 0; b < engine::pad::kButtonCount && !bound; ++b)
            if (in.pad_button_down(b)) bound = bindings.bind_pad_button(action_, b);
    } else {
        for (int k = 1; k < static_cast<int>(engine::Key::Count) && !bound; ++k) {
            const auto key = static_cast<engine::Key>(k);
            if (in.key_down(key)) bound = bindings.bind_key(action_, key);
        }
    }
    // Nothing bindable was pressed: the wait continues and the changed copy of the bindings is
    // written only after a success.
    if (!bound) return;
    store_bindings(prefs, bindings);
    send_click(world());
    cancel();
}

void reset_controls(engine::World& world) {
    store_bindings(engine::PreferencesStore::of(world), ControlBindings::defaults());
    send_click(world);
}

}  // namespace kravok
