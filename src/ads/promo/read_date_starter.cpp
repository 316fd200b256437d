/*
 * Opens a static release gate from the stored flag or, failing that, from the UTC date and the
 * player's country. Creation triggers the check, which shares its date helpers and the "dev_rel"
 * preference with read_date but sets a gate of its own.
 */
#include "ads/promo/read_date_starter.h"

#include "platform/core/shared_state.h"

#include "ads/promo/get_data_from_server.h"
#include "ads/read_date.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(read_date_starter::dev_release) read_date_starter::dev_release;
static const engine::SharedStateReset read_date_starter_shared_state([] {
    read_date_starter::dev_release = false;
});

void read_date_starter::awake() {
    Check_For_Release();
}

void read_date_starter::Check_For_Release() {
    auto& prefs = engine::PreferencesStore::of(world());
    if (!prefs.has_key(pref::dev_rel)) prefs.set_int(pref::dev_rel, 0);
    // A stored 1 settles the matter: neither date nor country is looked at, and the date fields
    // keep their old values.
    if (prefs.get_int(pref::dev_rel) == 1) {
        dev_release = true;
        return;
    }
    const engine::UtcDate now = release_gate_today(world());
    date = now.day;
    month = now.month;
    year = now.year;
    if (!on_or_after_release(now, expected_year, expected_month, expected_date)) {
        dev_release = false;
        return;
    }
    const bool country_ignored = ignore_country && *ignore_country;
    // Returning here leaves both the gate and the stored 0 untouched, so a later check tests the
    // country again.
    if (prefs.get_string(pref::which_country) == Get_Data_From_Server::kFallbackCountry &&
        !country_ignored)
        return;
    dev_release = true;
    prefs.set_int(pref::dev_rel, 1);
}

}  // namespace kravok
