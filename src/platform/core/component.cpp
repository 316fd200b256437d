/*
 * Passes a component's calls on to its object, its world and that world's scheduler; the one thing
 * changed directly here is the enabled flag. Most of it goes through object_ without testing it,
 * so that has to be set first, and call needs operations_ in the same way.
 */
#include "platform/core/component.h"

#include "platform/core/world.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}
const std::string& Component::name() const {
    return object_->name();
}

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awake, or once destruction has begun, just the flag is stored.
    if (!awoken_ || !alive() || destroying_) return;
    World& w = world();
    // Enabling under an inactive object also stops at the flag, while disabling is passed on
    // whatever the object's state.
    if (enabled && object_->active_in_hierarchy()) {
        w.enable(*this);
    } else if (!enabled) {
        w.disable(*this);
    }
}

bool Component::call(std::string_view op, const MessageArg& arg) {
    return operations_->dispatch(*this, op, arg);
}

void Component::send_message(std::string_view name, const MessageArg& arg,
                             Receiver receiver) const {
    object_->send_message(name, arg, receiver);
}

void Component::invoke(std::string op, float delay) {
    world().scheduler().invoke(*this, std::move(op), delay);
}

void Component::invoke_repeating(std::string op, float delay, float rate) {
    // A negative rate becomes 0: -2 is passed on as 0, 0.5 unchanged.
    world().scheduler().invoke(*this, std::move(op), delay, rate < 0 ? 0 : rate);
}

void Component::cancel_invoke() {
    world().scheduler().cancel_invokes(*this);
}
void Component::cancel_invoke(std::string_view op) {
    world().scheduler().cancel_invokes(*this, op);
}
bool Component::is_invoking() const {
    return world().scheduler().invoking(*this);
}
bool Component::is_invoking(std::string_view op) const {
    return world().scheduler().invoking(*this, op);
}

// A refused sequence is dropped with no sign to the caller. A disabled component on an active
// object is still accepted.
void Component::start_sequence(Sequence sequence, std::string_view name) {
    // A component that is not running cannot own sequences.
    if (!alive() || destroying_ || !object_->active_in_hierarchy()) return;
    world().scheduler().start(*this, std::move(sequence), name);
}

void Component::stop_sequence(std::string_view name) {
    world().scheduler().stop(*this, name);
}
void Component::stop_all_sequences() {
    world().scheduler().stop_all(*this);
}
bool Component::is_sequence_running(std::string_view name) const {
    return world().scheduler().running(*this, name);
}

}  // namespace engine
