/*
 * Runs an immediate-mode GUI in which a button is known only by its place in the frame's drawing
 * order. begin_gui gathers the pointers, then turns the keys into a focus and at most one
 * key-pressed button, judged on the buttons of the frame before. The passes that follow register
 * each button as they draw it, and it answers at once from the presses still unclaimed and that
 * key choice. end_gui then drops the painter and world and pairs texts with buttons for
 * shown_buttons(). Rectangles come in layout units and go through the matrix once, so hit tests,
 * focus and painting share window pixels.
 */
#include "platform/ui/gui.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/ui/button_looks.h"
#include "platform/ui/click_sound.h"
#include "platform/ui/notice_banner.h"

namespace engine {
namespace {
// In window pixels: draw_focus passes it on with a rectangle already converted, so the frame stays
// this thick at any layout scale.
constexpr float kFocusThickness = 4;
}  // namespace

GuiStyle GuiStyle::button_style() {
    GuiStyle s;
    s.background_color = Color(0.25f, 0.27f, 0.3f, 0.92f);
    s.font_size = 18;
    return s;
}

Gui* Gui::of(World& world) {
    return world.service<Gui>();
}

namespace {
// Window pixels per reference unit when a layout of `reference` fits in it.
float gui_fit_scale(Vec2 screen, Vec2 reference) {
    // A reference without a positive size gets scale 1, which avoids dividing by zero here.
    if (reference.x <= 0 || reference.y <= 0) return 1;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}
}  // namespace

// A 1280x800 reference in a 1280x720 window gives s = min(1, 0.9) = 0.9. The layout then covers
// 1152x720, and half of the 128 pixels left over puts its left edge at 64.
Mat4 Gui::fit_to(Vec2 reference) const {
    const float s = gui_fit_scale(screen_, reference);
    const Vec2 margin = (screen_ - reference * s) * 0.5f;
    return Mat4::trs({margin.x, margin.y, 0}, Quat::identity(), {s, s, 1});
}

// The inverse of fit_to applied to the whole window, so both must compute the same scale and
// margin. With 1280x800 in 1280x720 the result starts at x = -64 / 0.9, about -71, and is about
// 1422 wide and 800 high.
Rect Gui::window_in(Vec2 reference) const {
    const float s = gui_fit_scale(screen_, reference);
    const Vec2 margin = (screen_ - reference * s) * 0.5f;
    return {-margin.x / s, -margin.y / s, screen_.x / s, screen_.y / s};
}

void Gui::begin_gui(World& world) {
    matrix_ = Mat4::identity();
    color = Color::white();
    enabled = true;
    Display* display = world.service<Display>();
    // Without a display that is drawing, painter_ stays null: the passes still register buttons
    // and take presses, but paint nothing.
    painter_ = display && display->drawing() ? display->painter() : nullptr;
    // With neither a working display nor an Input, screen_ keeps its last value, at first
    // 1280x720.
    if (display && display->ok()) {
        screen_ = display->size();
    } else if (Input* in = world.service<Input>()) {
        screen_ = in->screen_size();
    }
    world_ = &world;
    presses_.clear();
    held_.clear();
    mouse_.reset();
    if (Input* in = world.service<Input>()) {
        for (const Pointer& p : in->pointers()) {
            if (p.pressed) presses_.push_back({p.position});
            if (p.down) held_.push_back(p.position);
            if (p.id == 0) mouse_ = p.position;
        }
    }
    // Comes after the pointers are gathered, because a pointer press hides the focus.
    navigate(world);
}

// Picks keyed_ before any button of this frame exists, by index into the last frame's list. It
// therefore lands on the right button only while a screen draws its buttons in the same order.
void Gui::navigate(World& world) {
    // Read before the move below replaces the list; a changed count is what marks a new set of
    // buttons.
    const std::size_t before = previous_.size();
    previous_ = std::move(drawn_);
    drawn_.clear();
    keyed_ = -1;
    const Input* in = world.service<Input>();
    const NavigationCommand command =
        in ? reader_.read(*in, world.time().unscaled_time()) : NavigationCommand{};
    // Whoever steers by keys or pad is shown a focus at once on a new
    // screen: the key that opened it already told which way they play.
    if (command.any()) keys_in_use_ = true;
    // Tested after the keys, so a pointer wins when both arrive in one frame.
    if (!presses_.empty()) {
        keys_in_use_ = false;
        focus_visible_ = false;
    }
    // keys_in_use_ survives an empty frame, so the next screen with buttons can show its focus at
    // once.
    if (previous_.empty()) {
        focus_ = -1;
        focus_visible_ = false;
        return;
    }
    std::vector<Rect> rects;
    for (const DrawnButton& b : previous_) rects.push_back(b.screen);
    // Another set of buttons (a prompt came up): start again at its first.
    if (previous_.size() != before || focus_ >= static_cast<int>(previous_.size())) {
        focus_ = -1;
        flash_ = -1;
        if (keys_in_use_) {
            focus_ = starting_focus(rects);
            focus_visible_ = true;
            // A key in this very frame only shows where the focus is.
            if (command.moves() || command.submit) return;
        }
    }
    if (command.back) {
        // Searched from the end, so among several Back buttons the one drawn last answers. Back
        // also outranks a submit or a move in the same frame.
        for (int i = static_cast<int>(previous_.size()) - 1; i >= 0; --i) {
            if (previous_[static_cast<std::size_t>(i)].role == GuiButtonRole::Back) {
                keyed_ = i;
                break;
            }
        }
        return;
    }
    if (!command.moves() && !command.submit) return;
    // The first key only shows where the focus is.
    if (!focus_visible_ || focus_ < 0) {
        focus_ = starting_focus(rects);
        focus_visible_ = true;
        return;
    }
    if (command.submit) {
        keyed_ = focus_;
        return;
    }
    const int next = nearest_in_direction(rects, focus_, command.dx, command.dy);
    // With no neighbour that way, next is -1 and the focus stays put.
    if (next >= 0) focus_ = next;
}

int Gui::starting_focus(const std::vector<Rect>& rects) const {
    for (std::size_t i = 0; i < previous_.size(); ++i)
        if (previous_[i].role == GuiButtonRole::First) return static_cast<int>(i);
    return first_in_reading_order(rects);
}

void Gui::end_gui(World& world) {
    // Over everything the frame drew.
    if (painter_) draw_notices(*this, world.notices(), world.time().realtime_precise());
    painter_ = nullptr;
    world_ = nullptr;
    matrix_ = Mat4::identity();
    // Counts disabled buttons too, whereas read_buttons leaves them out.
    last_frame_buttons_ = static_cast<int>(drawn_.size());
    read_buttons();
}

// A text belongs to each live button that contains its centre, so a label may stick out at the
// edges and still count. texts_ is emptied here, ready for the next frame.
void Gui::read_buttons() {
    shown_.clear();
    for (const DrawnButton& b : drawn_) {
        if (!b.live) continue;
        ShownButton shown{b.screen, {}, b.role};
        for (const DrawnText& t : texts_) {
            const Vec2 centre{t.screen.x + t.screen.width / 2, t.screen.y + t.screen.height / 2};
            if (!b.screen.contains(centre)) continue;
            if (!shown.text.empty()) shown.text += ' ';
            shown.text += t.text;
        }
        shown_.push_back(std::move(shown));
    }
    texts_.clear();
}

void Gui::note_text(Rect screen, std::string_view text) {
    if (!text.empty()) texts_.push_back({screen, std::string(text)});
}

// The index is the list's size before the push. Disabled buttons are registered as well, so the
// indices after them do not shift when one is switched off.
bool Gui::navigated(Rect screen, GuiButtonRole role) {
    const int index = static_cast<int>(drawn_.size());
    drawn_.push_back({screen, role, enabled});
    return enabled && index == keyed_;
}

void Gui::frame(Rect r, Color c, float t) {
    if (!painter_ || t <= 0) return;
    painter_->fill_rect({r.x, r.y, r.width, t}, c);
    painter_->fill_rect({r.x, r.y + r.height - t, r.width, t}, c);
    // The sides run between the top and bottom bars, so a translucent colour is not blended twice
    // at the corners: with r.height 40 and t 4 they are 32 high.
    painter_->fill_rect({r.x, r.y + t, t, r.height - 2 * t}, c);
    painter_->fill_rect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, c);
}

// The corners are sorted because a matrix with a negative scale swaps them.
Rect Gui::to_screen(Rect r) const {
    Vec3 a = matrix_.transform_point({r.x, r.y, 0});
    Vec3 b = matrix_.transform_point({r.x + r.width, r.y + r.height, 0});
    return Rect::from_min_max({std::min(a.x, b.x), std::min(a.y, b.y)},
                              {std::max(a.x, b.x), std::max(a.y, b.y)});
}

bool Gui::take_press(Rect rect) {
    if (!enabled) return false;
    Rect screen = to_screen(rect);
    for (Press& p : presses_) {
        if (!p.taken && screen.contains(p.position)) {
            p.taken = true;
            return true;
        }
    }
    return false;
}

// Asks only where a pointer is down now, not where its press began or who claimed it.
bool Gui::held(Rect rect) const {
    Rect screen = to_screen(rect);
    return std::any_of(held_.begin(), held_.end(), [&](Vec2 p) { return screen.contains(p); });
}

Gui::ButtonState Gui::button_state(Rect rect, int index) const {
    ButtonState state;
    if (!enabled) return state;
    const Rect screen = to_screen(rect);
    const bool flashing =
        index == flash_ && world_ && world_->time().realtime_since_startup() < flash_until_;
    state.pressed = held(rect) || flashing;
    const bool hovered = mouse_ && screen.contains(*mouse_);
    const bool focused = focus_visible_ && focus_ == index;
    state.lighten = hovered || focused ? button_look::kHighlightLighten : 0;
    return state;
}

// Registers first and unconditionally, since every button needs its index; `keyed` stands last in
// the `||` so that a key press does not leave a pointer press unclaimed for a button beneath.
bool Gui::take_button_press(Rect rect, GuiButtonRole role, int index) {
    const bool keyed = navigated(to_screen(rect), role);
    const bool pressed = take_press(rect) || keyed;
    if (keyed && world_) {
        // Keys have no holding of their own: the press shows for a moment.
        flash_ = index;
        flash_until_ = world_->time().realtime_since_startup() + button_look::kClickFlashSeconds;
    }
    if (pressed && world_) ClickSound::play(*world_);
    return pressed;
}

void Gui::draw_background(Rect screen, const GuiStyle& style, ButtonState state) {
    if (!painter_) return;
    // A pressed picture replaces the darkening; without one the normal background is drawn darker.
    const bool own_pressed_look = state.pressed && style.pressed_background;
    const Color tint =
        color * style.tint *
        (state.pressed && !own_pressed_look ? button_look::kPressed : button_look::kNormal);
    const auto& picture = own_pressed_look ? style.pressed_background : style.background;
    if (picture) {
        painter_->draw_picture(picture, screen, tint, {0, 0, 1, 1}, state.lighten);
    } else if (style.background_color.a > 0) {
        painter_->fill_rect(screen,
                            button_look::lightened(style.background_color * tint, state.lighten));
    }
}

void Gui::draw_text(Rect screen, std::string_view text, const GuiStyle& style) {
    if (!painter_ || text.empty()) return;
    // Under a matrix that stretches a layout to the window, the text takes
    // the narrower of the two scales: taken from the height alone, a window
    // narrower than the layout (4:3 under a 16:10 layout) widened every line
    // past its rect into its neighbours.
    const float scale = std::min(Vec3{matrix_.m[0], matrix_.m[1], matrix_.m[2]}.length(),
                                 Vec3{matrix_.m[4], matrix_.m[5], matrix_.m[6]}.length());
    TextLook look;
    // Rounded to whole pixels and kept at 1 or more: size 18 at scale 0.9 is 16.2, drawn at 16.
    look.pixel_size = std::max(1, static_cast<int>(std::lround(style.font_size * scale)));
    look.bold = style.bold;
    look.color = style.text_color * style.tint * color;
    look.alignment = style.alignment;
    look.wrap = style.wrap;
    painter_->draw_text(text, screen, look);
}

void Gui::draw_focus(Rect screen, const GuiStyle& style) {
    if (style.focus_ring) {
        if (painter_) painter_->draw_picture(style.focus_ring, screen, focus_color * color);
        return;
    }
    frame(screen, focus_color * color, kFocusThickness);
}

void Gui::label(Rect rect, std::string_view text, const GuiStyle& style) {
    Rect screen = to_screen(rect);
    draw_background(screen, style, {});
    draw_text(screen, text, style);
    note_text(screen, text);
}

void Gui::picture(Rect rect, const std::shared_ptr<const Picture>& picture, Color tint) {
    if (painter_ && picture) painter_->draw_picture(picture, to_screen(rect), tint * color);
}

void Gui::box(Rect rect, const GuiStyle& style) {
    draw_background(to_screen(rect), style, {});
}

bool Gui::button(Rect rect, std::string_view text, const GuiStyle& style, GuiButtonRole role) {
    // Taken before take_button_press, which lengthens drawn_. button_state is read after it, so a
    // key's flash already shows in this frame.
    const int index = static_cast<int>(drawn_.size());
    const bool pressed = take_button_press(rect, role, index);
    const Rect screen = to_screen(rect);
    draw_background(screen, style, button_state(rect, index));
    draw_text(screen, text, style);
    note_text(screen, text);
    if (focused_button() == index) draw_focus(screen, style);
    return pressed;
}

// The picture itself is not noted as text, so shown_buttons() gets words for this button only from
// labels whose centres lie on it.
bool Gui::button(Rect rect, const std::shared_ptr<const Picture>& picture, const GuiStyle& style,
                 GuiButtonRole role) {
    const int index = static_cast<int>(drawn_.size());
    const bool pressed = take_button_press(rect, role, index);
    const Rect screen = to_screen(rect);
    const ButtonState state = button_state(rect, index);
    draw_background(screen, style, state);
    if (painter_ && picture)
        painter_->draw_picture(
            picture, screen,
            color * style.tint * (state.pressed ? button_look::kPressed : button_look::kNormal),
            {0, 0, 1, 1}, state.lighten);
    if (focused_button() == index) draw_focus(screen, style);
    return pressed;
}

}  // namespace engine
