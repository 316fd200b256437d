#pragma once
// Marks where a fighter may be spawned in a scene. Nothing reads it yet; it
// does nothing by itself.

#include "platform/core/engine.h"

namespace kravok {

class PlayerSpawnPoint : public engine::Component {
  public:
    engine::Template PlayerPrefab;
};

}  // namespace kravok
