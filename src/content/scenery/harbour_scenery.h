#pragma once
// The "harbour" scenery theme (see scenery_themes.h).

#include "content/scenery/scenery_themes.h"

namespace content {

extern const SceneryTheme kHarbourTheme;

}  // namespace content
