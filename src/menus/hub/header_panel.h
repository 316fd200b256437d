#pragma once
// header_panel: the bar over the selection screens, with settings, share
// and rate. Settings opened here cover the fighter display of the
// selection screen; its back button restores it, and the main menu's
// advertisement panel when the main panel is underneath.

#include <string>

#include "platform/core/component.h"

namespace kravok {

class header_panel : public engine::Component {
  public:
    engine::Ref<engine::GameObject> setting_menu_panel;
    engine::Ref<engine::GameObject> main_menu_panel;
    engine::Ref<engine::GameObject> adv_panel;
    engine::Ref<engine::GameObject> Weapon_Selection;
    engine::Ref<engine::GameObject> ads_obj;
    // The run's "ads ignore the country" switch (the boot's
    // preloadingscene::ignore_country, set by the scene); unset counts as off.
    const bool* ignore_country = nullptr;

    static void register_messages(engine::MessageTable& t);

    void start() override;

    void setting_btn_pressed();
    void back_of_settings_pressed();
    void share_simple();
    void rate_us_btn_pressed();
    void show_ad_with_date_checker(const std::string& ad_is = {});
};

}  // namespace kravok
