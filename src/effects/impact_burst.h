#pragma once
// A burst where a blow lands or a foot strikes the ground: streaks that
// fly out from the point and thin away, a core that flares and shrinks,
// and puffs that swell and fade. The burst builds its own pieces under its
// object when it wakes, in directions drawn from the world's random
// numbers, and removes its object when its life is over. Its clock is game
// time, so a hit-stop holds the impact's first frame on screen.
//
// A burst given `spares` is kept instead: when its life is over it hides
// and joins them, and whoever made it shows it again for the next blow
// (switching it on restarts it), so a fight's sparks make no objects.
// Spares can also be made ahead, while a scene is built (keep_as_spare).

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/spare_objects.h"
#include "platform/core/engine.h"

namespace engine {
class Renderer;
}

namespace kravok {

class ImpactBurst : public engine::Component {
  public:
    // How a burst looks; content fills one per effect.
    struct Look {
        int streaks = 7;
        float reach = 0.55f;  // how far a streak's tip flies
        float streakRadius = 0.035f;
        engine::Color streakColor = engine::Color(1, 0.9f, 0.45f);
        float coreRadius = 0.16f;  // 0: no core
        engine::Color coreColor = engine::Color(1, 1, 0.9f);
        int puffs = 0;
        float puffRadius = 0.12f;
        engine::Color puffColor = engine::Color(0.75f, 0.7f, 0.62f, 0.8f);
        // Streaks and puffs spread over the ground (x-z) instead of every way.
        bool flat = false;
        float life = 0.18f;
    };
    Look look;
    // Spent bursts, hidden, waiting to be shown again.
    std::shared_ptr<SpareObjects> spares;

    // Hides it with the spares as soon as its pieces are built (now, or
    // when it wakes at the end of the build it was made in), unshown.
    void keep_as_spare();
    // Starts its life again where it stands now (a burst on screen taken
    // for a new blow when every one of its kind is in use).
    void restart();

    void awake() override;
    void on_enable() override;
    void update() override;

    // 0 at the start of its life, 1 at its end.
    float progress() const;

  private:
    struct Piece {
        engine::Ref<engine::Renderer> renderer;
        engine::Vec3 direction{};
        float spread = 1;
    };
    void shape(float t);
    void retire();
    // Directions and spreads of the pieces, from the burst's frame and place.
    void scatter();

    std::vector<Piece> streaks_;
    std::vector<Piece> puffs_;
    engine::Ref<engine::Renderer> core_;
    float age_ = 0;
    std::uint64_t born_frame_ = 0;
    bool spent_ = false;
    bool built_ = false;
    bool spare_when_built_ = false;
    // Shown again: scattered at its first step, once it stands where it was
    // shown.
    bool rescatter_ = false;
};

}  // namespace kravok
