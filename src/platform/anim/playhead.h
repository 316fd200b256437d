#pragma once
// A clip's playhead: moves through the clip, wrapping when it loops and
// holding at the ends when not, and reports every event it passes, once per
// pass, however long the step (see passed_events in clip.h).

#include <cmath>

#include "platform/anim/clip.h"

namespace engine {

struct Playhead {
    // A clip this short played this fast would pass thousands of times in
    // one frame; past this many passes the rest is skipped without events.
    static constexpr int kMaxPassesPerMove = 64;

    float time = 0;  // clip seconds, within [0, length]

    // Moves by `amount` clip seconds (negative: backwards). `fire(event)`
    // returns false when the owner lost control (it was destroyed, or a
    // handler moved it elsewhere); then the move stops at once and this
    // returns false.
    template <class Fire>
    bool move(const AnimationClip& clip, bool loop, float amount, Fire&& fire) {
        const float length = clip.length;
        if (length <= 0 || amount == 0) return true;
        const bool forward = amount > 0;
        float left = std::fabs(amount);
        int passes = 0;
        while (left > 0) {
            float end = forward ? length : 0.0f;
            float room = std::fabs(end - time);
            if (left < room && (forward ? time + left < length : time - left > 0)) {
                float to = forward ? time + left : time - left;
                if (!fire_span(clip, time, to, false, fire)) return false;
                time = to;
                return true;
            }
            if (!fire_span(clip, time, end, true, fire)) return false;
            left -= room;
            if (!loop) {
                time = end;
                return true;
            }
            time = forward ? 0.0f : length;
            if (++passes >= kMaxPassesPerMove) {
                float rest = std::fmod(left, length);
                time = forward ? rest : length - rest;
                return true;
            }
        }
        return true;
    }

  private:
    template <class Fire>
    static bool fire_span(const AnimationClip& clip, float from, float to, bool reaches_end,
                          Fire& fire) {
        EventSpan s = passed_events(clip, from, to, reaches_end);
        for (int i = s.first; i != s.end; i += s.step) {
            if (!fire(clip.events[static_cast<std::size_t>(i)])) return false;
        }
        return true;
    }
};

}  // namespace engine
