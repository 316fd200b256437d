#pragma once
// The "warehouse" scenery theme (see scenery_themes.h).

#include "content/scenery/scenery_themes.h"

namespace content {

extern const SceneryTheme kWarehouseTheme;

}  // namespace content
