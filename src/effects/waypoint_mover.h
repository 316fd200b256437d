#pragma once
// Living scenery: moves its object along `waypoints` (world positions) at
// `speed` units a second of game time, turned to face where it goes. At the
// last point it starts again: from the first point, where a car or a boat
// leaves the view at one end and comes back at the other (`wrap`), or back
// along the way it came (a ferry going to and fro). `headStart` is how far
// along the way it already is when the scene starts, so that a row of cars
// on one way is spread out.

#include <cstddef>
#include <vector>

#include "platform/core/engine.h"

namespace kravok {

class WaypointMover : public engine::Component {
  public:
    std::vector<engine::Vec3> waypoints;
    float speed = 0;
    bool wrap = true;
    float headStart = 0;

    void start() override;
    void update() override;

  private:
    void advance(float distance);
    void head_for(std::size_t index);

    std::size_t target_ = 0;
    int step_ = 1;
};

}  // namespace kravok
