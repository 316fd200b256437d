#include "menus/store/purchase.h"

#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

bool store_purchase(engine::PreferencesStore& prefs, int new_balance,
                    const std::vector<BoughtValue>& bought) {
    bool saved = true;
    // The item first: a stop in between leaves the player the item rather
    // than the coins gone for nothing.
    for (const BoughtValue& b : bought) saved = prefs.set_int(b.key, b.value) && saved;
    saved = prefs.set_int(pref::total_coins, new_balance) && saved;
    return saved;
}

}  // namespace kravok
