#pragma once
// read_date_starter: the release-date gate once more, later in the run
// (the main menu), when the player's country is known. On or after the
// release date it opens its own gate and stores "dev_rel" = 1 (which
// read_date takes up at the next start), unless the player is in
// "Pakistan" and the boot does not ignore the country.

#include "platform/core/component.h"

namespace kravok {

class read_date_starter : public engine::Component {
  public:
    int date = 0;
    int month = 0;
    int year = 0;
    int expected_date = 28;
    int expected_month = 5;
    int expected_year = 2016;
    // The boot's switch that makes the gates ignore the country
    // (preloadingscene::ignore_country); unset counts as off.
    const bool* ignore_country = nullptr;

    // This class's own gate.
    static bool dev_release;

    void awake() override;
    void Check_For_Release();
};

}  // namespace kravok
