/*
 * Slides objects by blending their current placement toward a target each frame. curveMove fixes
 * its target once in awake(), before any restart shifts the object, while curve_move_disable takes
 * a new one at each restart.
 */
#include "effects/curve_move.h"

namespace kravok {

namespace {

// Placements are in canvas units or metres; closer than this is there.
constexpr float kArrivedDistance = 1e-4f;

}  // namespace

void curveMove::awake() {
    settle_layout();
    targetToReach = placement();
}

void curveMove::restart(bool /*reactivated*/) {
    once = false;
    hide_next_objects();
    if (QuickSlideOnEnable) {
        set_placement(placement() + quickSlideDistance);
        incrementStep = 0;
    }
}

void curveMove::update() {
    if (!running()) return;
    // A frozen frame moves twice: first by the raw progress, then by the curve's share.
    if (time_frozen()) {
        incrementStep += kFrozenMoveStep;
        set_placement(engine::lerp(placement(), targetToReach, incrementStep));
    }
    set_placement(engine::lerp(placement(), targetToReach, eased()));
    advance_progress();
    if (incrementStep >= kShowNextAt) show_next_objects_once();
}

void curve_move_disable::restart(bool /*reactivated*/) {
    // Read before the offset is applied; otherwise the object would aim for its shifted start.
    targetToReach = placement();
    if (QuickSlideOnEnable) {
        set_placement(placement() + quickSlideDistance);
        incrementStep = 0;
    }
}

void curve_move_disable::update() {
    if (!running()) return;
    if (time_frozen()) {
        incrementStep += kFrozenMoveStep;
        set_placement(engine::lerp(placement(), targetToReach, incrementStep));
    }
    set_placement(engine::lerp(placement(), targetToReach, eased()));
    advance_progress();
    // Whichever comes first ends the slide: full progress or a gap too small to see.
    if (!running() || engine::distance(placement(), targetToReach) < kArrivedDistance)
        game_object().set_active(false);
}

}  // namespace kravok
