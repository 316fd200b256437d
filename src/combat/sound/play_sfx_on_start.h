#pragma once
// Plays one named sound where (and under which) its object appears.

#include <string>

#include "platform/core/engine.h"

namespace kravok {

class PlaySFXOnStart : public engine::Component {
  public:
    std::string sfx;

    void start() override;
};

}  // namespace kravok
