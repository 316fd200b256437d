#pragma once
// GameManager1: publishes the music and sound switches as static flags for
// the sound banks (play_fx stays silent on its gated sounds while
// isSoundMute is set). The flags are read from the store when a
// GameManager1 is created, and only then; the menu and level scenes each
// carry one.

#include "platform/core/component.h"

namespace kravok {

class GameManager1 : public engine::Component {
  public:
    static inline bool isMusicMute = false;
    static inline bool isSoundMute = false;

    void awake() override;
};

}  // namespace kravok
