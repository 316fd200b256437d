#pragma once
// The animation step of every frame (World's frame order, step 6): each
// enabled animator and clip player advances by the frame's scaled time (or
// unscaled, when it asks), so a frozen game freezes its animations, and the
// animation events of the frame fire. Also holds the state behaviour types
// that controllers may name.
//
//   world.add_service<engine::AnimationService>();   // after physics
//   engine::AnimationService::of(world)->behaviours().add("StateMachineFunctions", ...);

#include <vector>

#include "platform/anim/state_behaviour.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/service.h"

namespace engine {

class World;

// What the service advances: the animator and the legacy clip player.
class AnimationPlayer : public Component {
  public:
    // Plays on real time while the game is frozen (UI animations).
    bool unscaled_time = false;

    // Moves the playhead by `delta` seconds, applies the pose and fires the
    // events passed. The service calls it; tests may too.
    virtual void advance(float delta) = 0;

    void on_enable() override;

  private:
    friend class AnimationService;
    bool listed_ = false;
};

class AnimationService : public Service {
  public:
    static AnimationService* of(World& world);

    void animate(World& world, float delta) override;

    StateBehaviourRegistry& behaviours() { return behaviours_; }
    const StateBehaviourRegistry& behaviours() const { return behaviours_; }

    // Players join when enabled; the service drops them once they are
    // disabled or destroyed.
    void add(AnimationPlayer& player);
    std::size_t player_count() const { return players_.size(); }

  private:
    std::vector<Ref<AnimationPlayer>> players_;
    StateBehaviourRegistry behaviours_;
};

}  // namespace engine
