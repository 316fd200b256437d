#pragma once
// What one upgrade level does in a fight, as a row shows it beside its bar:
// "+10 % damage", "+2 knives". Levels count from the row's first level, at
// which a fighter fights with its own numbers.

#include <string>

namespace kravok {

struct UpgradeEffect {
    // Added per level above the first: a fraction (0.1 = 10 %) when
    // `percent`, else a count.
    float per_level = 0;
    bool percent = true;
    // What grows: "damage", "walk speed", "hit points", "knives".
    std::string what;

    // The bonus at `level` for a row whose first level is `initial`.
    float bonus(int level, int initial) const;
    // The bonus as the row shows it; empty without an effect.
    std::string text(int level, int initial) const;
};

}  // namespace kravok
