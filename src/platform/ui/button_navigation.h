#pragma once
// Buttons without a pointer: a ButtonNavigator on a panel lets the keyboard
// and the game pad use the panel's buttons.
//
//   - arrows, the d-pad or the left stick move a visible focus ring to the
//     nearest button in that direction; Return or pad A presses it;
//   - Escape, pad B or pad Start press its `cancel` button (without one,
//     they are free for the shortcuts);
//   - `shortcuts` press their button from a key or pad button of their own.
//
// Only one panel listens at a time (and none while the immediate-mode GUI
// draws buttons, see gui.h): of the navigators that are shown, the one shown last (a pause panel
// over the level's screen, a question over a result). A navigator does not act in the frame it is
// shown, so the press that opened a panel does not also press a button on it. A panel that must not
// take the arrows (the fight steers with them) sets move_focus off and keeps only its cancel button
// and shortcuts.
//
// The UI system drives the navigators once a frame, right after the
// pointers, so a key press runs a button's actions where a click would.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math/vec.h"
#include "platform/core/ref.h"
#include "platform/input/input.h"

namespace engine {

class Button;
class Image;
class World;

class ButtonNavigator : public Component {
  public:
    // How far the ring stands out around the focused button, in canvas
    // units: two buttons closer than twice this have touching rings.
    static constexpr float kRingMargin = 7;

    struct Shortcut {
        Key key = Key::Unknown;
        int pad_button = -1;  // -1: none
        Ref<Button> button;
    };

    // Arrows, d-pad and stick move the focus; Return and pad A press.
    bool move_focus = true;
    // Draw the ring round the focused button (not wanted round a button
    // that is the whole screen).
    bool draw_ring = true;
    // Focused when the panel is shown; else the first button under it.
    Ref<Button> first;
    Ref<Button> cancel;
    std::vector<Shortcut> shortcuts;
    // While set, the navigator keeps the keys of the panel but acts on
    // none: the panel is waiting for a key of its own (a control to bind).
    bool suspended = false;

    void on_enable() override;
    void on_disable() override;

    Button* focused() const { return focused_.get(); }
    // Keeps a focus that can still be pressed, else takes `first`, else
    // the first focusable button.
    void ensure_focus();
    // Moves the focus (and its ring) to a button of the panel.
    void focus(Button* button);
    // The buttons a focus can go to: shown, interactable and not under a
    // panel of their own.
    std::vector<Button*> focusable() const;
    // The nearest focusable button from the focused one in `direction`
    // (screen pixels, y down), or nullptr; picked as the immediate-mode
    // GUI picks (nearest_in_direction, navigation.h).
    Button* neighbour(Vec2 direction) const;

    // Which navigator was shown last (larger is later).
    std::uint64_t shown_order() const { return shown_order_; }
    std::uint64_t shown_in_frame() const { return shown_in_frame_; }
    void show_ring(bool shown);

  private:
    void collect(GameObject& o, std::vector<Button*>& out) const;
    Image& ring();

    Ref<Button> focused_;
    Ref<Image> ring_;
    // The button told it has the focus (lit up under the ring).
    Ref<Button> lit_;
    std::uint64_t shown_order_ = 0;
    std::uint64_t shown_in_frame_ = 0;
};

// What the UI system keeps between frames for the navigators.
struct NavigationState {
    std::uint64_t next_order = 1;
    Vec2 last_stick;  // the stick counts once each time it is pushed over
};

// One frame of navigation: the top navigator reads this frame's input.
void navigate_buttons(World& world, NavigationState& state);

// Stamps a navigator being shown, so the last shown listens.
std::uint64_t next_navigator_order(World& world);

}  // namespace engine
