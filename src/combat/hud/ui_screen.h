#pragma once
// One named screen of the screen switcher.

#include <string>

#include "platform/core/engine.h"

namespace kravok {

struct UI_Screen {
    std::string UI_Name;
    engine::Ref<engine::GameObject> UI_Gameobject;
};

}  // namespace kravok
