#pragma once
// Keeps the first object that carries it for the whole run (across scene
// loads) and removes every later copy, so a scene that is loaded again does
// not bring a second one (music that must not restart, say).

#include "platform/core/engine.h"

namespace kravok {

class infinite_object : public engine::Component {
  public:
    // The run's first such object exists.
    static bool objCreated;

    void awake() override;
};

}  // namespace kravok
