#pragma once
// timer_counter: the house interstitial's countdown — a ring that empties
// and a number from 5 down to 0 over `total_time` real seconds (the game
// may be paused behind the ad), after which it hides itself and so uncovers
// the close button under it. It counts from the start again each time it
// opens.

#include "platform/core/engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kravok {

class timer_counter : public engine::Component {
  public:
    float total_time = 5;  // seconds left
    float end_time = 0;    // real time at which the countdown ends
    float max_time = 0;    // the countdown's length
    engine::Ref<engine::Image> filling_image;
    engine::Ref<engine::Text> counter_text;

    void on_enable() override;
    void update() override;
    void on_disable() override { total_time = max_time; }
    void on_destroy() override { total_time = max_time; }
};

}  // namespace kravok
