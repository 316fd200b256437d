#pragma once
// A purchase writes the new coin balance and what was bought in one store
// transaction: both reach the file, or (after a crash or a kill in the
// middle) neither does.
//
//   store_purchase(prefs, coins - price, {{pref::medic_pack_count, packs + 3}});

#include <string>
#include <utility>
#include <vector>

namespace engine {
class PreferencesStore;
}

namespace kravok {

struct BoughtValue {
    std::string key;
    int value = 0;
};

// Returns whether the purchase is safely in the file (false for an
// in-memory store, or when the disk refused it: the values are then kept
// for the session, as every write is).
bool store_purchase(engine::PreferencesStore& prefs, int new_balance,
                    const std::vector<BoughtValue>& bought);

}  // namespace kravok
