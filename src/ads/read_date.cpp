#include "ads/read_date.h"

#include "platform/core/shared_state.h"

#include <ctime>
#include <tuple>

#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "platform/services/platform_services.h"
#include "progress/preference_keys.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(read_date::dev_release) read_date::dev_release;
static const engine::SharedStateReset read_date_shared_state([] {
    read_date::dev_release = false;
});

engine::UtcDate release_gate_today(const engine::World& world) {
    if (auto* phone = world.service<engine::PlatformServices>()) return phone->utc_today();
    // A world without the phone's services (a bare test) still has a clock.
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

bool on_or_after_release(const engine::UtcDate& today, int year, int month, int day) {
    return std::tie(today.year, today.month, today.day) >= std::tie(year, month, day);
}

void read_date::awake() {
    Check_For_Release();
}

void read_date::Check_For_Release() {
    auto& prefs = engine::PreferencesStore::of(world());
    if (!prefs.has_key(pref::dev_rel)) prefs.set_int(pref::dev_rel, 0);
    if (prefs.get_int(pref::dev_rel) == 1) {
        dev_release = true;
        return;
    }
    const engine::UtcDate now = release_gate_today(world());
    date = now.day;
    month = now.month;
    year = now.year;
    if (on_or_after_release(now, expected_year, expected_month, expected_date)) {
        dev_release = true;
        prefs.set_int(pref::dev_rel, 1);
    } else {
        dev_release = false;
    }
}

}  // namespace kravok
