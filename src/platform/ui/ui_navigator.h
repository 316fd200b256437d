#pragma once
// UiNavigator: keyboard and game-pad control of the buttons on a canvas
// (see navigation.h for the keys). Put it on the canvas object.
//
// The buttons it steers among are those a pointer could press right now:
// active, interactable, and the topmost thing under their centre, so a
// popup or a loading screen over a panel takes the focus with it. The
// focus shows as a frame around the button once a navigation key is used
// and hides again when a pointer goes down. While the immediate-mode GUI
// has buttons of its own on screen (a store drawn over the menu), the keys
// are its and the navigator stands aside.
//
// NavigationRole on a button's object marks the button to focus first on a
// screen, or the button the back key presses (when several can be reached,
// the one drawn last).

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math/color.h"
#include "platform/ui/navigation.h"

namespace engine {

class Button;

class NavigationRole : public Component {
  public:
    enum class Role { First, Back };
    Role role = Role::First;
};

class UiNavigator : public Component {
  public:
    Color focus_color = Color::hex(0xffd84a);
    float focus_thickness = 4;  // pixels
    float focus_margin = 5;     // pixels around the button

    // The focused button, when the focus shows.
    Button* focused() const;
    bool focus_visible() const { return visible_; }
    // Moves the focus to `button` and shows it.
    void focus(Button* button);

    void update() override;
    void on_gui() override;

  private:
    struct Candidate {
        Button* button;
        Rect screen;
    };
    std::vector<Candidate> reachable() const;
    int first_of(const std::vector<Candidate>& list) const;
    void press_back(const std::vector<Candidate>& list);

    NavigationReader reader_;
    Ref<Button> focused_;
    bool visible_ = false;
};

}  // namespace engine
