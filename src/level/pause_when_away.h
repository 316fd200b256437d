#pragma once
// PauseWhenAway, beside IngameGui on the level's screen object: when the
// player turns away from a fight (the window loses focus or is minimised,
// the pad in use is pulled out; see engine::Input::interrupted) it opens
// the pause panel with time frozen, so nothing happens to the fighter
// meanwhile. Unlike the pause button it clicks no sound and asks for no
// banner or interstitial: the player did not ask for a pause, and nothing
// is shown or taken that they did not ask for. RESUME carries on as ever.
//
// Only a running fight pauses: not behind the start panel or the walk-in's
// skip, in help, in an open pause or after the end.

#include "platform/core/engine.h"

namespace kravok {

class IngameGui;

class PauseWhenAway : public engine::Component {
  public:
    engine::Ref<IngameGui> gui;

    void update() override;
};

}  // namespace kravok
