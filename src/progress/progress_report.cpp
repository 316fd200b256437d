/*
 * Copies the coin balance into the run's report at the end of a frame, when it has changed.
 */
#include "progress/progress_report.h"

#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

void ProgressReport::end_frame(engine::World& world) {
    const auto* prefs = world.service<engine::PreferencesStore>();
    if (!prefs) return;
    int coins = prefs->get_int(pref::total_coins);
    // An empty optional equals no int, so even a first balance of 0 is reported.
    if (reported_ == coins) return;
    reported_ = coins;
    world.report().set("coins", coins);
}

}  // namespace kravok
