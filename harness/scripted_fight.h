#pragma once
// A fight on the shipped scenes that keeps going: nobody can die, extra
// enemies of every shipped kind stand around the fighter, and the fighter
// is played through the keyboard the game reads.

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace harness {

void make_invulnerable(engine::GameObject* unit);

// `count` invulnerable enemies of the three shipped kinds on both sides of
// the fighter, across the stage's depth, all in the camera's view.
void add_enemies(engine::World& world, int count);

// The fighter through the keyboard, one call a frame: a punch every 9
// frames, and every 90 frames a push of `push_frames` towards the nearest
// enemy, so he faces it (and, pushed long enough, reaches it).
class FightDriver {
  public:
    FightDriver(engine::World& world, int push_frames);
    void drive();

  private:
    engine::World& world_;
    engine::Ref<engine::GameObject> player_;
    int push_frames_;
    engine::Key held_ = engine::Key::Unknown;
    int frame_ = 0;
};

}  // namespace harness
