#pragma once
// preloadingscene: the component of the boot scene (build index 0). It
// decides between release and testing behaviour, records the player's ad
// consent, starts the ad facade, writes the first-run defaults and loads
// "main_menu" in the background. The main menu comes in only when the
// loading panel's fake progress calls now_start().
//
// The boot scene provides: `loading_panel` (inactive, with fake_loading
// pointing back here), `dialog` (the consent question, its buttons calling
// yes_consent) and `date_checker` (an object with read_date).

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"

namespace kravok {

class preloadingscene : public engine::Component {
  public:
    // First-run "yes_no_rate_us": 1 when set, else -1.
    bool can_show_direct_rate_us = false;
    // Ads and the release gate ignore the stored country. Set at start from
    // can_ignour_country and kept for the run.
    static bool ignore_country;
    // True in development builds, false in release builds.
    bool can_ignour_country = false;
    // Development builds only: first-run coins 20 instead of 999999.
    bool doNotIncreaseCoins = false;
    // Development builds only: leave the release-date checker alone.
    bool doNotAlterDateChecker = false;
    engine::Ref<engine::GameObject> loading_panel;
    engine::Ref<engine::GameObject> dialog;
    std::shared_ptr<engine::AsyncLoad> asyncOperation;
    engine::Ref<engine::GameObject> date_checker;
    int default_coins = 10;

    static void register_messages(engine::MessageTable& t);

    // Release or testing behaviour, from the platform's build flag.
    void awake() override;
    // Consent, facade, defaults, the background load of "main_menu".
    void start() override;

    void MakeTestingModeEnable();
    // Records the answer through the facade, hides the dialog, goes on.
    void yes_consent(bool temp);
    void consent_taken();
    // Shows the loading panel.
    void start_loading();
    void set_player_prefs();
    // Lets the held-back main menu in as soon as its load is complete.
    void now_start();

  private:
    bool release_requested_ = false;
};

}  // namespace kravok
