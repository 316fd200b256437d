#pragma once
// Turns its object about one of its own axes every frame: about "y" by
// `speed` degrees a frame (so faster at higher frame rates, as designed),
// about "x" or "z" by `speed` degrees a second, "-x" or "-z" the other way.
// Any other axis is reported every frame.

#include <string>

#include "platform/core/engine.h"

namespace kravok {

class rotate : public engine::Component {
  public:
    std::string rotate_along = "y";
    float speed = 10;

    void update() override;
};

}  // namespace kravok
