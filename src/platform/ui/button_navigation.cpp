/*
 * Once a frame, picks the one navigator that hears the keys and pad, and turns presses into focus
 * moves and button clicks. navigate_buttons takes the enabled navigator with the largest shown
 * order, repairs its focus, then tries a move, the confirm press, the cancel button and the
 * shortcuts in that order, with at most one click a frame. A move compares the screen bounds of
 * the focusable buttons. The order counter and the last stick position are kept between frames in
 * NavigationState, while focus, ring and lit button belong to each navigator.
 */
#include "platform/ui/button_navigation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/pad_buttons.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {

constexpr Color kRingColor = Color::hex(0xffe066);
// The stick counts as pushed past this far, and as let go below half of it.
constexpr float kStickPush = 0.6f;

// Upright bounds around the four corners, so a turned button is still compared as a plain
// rectangle. Without a RectTransform the result is a default Rect.
Rect rect_on_screen(const Button& button) {
    auto* rect = button.get_component<RectTransform>();
    if (!rect) return {};
    const auto corners = rect->screen_corners();
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::from_min_max(lo, hi);
}

int direction_sign(float v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Sums keys, d-pad and stick, so opposite presses cancel and agreeing ones can reach 2, which
// direction_sign later cuts to 1. It also stores the stick for the next call, so a second call in
// the same frame would lose the step.
Vec2 pressed_direction(const Input& in, NavigationState& state) {
    Vec2 d;
    if (in.key_down(Key::Up) || in.pad_button_down(pad::DpadUp)) d.y -= 1;
    if (in.key_down(Key::Down) || in.pad_button_down(pad::DpadDown)) d.y += 1;
    if (in.key_down(Key::Left) || in.pad_button_down(pad::DpadLeft)) d.x -= 1;
    if (in.key_down(Key::Right) || in.pad_button_down(pad::DpadRight)) d.x += 1;
    // The stick's up is positive; screen y runs down.
    const Vec2 stick{in.axis(kAxisHorizontal), -in.axis(kAxisVertical)};
    // A stick step needs at least 0.6 now and less than 0.3 at the previous call: going from 0.1
    // to 0.7 gives one step, and staying at 0.7 gives no more.
    auto pushed = [](float v, float before) {
        if (std::fabs(v) < kStickPush || std::fabs(before) >= kStickPush * 0.5f) return 0.0f;
        return v > 0 ? 1.0f : -1.0f;
    };
    d.x += pushed(stick.x, state.last_stick.x);
    d.y += pushed(stick.y, state.last_stick.y);
    state.last_stick = stick;
    return d;
}

}  // namespace

// The frame index used without a UI system can tie when two panels are shown in one frame;
// navigate_buttons then keeps the one it lists first.
std::uint64_t next_navigator_order(World& world) {
    if (UiSystem* ui = UiSystem::of(world)) return ui->navigation().next_order++;
    return world.time().frame_index();
}

namespace {
bool usable(const Button* b) {
    return b && b->is_active_and_enabled() && b->interactable;
}
}  // namespace

void ButtonNavigator::on_enable() {
    shown_order_ = next_navigator_order(world());
    shown_in_frame_ = world().time().frame_index();
    // Each showing starts at `first` (found once the panel's buttons are up).
    focused_.reset();
}

// `first` is not checked against focusable(), so it can take the focus even with move_focus off.
// With move_focus off and no usable `first`, the focus ends up null.
void ButtonNavigator::ensure_focus() {
    if (usable(focused_.get())) return;
    if (usable(first.get())) {
        focused_ = first;
        return;
    }
    auto buttons = focusable();
    focused_ = buttons.empty() ? nullptr : buttons.front();
}

void ButtonNavigator::on_disable() {
    show_ring(false);
}

// Walks depth first, parents before children, so the first button in the hierarchy is the fallback
// focus. An inactive object, or one with a navigator of its own, is skipped with everything below
// it; the starting object is exempt from the second test.
void ButtonNavigator::collect(GameObject& o, std::vector<Button*>& out) const {
    if (!o.active_in_hierarchy()) return;
    if (&o != &game_object() && o.get_component<ButtonNavigator>()) return;
    for (Button* b : o.get_components<Button>()) {
        if (b->is_active_and_enabled() && b->interactable) out.push_back(b);
    }
    for (Transform* child : o.transform().children()) collect(child->game_object(), out);
}

std::vector<Button*> ButtonNavigator::focusable() const {
    std::vector<Button*> out;
    if (move_focus) collect(game_object(), out);
    return out;
}

Button* ButtonNavigator::neighbour(Vec2 direction) const {
    Button* from = focused_.get();
    if (!from) return nullptr;
    const std::vector<Button*> buttons = focusable();
    std::vector<Rect> rects;
    int from_index = -1;
    // rects runs parallel to buttons, so the index found maps straight back. from_index stays -1
    // if the focused button is not in the list.
    for (Button* b : buttons) {
        if (b == from) from_index = static_cast<int>(rects.size());
        rects.push_back(rect_on_screen(*b));
    }
    const int next = nearest_in_direction(rects, from_index, direction_sign(direction.x),
                                          direction_sign(direction.y));
    return next < 0 ? nullptr : buttons[static_cast<std::size_t>(next)];
}

// Made at first need, and again if the reference comes back empty. It starts hidden, and show_ring
// turns it on once it sits on its button.
Image& ButtonNavigator::ring() {
    if (Image* r = ring_.get()) return *r;
    GameObject& o = world().create_object("focus ring", &transform());
    auto& rect = o.add_component<RectTransform>();
    rect.stretch(-kRingMargin);
    auto& image = o.add_component<Image>();
    image.picture = make_rounded_panel(128, 64, 18, Color::clear(), Color::white(), 5);
    image.color = kRingColor;
    // The ring lies over the button and would otherwise catch the pointers meant for it.
    image.raycast_target = false;
    ring_ = &image;
    o.set_active(false);
    return image;
}

void ButtonNavigator::focus(Button* button) {
    focused_ = button;
    show_ring(true);
}

void ButtonNavigator::show_ring(bool shown) {
    Button* target = focused_.get();
    // A button that is the whole screen has neither the ring nor the light.
    const bool ringed =
        shown && target && target->is_active_and_enabled() && move_focus && draw_ring;
    Button* lit = ringed ? target : nullptr;
    // Buttons are told only when the lit one changes, so calling this every frame is cheap; the
    // old one goes dark before the new one lights up.
    if (lit_.get() != lit) {
        if (Button* before = lit_.get()) before->set_focused(false);
        if (lit) lit->set_focused(true);
        lit_ = lit;
    }
    if (!ringed) {
        // Reads ring_ and not ring(), so hiding never creates a ring.
        if (Image* r = ring_.get()) r->game_object().set_active(false);
        return;
    }
    Image& r = ring();
    Transform& t = r.transform();
    if (t.parent() != &target->transform()) {
        t.set_parent(&target->transform(), false);
        if (auto* rect = r.get_component<RectTransform>()) rect->stretch(-kRingMargin);
    }
    t.set_as_last_sibling();  // over the button's caption
    r.game_object().set_active(true);
}

void navigate_buttons(World& world, NavigationState& state) {
    const Input* in = world.service<Input>();
    ButtonNavigator* top = nullptr;
    const auto navigators = world.components_of<ButtonNavigator>();
    for (ButtonNavigator* n : navigators) {
        if (!n->is_active_and_enabled()) continue;
        if (!top || n->shown_order() > top->shown_order()) top = n;
    }
    // A screen the immediate-mode GUI draws over everything (a store) has
    // the keys while it shows buttons.
    const Gui* gui = world.service<Gui>();
    if (gui && gui->buttons_drawn_last_frame() > 0) top = nullptr;
    // Runs before the early return below, so old rings go out even when no navigator may listen.
    for (ButtonNavigator* n : navigators) {
        if (n != top) n->show_ring(false);
    }
    if (!top || !in) return;

    // The focused button may have gone (hidden, greyed) since last frame.
    top->ensure_focus();
    // Read before the early return below, so the stick is tracked while the panel is new or
    // suspended: one already held over then does not count as a step afterwards.
    const Vec2 direction = pressed_direction(*in, state);
    if (top->shown_in_frame() == world.time().frame_index() || top->suspended) {
        top->show_ring(true);
        return;
    }
    if (top->move_focus && (direction.x != 0 || direction.y != 0)) {
        if (Button* next = top->neighbour(direction)) top->focus(next);
    }
    top->show_ring(true);

    // Comes after the move, so a direction and Return in the same frame click the newly focused
    // button. Each click ends the function, because its actions may change the panel.
    if (top->move_focus && (in->key_down(Key::Return) || in->pad_button_down(pad::A))) {
        if (Button* b = top->focused()) b->click();
        return;
    }
    Button* cancel = top->cancel.get();
    if (cancel && (in->key_down(Key::Escape) || in->pad_button_down(pad::B) ||
                   in->pad_button_down(pad::Start))) {
        cancel->click();
        return;
    }
    // The first shortcut that matches uses up the frame, even if its button is gone.
    for (const ButtonNavigator::Shortcut& s : top->shortcuts) {
        const bool by_key = s.key != Key::Unknown && in->key_down(s.key);
        const bool by_pad = s.pad_button >= 0 && in->pad_button_down(s.pad_button);
        if (!by_key && !by_pad) continue;
        if (Button* b = s.button.get()) b->click();
        return;
    }
}

}  // namespace engine
