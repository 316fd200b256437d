#pragma once
// Animator: runs an animator controller on the object it sits on (a unit's
// model) and the bones under it.
//
//   auto& animator = model.add_component<engine::Animator>();
//   animator.set_controller(engine::controller_asset(world, "anim/fighter.controller.json"));
//   animator.set_trigger("Punch1");           // logic sets parameters by name
//   animator.is_in_state("gp");               // the current state's name test
//
// Each frame the animation service advances it on scaled time: transitions
// whose conditions hold are taken first (a trigger is consumed by the
// transition that uses it), then the state's clip plays on; a transition
// with an exit time runs at the exact moment the clip reaches that time,
// however long the frame, and the rest of the frame plays in the next
// state. Clip events call the named operation on every component of this
// object (see message.h): each fires once per pass through its time, and
// not at all when the state is left before it. State behaviours hear of
// every state entered and left.
//
// A trigger is an order to the state playing when it is set: a transition
// out of that state uses it up; it is dropped at the end of a step in which
// that state cannot use it (no transition out of it waits for it); and
// whatever is still pending is dropped when the state is left. A unit told
// "Idle" every frame while it stands idle thus never acts on that order
// later, when a hit has sent it elsewhere. A trigger some transition of the
// state waits for (its other conditions or its exit time not met yet) stays
// set meanwhile.
//
// Unknown parameter names and wrong kinds are logged once per name and
// otherwise ignored, so a content slip never stops the game.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_service.h"
#include "platform/anim/controller.h"
#include "platform/anim/playhead.h"
#include "platform/anim/pose.h"

namespace engine {

class Animator : public AnimationPlayer {
  public:
    // At most this many transitions in one advance, so states that hand
    // over to each other at once cannot spin.
    static constexpr int kMaxTransitionsPerStep = 8;

    // Playback speed of the whole machine (>= 0).
    float speed = 1;

    // ---- the controller ----
    // Starts its default state at once and shows that state's first pose.
    void set_controller(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Binds the clips' tracks to the objects under this one again (after
    // the model's tree changed).
    void rebind();

    // ---- parameters ----
    bool has_parameter(std::string_view name) const;
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    void set_bool(std::string_view name, bool value);
    void set_float(std::string_view name, float value);
    void set_integer(std::string_view name, int value);
    // A trigger reads as true while it waits to be consumed.
    bool get_bool(std::string_view name) const;
    float get_float(std::string_view name) const;
    int get_integer(std::string_view name) const;

    // ---- states (one layer: layer 0) ----
    // "" without a controller.
    const std::string& current_state_name() const;
    bool is_in_state(std::string_view name, int layer = 0) const;
    // Passes of the current state played so far (1 = its clip once).
    float normalized_time() const;
    // The clip time of the current state, in seconds.
    float state_time() const { return playhead_.time; }
    // Blending from the previous pose.
    bool in_transition() const { return blend_ > 0 && blend_elapsed_ < blend_; }
    // Jumps to a state at once, or blends into it over `blend` seconds.
    // Unknown names are logged and ignored.
    void play(std::string_view state, float normalized_time = 0);
    void cross_fade(std::string_view state, float blend, float normalized_time = 0);

    void advance(float delta) override;
    void awake() override;
    void on_enable() override { AnimationPlayer::on_enable(); }

  private:
    const AnimatorState* state() const;
    float state_length(const AnimatorState& s) const;
    float state_rate(const AnimatorState& s) const;
    bool conditions_hold(const AnimatorTransition& t) const;
    const AnimatorTransition* ready_transition() const;
    const AnimatorTransition* next_exit_crossing(const AnimatorState& s, float progress,
                                                 float* at) const;
    bool take(const AnimatorTransition& t);
    bool enter(int target, float blend, float offset);
    bool fire(const ClipEvent& event, std::uint64_t generation);
    void drop_triggers();
    void drop_unusable_triggers();
    void compute_pose();
    void show_pose();
    enum class Access { Set, Read };
    int parameter(std::string_view name, ParameterType wanted, Access access) const;
    void warn_once(const std::string& key, const std::string& text) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int current_ = -1;
    Playhead playhead_;
    float played_ = 0;  // clip seconds played in the current state
    float blend_ = 0;
    float blend_elapsed_ = 0;
    std::uint64_t generation_ = 0;
    bool awake_ = false;
    PoseBinding pose_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
