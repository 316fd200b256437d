#pragma once
// controls_capture: the options screen waiting for the key or pad button
// to bind to an action. begin() asks for one; from the next frame the
// first bindable key (or pad button) pressed is bound, and stored at once
// (an action that had it takes the one given up). Escape or the pad's Back
// gives up, as does waiting longer than kPatienceSeconds (of real time:
// the fight is frozen behind the screen). While it waits, the screen's
// keys (`keys`) are held, so the press goes to the binding and nowhere else.

#include <string>

#include "combat/input/control_bindings.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class ButtonNavigator;
}

namespace kravok {

class controls_capture : public engine::Component {
  public:
    static constexpr double kPatienceSeconds = 6;
    engine::Ref<engine::ButtonNavigator> keys;

    // `pad`: a pad button, else a key. A fixed key is not asked for.
    void begin(ControlAction action, bool pad);
    void cancel();
    bool waiting() const { return waiting_; }
    bool waiting_for(ControlAction action, bool pad) const {
        return waiting_ && action_ == action && pad_ == pad;
    }
    // What the screen tells the player: how to change a row, or what it
    // waits for now.
    std::string hint() const;

    void update() override;
    void on_disable() override { cancel(); }

  private:
    void bind(const engine::Input& in);

    bool waiting_ = false;
    ControlAction action_ = ControlAction::Punch;
    bool pad_ = false;
    std::uint64_t began_in_frame_ = 0;
    double began_at_ = 0;
};

// Every action back on its default key and pad button, stored at once.
void reset_controls(engine::World& world);

}  // namespace kravok
