/*
 * Computes an upgrade's bonus and words it for display.
 */
#include "menus/fighters/upgrade_effect.h"

#include <algorithm>
#include <cmath>

namespace kravok {

float UpgradeEffect::bonus(int level, int initial) const {
    // Level 3 from first level 1 at 0.1 gives 0.2; a level below the first gives 0.
    return per_level * static_cast<float>(std::max(0, level - initial));
}

std::string UpgradeEffect::text(int level, int initial) const {
    if (what.empty() || per_level == 0) return {};
    const float b = bonus(level, initial);
    const long shown = std::lround(percent ? b * 100.0f : b);
    return "+" + std::to_string(shown) + (percent ? " % " : " ") + what;
}

}  // namespace kravok
