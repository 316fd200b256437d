#include "ads/reward_video_interface.h"

#include "ads/advertisements.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {
namespace {

// The in-level screen's operation that pays the level's coins again.
constexpr const char* kDoubleCoins = "reward_video_add_coins";
constexpr const char* kInLevelScreenTag = "Ingamegui";

}  // namespace

// A phone hides the button while no video is ready; this build's test
// network behaves like a phone's, so the desktop does the same rather
// than offer a button that does nothing.
void reward_video_interface::show_when_a_video_is_ready() {
    game_object().set_active(Advertisements::Instance(world()).IsRewardVideoAvailable());
}

void reward_video_interface::double_coins_pressed() {
    if (is_double_coins) game_object().set_active(false);
    engine::Ref<reward_video_interface> self(this);
    Advertisements::Instance(world()).ShowRewardedVideo(
        [self](bool completed, const std::string& advertiser) {
            if (reward_video_interface* button = self.get())
                button->CompleteMethod(completed, advertiser);
        });
}

void reward_video_interface::CompleteMethod(bool completed, const std::string& /*advertiser*/) {
    if (!completed) return;
    if (is_double_coins) {
        if (engine::GameObject* screen = world().find_with_tag(kInLevelScreenTag)) {
            screen->send_message(kDoubleCoins, {}, engine::Receiver::Required);
        }
        game_object().set_active(false);
        return;
    }
    if (!is_any_panel_to_enable) return;
    if (engine::GameObject* panel = panel_to_enable_for_reward.get()) panel->set_active(true);
    const int amount = random_coins_or_not
                           ? world().random().range(random_range_start, random_range_end)
                           : how_much_coins_to_give;
    if (engine::Text* label = coins_text.get()) label->set_text(std::to_string(amount));
    auto& prefs = engine::PreferencesStore::of(world());
    prefs.set_int(pref::total_coins, prefs.get_int(pref::total_coins) + amount);
}

void reward_video_interface::panel_close_button() {
    game_object().set_active(false);
    if (engine::GameObject* panel = panel_to_enable_for_reward.get()) panel->set_active(false);
}

}  // namespace kravok
