#pragma once
// The boot's first-run pass: each key gets its value only when absent, so a
// stored value (0 coins, say) is never replaced.

namespace engine {
class PreferencesStore;
}

namespace kravok {

struct FirstRunValues {
    int default_coins = 10;
    bool can_show_direct_rate_us = false;
};

// Writes the absent keys, in the boot's order. Returns how many it wrote.
int write_first_run_defaults(engine::PreferencesStore& prefs, const FirstRunValues& values);

}  // namespace kravok
