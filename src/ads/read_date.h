#pragma once
// read_date: the release-date gate. Before the release date the game shows
// no ads or house ads; once the date has been reached, "dev_rel" = 1 keeps
// the gate open for good.
//
// It checks when created; the boot's testing mode moves the expected year
// back and checks again (see preloadingscene).

#include "platform/core/component.h"
#include "platform/services/platform_services.h"

namespace kravok {

// Today in UTC, from the phone's services (the system clock in a world
// without them).
engine::UtcDate release_gate_today(const engine::World& world);
// Whether `today` is on or after the release day (the day itself counts).
bool on_or_after_release(const engine::UtcDate& today, int year, int month, int day);

class read_date : public engine::Component {
  public:
    // Today in UTC, as last read.
    int date = 0;
    int month = 0;
    int year = 0;
    // The release date; set per build in the scene.
    int expected_date = 28;
    int expected_month = 5;
    int expected_year = 2016;

    // The app counts as released.
    static bool dev_release;

    void awake() override;
    void Check_For_Release();
};

}  // namespace kravok
