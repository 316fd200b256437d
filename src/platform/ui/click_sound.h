#pragma once
// The sound of a button taking a press, one for both UIs: a retained
// Button's click and an immediate-mode Gui button's press each call play().
// The game says what is heard (its sound bank, under its sound switch);
// without a player, or without the service (a bare test world), buttons
// are silent.
//
//     world.service<engine::ClickSound>()->player = [&world] { ... };

#include <functional>

#include "platform/core/service.h"

namespace engine {

class World;

class ClickSound : public Service {
  public:
    std::function<void()> player;

    static void play(World& world);
};

}  // namespace engine
