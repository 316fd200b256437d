#pragma once
// Living scenery: a flock of birds wheeling over the stage. Each bird (a
// body and two flapping wings, made at start as children of the flock's
// object) loops round the flock's centre on a path of its own, while the
// whole flock drifts along the fight line and turns back at the ends of
// its range, so the sky over the level is never empty for long.
//
// The birds' paths come from a generator of the flock's own (`seed`), not
// the world's: scenery never changes the numbers the fight draws.

#include <cstdint>
#include <vector>

#include "platform/core/engine.h"

namespace engine {
class LimbRenderer;
}

namespace kravok {

class BirdFlock : public engine::Component {
  public:
    int birds = 0;
    engine::Color color;
    // The flock's centre moves between these world x values at `drift`
    // units a second, at the flock object's height and depth.
    float minX = 0;
    float maxX = 0;
    float drift = 0;
    // How far a bird strays from the centre.
    engine::Vec3 spread;
    std::uint64_t seed = 0;

    void start() override;
    void update() override;

  private:
    struct Bird {
        engine::Ref<engine::GameObject> body;
        engine::LimbRenderer* left_wing = nullptr;
        engine::LimbRenderer* right_wing = nullptr;
        engine::Vec3 rate;   // turns per second round each axis
        engine::Vec3 phase;  // radians
        float flap_phase = 0;
    };
    engine::Vec3 offset_of(const Bird& b, float t) const;

    std::vector<Bird> flock_;
    float centre_x_ = 0;
    float heading_ = 1;
};

}  // namespace kravok
