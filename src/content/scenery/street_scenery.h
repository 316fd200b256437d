#pragma once
// The "street" scenery theme (see scenery_themes.h).

#include "content/scenery/scenery_themes.h"

namespace content {

extern const SceneryTheme kStreetTheme;

}  // namespace content
