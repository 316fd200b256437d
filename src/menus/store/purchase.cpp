/*
 * Writes the bought values and the new balance in one transaction and returns its result; the
 * balance goes last, so it wins should `bought` also hold the coins key.
 */
#include "menus/store/purchase.h"

#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

bool store_purchase(engine::PreferencesStore& prefs, int new_balance,
                    const std::vector<BoughtValue>& bought) {
    return prefs.transaction([&] {
        for (const BoughtValue& b : bought) prefs.set_int(b.key, b.value);
        prefs.set_int(pref::total_coins, new_balance);
    });
}

}  // namespace kravok
