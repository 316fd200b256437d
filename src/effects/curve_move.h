#pragma once
// The movement effects: a panel or object that slides into place.
//
// curveMove slides back to where it was made, from quickSlideDistance away,
// each time it is shown; its next_obj appear once it is 40 % of the way.
// curve_move_disable slides from quickSlideDistance away to where it was
// when shown, and hides itself once there.

#include "effects/curve_effect.h"

namespace kravok {

class curveMove : public curve_effect {
  public:
    static constexpr float kShowNextAt = 0.4f;

    void awake() override;
    void update() override;

  protected:
    void restart(bool reactivated) override;
};

class curve_move_disable : public curve_effect {
  public:
    void update() override;

  protected:
    void restart(bool reactivated) override;
};

}  // namespace kravok
