#pragma once
// reward_video_interface: a button that plays a rewarded video and pays
// when it was watched to the end — a fixed or random amount of coins shown
// on a reward panel, or (is_double_coins) the level's coins a second time
// through the in-level screen. A skipped or failed video pays nothing, and
// one video pays once.

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace kravok {

class reward_video_interface : public engine::Component {
  public:
    bool is_double_coins = false;
    bool is_any_panel_to_enable = false;
    bool random_coins_or_not = false;
    int how_much_coins_to_give = 10;
    int random_range_start = 0;  // a random amount r has start <= r < end
    int random_range_end = 10;
    engine::Ref<engine::GameObject> panel_to_enable_for_reward;
    engine::Ref<engine::Text> coins_text;

    // Shown only while a rewarded video is ready, checked each time the
    // button is shown.
    void start() override { show_when_a_video_is_ready(); }
    void on_enable() override { show_when_a_video_is_ready(); }

    void double_coins_pressed();
    void CompleteMethod(bool completed, const std::string& advertiser);
    void panel_close_button();

  private:
    void show_when_a_video_is_ready();
};

}  // namespace kravok
