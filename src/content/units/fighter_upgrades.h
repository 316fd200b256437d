#pragma once
// The upgrades a player bought reach the fight: when a fighter template is
// built (at the start of a level), its numbers are scaled by the levels
// stored for that fighter ("weapon_n_power", "_speed", "_health",
// "_clipsize") by what assets/shop.json says a level does:
//   power    every attack's damage;
//   speed    walking, depth and air speeds;
//   health   hit points;
//   clipsize throws added to each thrown weapon picked up.
// A level at or below the row's first level changes nothing.

#include "content/tuning/fighter_tuning.h"
#include "content/tuning/shop_tuning.h"

namespace engine {
class PreferencesStore;
}

namespace content {

struct UpgradeLevels {
    int power = 0;
    int speed = 0;
    int health = 0;
    int clipsize = 0;
};

// The stored levels of fighter `fighter_number` (0 for a key not stored).
UpgradeLevels stored_upgrade_levels(const engine::PreferencesStore& prefs, int fighter_number);

// `base` with `levels` applied by the rows of `shop`.
FighterTuning with_upgrades(const FighterTuning& base, const ShopTuning& shop,
                            const UpgradeLevels& levels);

}  // namespace content
