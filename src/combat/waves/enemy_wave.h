#pragma once
// One wave of enemies placed in the scene beforehand, with the area it is
// fought in. An enemy leaves the list when it dies (or is removed).

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/colliders.h"

namespace kravok {

struct EnemyWave {
    std::string WaveName = "Wave";
    // Shown while the wave is current; once it is cleared it becomes the
    // trigger that starts the next wave.
    engine::Ref<engine::BoxCollider> AreaCollider;
    std::vector<engine::Ref<engine::GameObject>> EnemyList;

    bool waveComplete() const { return EnemyList.empty(); }
    void RemoveEnemyFromWave(engine::GameObject* g);
};

}  // namespace kravok
