#include "ads/read_date.h"

#include <ctime>
#include <tuple>

#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "platform/services/platform_services.h"
#include "progress/preference_keys.h"

namespace kravok {
namespace {

engine::UtcDate today(const engine::World& world) {
    if (auto* phone = world.service<engine::PlatformServices>()) return phone->utc_today();
    // A world without the phone's services (a bare test) still has a clock.
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace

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
    const engine::UtcDate now = today(world());
    date = now.day;
    month = now.month;
    year = now.year;
    // On the release day itself the app counts as released.
    if (std::tie(year, month, date) >= std::tie(expected_year, expected_month, expected_date)) {
        dev_release = true;
        prefs.set_int(pref::dev_rel, 1);
    } else {
        dev_release = false;
    }
}

}  // namespace kravok
