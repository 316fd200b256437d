#pragma once
// The aircraft of an air strike. Made over the fighter, it lines up 50
// units behind and calls in on the radio ("play_request_air_support" to
// the object tagged "interactive_sound"), sets off 1.5 s later at 120
// units a second to a point 150 units ahead, and as it starts sends
// "die_with_air_strike" to every enemy of the fight, one every 0.1 s. It is
// gone 8 s after it was made. Without a fighter it only waits out its 8 s.

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace kravok {

class air_strike_movement : public engine::Component {
  public:
    static constexpr float kStartBehind = 50;
    static constexpr float kEndAhead = 150;
    static constexpr float kSpeed = 120;
    static constexpr float kTakeOffDelay = 1.5f;
    static constexpr float kLifetime = 8;
    static constexpr float kBetweenStrikes = 0.1f;

    // Who the strike is for: every live object with this tag.
    std::string target_tag = "Enemy";
    engine::Ref<engine::GameObject> player_trans;
    engine::Vec3 start_pos;
    engine::Vec3 final_pos;
    bool can_move = false;
    bool call_destruction = false;

    static void register_messages(engine::MessageTable& t);

    void awake() override;
    void update() override;
    void make_runable();

  private:
    engine::Sequence strike(std::vector<engine::Ref<engine::GameObject>> targets);
};

}  // namespace kravok
