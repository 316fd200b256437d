#pragma once
// The coins the player has saved, on the Text of its object: it follows the
// stored balance, so a purchase made over the fight (the level's store) or
// coins paid while the label is up show in the same frame.

#include "platform/core/engine.h"

namespace kravok {

class SavedCoinsLabel : public engine::Component {
  public:
    void on_enable() override { refresh(); }
    void update() override { refresh(); }

  private:
    void refresh();
    // -1 until the first figure is shown.
    int shown_ = -1;
};

}  // namespace kravok
