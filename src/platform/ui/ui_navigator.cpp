/*
 * Moves a focus among the buttons below this component by key commands, and clicks them. Each
 * update reads the command, lets a pointer press or immediate-mode buttons hide the focus, and
 * only then, if there is a command, gathers the reachable buttons. Back is handled first, then
 * showing a focus, then submit, then a move. Between frames only the focused button, its
 * visibility and the reader's state are kept, and on_gui draws the frame from the first two.
 */
#include "platform/ui/ui_navigator.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

// The smallest upright box around the corners, whichever way the element is turned or mirrored.
// Under no canvas the corners are all zero and the box is empty.
Rect screen_rect(const RectTransform& rt) {
    const auto corners = rt.screen_corners();
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::from_min_max(lo, hi);
}

// The button a press at the object would reach: its own, or its nearest
// parent's (a press on a button's icon is a press on the button).
Button* button_above(GameObject* o) {
    for (; o; o = o->parent_object()) {
        // A disabled button is passed over in favour of one higher up, but a button that is merely
        // not interactable still ends the search.
        if (Button* b = o->get_component<Button>(); b && b->is_active_and_enabled()) return b;
    }
    return nullptr;
}

bool has_role(const Button& b, NavigationRole::Role role) {
    for (NavigationRole* r : b.game_object().get_components<NavigationRole>())
        if (r->role == role) return true;
    return false;
}

}  // namespace

// The button is remembered while the focus is hidden, so the next key can show it in the same
// place.
Button* UiNavigator::focused() const {
    return visible_ ? focused_.get() : nullptr;
}

void UiNavigator::focus(Button* button) {
    focused_ = button;
    visible_ = button != nullptr;
}

std::vector<UiNavigator::Candidate> UiNavigator::reachable() const {
    std::vector<Candidate> out;
    UiSystem* ui = UiSystem::of(world());
    if (!ui) return out;
    for (Button* b : get_components_in_children<Button>()) {
        if (!b->interactable || !b->is_active_and_enabled()) continue;
        RectTransform* rt = b->get_component<RectTransform>();
        if (!rt) continue;
        const Rect r = screen_rect(*rt);
        if (r.width <= 0 || r.height <= 0) continue;
        // The topmost graphic at the centre must lead back to this same button. One covered there
        // by a popup is left out, and so is one with nothing to hit at that point.
        if (button_above(ui->raycast(world(), r.center())) != b) continue;
        out.push_back({b, r});
    }
    return out;
}

// The caller must pass a list that is not empty, since update() uses the result as an index
// straight away.
int UiNavigator::first_of(const std::vector<Candidate>& list) const {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (has_role(*list[i].button, NavigationRole::Role::First)) return static_cast<int>(i);
    std::vector<Rect> rects;
    for (const Candidate& c : list) rects.push_back(c.screen);
    return first_in_reading_order(rects);
}

void UiNavigator::press_back(const std::vector<Candidate>& list) {
    // Children come after their parents: the last one found is drawn on top.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (has_role(*it->button, NavigationRole::Role::Back)) {
            it->button->click();
            return;
        }
    }
}

void UiNavigator::update() {
    const Input* input = world().service<Input>();
    if (!input) return;
    // Read before the returns below, so the reader sees the input also in frames whose command is
    // then dropped.
    const NavigationCommand command = reader_.read(*input, world().time().unscaled_time());
    if (input->primary_pressed()) visible_ = false;
    if (Gui* gui = Gui::of(world()); gui && gui->buttons_drawn_last_frame() > 0) {
        visible_ = false;
        return;
    }
    if (!command.any()) return;

    const std::vector<Candidate> list = reachable();
    // Back needs no visible focus, and with no reachable back button it does nothing.
    if (command.back) {
        press_back(list);
        return;
    }
    if (list.empty()) {
        visible_ = false;
        return;
    }
    auto current = std::find_if(list.begin(), list.end(),
                                [&](const Candidate& c) { return c.button == focused_.get(); });
    // The first key only shows where the focus is; the panel under a focus
    // that went away (a popup closed) gets its own first button.
    if (!visible_ || current == list.end()) {
        focus(list[static_cast<std::size_t>(first_of(list))].button);
        return;
    }
    if (command.submit) {
        // The click may close or change the panel, so the list gathered above is not used after
        // it.
        current->button->click();
        return;
    }
    std::vector<Rect> rects;
    for (const Candidate& c : list) rects.push_back(c.screen);
    const int next = nearest_in_direction(rects, static_cast<int>(current - list.begin()),
                                          command.dx, command.dy);
    // A negative index leaves the focus where it is.
    if (next >= 0) focus(list[static_cast<std::size_t>(next)].button);
}

void UiNavigator::on_gui() {
    Button* b = focused();
    if (!b || !b->is_active_and_enabled()) return;
    Gui* gui = Gui::of(world());
    RectTransform* rt = b->get_component<RectTransform>();
    if (!gui || !rt) return;
    Rect r = screen_rect(*rt);
    // With a margin of 5, a 100 by 40 button gets a 110 by 50 frame.
    r = {r.x - focus_margin, r.y - focus_margin, r.width + 2 * focus_margin,
         r.height + 2 * focus_margin};
    gui->frame(r, focus_color, focus_thickness);
}

}  // namespace engine
