#pragma once
// A path of positions for the walk-in, on the object tagged "entry_pos".

#include <vector>

#include "platform/core/engine.h"

namespace kravok {

class class_of_trans : public engine::Component {
  public:
    std::vector<engine::Vec3> trasn;
};

}  // namespace kravok
