/*
 * Plays queued events into the InputState in the order they were queued, carrying over those not
 * yet due. It has to run after InputState::begin_frame, which would otherwise wipe the edges it
 * sets.
 */
#include "platform/input/internal/scripted_queue.h"

#include "platform/core/log.h"

namespace engine {

void ScriptedQueue::apply_due(InputState& state, int real_pads) {
    std::vector<Pending>& later = later_;
    later.clear();
    for (Pending& p : queue_) {
        if (p.frames_left > 0) {
            // A tap's release starts at 1: the first call lowers it to 0 and keeps it, the second
            // applies it.
            --p.frames_left;
            later.push_back(std::move(p));
            continue;
        }
        const Event& e = p.event;
        // Worked out per event, since a Connect changes the answer for the events behind it in the
        // queue.
        bool pad = pad_connected_ || real_pads > 0;
        switch (e.kind) {
            case Kind::Key:
                state.set_key(e.key, e.value != 0);
                break;
            case Kind::PadButton:
                if (pad) state.set_pad_button(e.button, e.value != 0);
                break;
            case Kind::Axis:
                // Without a pad the axis is set to 0, but a wrong name still gets its warning.
                if (!state.set_axis(e.axis, pad ? e.value : 0.0f)) {
                    log_warning("scripted input: there is no axis named '" + e.axis + "'");
                }
                break;
            case Kind::Connect: {
                // Compared before pad_connected_ is overwritten, so disconnecting a pad that was
                // never connected does not interrupt.
                const bool pulled = pad_connected_ && e.value == 0;
                pad_connected_ = e.value != 0;
                if (pulled && real_pads == 0) {
                    state.release_all_pad_buttons();
                    state.zero_axes();
                    state.interrupt();
                }
                break;
            }
            case Kind::TouchDown:
                state.touch_down(e.id, e.position);
                break;
            case Kind::TouchMove:
                state.touch_move(e.id, e.position);
                break;
            case Kind::TouchUp:
                state.touch_up(e.id);
                break;
            case Kind::Interrupt:
                state.interrupt();
                break;
        }
    }
    queue_.swap(later);
    later.clear();
}

}  // namespace engine
