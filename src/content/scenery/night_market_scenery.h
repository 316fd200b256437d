#pragma once
// The "night_market" scenery theme (see scenery_themes.h).

#include "content/scenery/scenery_themes.h"

namespace content {

extern const SceneryTheme kNightMarketTheme;

}  // namespace content
