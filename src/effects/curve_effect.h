#pragma once
// The scheme most UI effects share: a progress value (`incrementStep`)
// runs from 0 to 1 and each frame moves the animated quantity part of the
// way toward its target, by the share `curve`(progress). The effect
// restarts when its component starts and whenever its object is shown
// again after that (`first_time` tells the two apart).
//
// The effects keep running while the game is frozen (start panel, pause):
// at a time scale near 0 each frame first adds a fixed step of its own, so
// a pause panel still slides in although no scaled time passes.
//
// The "placement" the movement effects animate is, for a UI element, its
// anchored position inside its parent (so a window resized mid-slide keeps
// the panel where it belongs) and, for a scene object, its world position.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math/curve.h"

namespace kravok {

class curve_effect : public engine::Component {
  public:
    // Progress to share of the remaining way per frame; set in the scene.
    engine::AnimationCurve curve;
    // Progress per second of scaled time.
    float speed = 1.0f;
    // Progress, 0 .. 1; the effect stands still at 1.
    float incrementStep = 0;
    // Where a movement effect ends (a placement, see above).
    engine::Vec3 targetToReach;
    // Put the object into its start state whenever the effect restarts.
    bool QuickSlideOnEnable = true;
    // The start offset of the movement effects.
    engine::Vec3 quickSlideDistance{-200, 0, 0};
    // Until the component has started once.
    bool first_time = true;
    // Hidden when the effect restarts, shown once at its trigger point.
    std::vector<engine::Ref<engine::GameObject>> next_obj;
    // The trigger point has been passed.
    bool once = false;

    void start() override;
    void on_enable() override;

    bool running() const { return incrementStep < 1; }

  protected:
    // At or below this time scale the fixed per-frame step applies.
    static constexpr float kFrozenTimeScale = 0.1f;
    // The fixed per-frame steps while frozen.
    static constexpr float kFrozenMoveStep = 0.025f;
    static constexpr float kFrozenScaleStep = 0.03f;
    static constexpr float kFrozenFadeStep = 0.03f;

    // Called at start (`reactivated` false) and on every later showing.
    virtual void restart(bool reactivated) = 0;

    bool time_frozen(float at_or_below = kFrozenTimeScale) const;
    // Adds speed x frame time.
    void advance_progress();
    float eased() const { return curve.evaluate(incrementStep); }

    engine::Vec3 placement() const;
    void set_placement(engine::Vec3 p);
    // Lays the canvas out now, so a UI element's placement is the one it is
    // drawn at even before the first frame of layout.
    void settle_layout();

    void hide_next_objects();
    // Shows next_obj the first time it is called after a restart.
    void show_next_objects_once();
};

}  // namespace kravok
