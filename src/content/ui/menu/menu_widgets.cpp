/*
 * Builds the shared pieces of the menu's screens as objects under a given parent and hands back
 * references for the caller to fill or adjust. A popup starts as a panel, which gives it a dimmed
 * full-screen root, then gains a ButtonNavigator and a box for the caller's content. Buttons carry
 * their action as a click handler. focus_first and back_button search upward from a finished
 * button for the keys it belongs to, so the button must already sit under its popup or panel when
 * they are called.
 */
#include "content/ui/menu/menu_widgets.h"

#include "content/ui/menu/menu_keys.h"
#include "effects/easing_curves.h"
#include "effects/popup_scaling.h"
#include "platform/core/engine.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/button.h"
#include "platform/ui/button_navigation.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content::menu {

namespace {
// A popup's box grows from this share of its size, in 1 / kPopupSpeed s.
constexpr float kPopupFromScale = 0.6f;
constexpr float kPopupSpeed = 2.5f;
}  // namespace

engine::GameObject& panel(engine::World& world, engine::Transform& parent, std::string name,
                          engine::Color backdrop) {
    engine::RectTransform& rt = engine::create_ui_element(world, std::move(name), parent);
    rt.stretch();
    // A clear backdrop adds no Image at all, so such a panel is layout only and the caller may put
    // its own Image on it, as the store's blocker does.
    if (backdrop.a > 0) rt.game_object().add_component<engine::Image>().color = backdrop;
    return rt.game_object();
}

Popup popup(engine::World& world, engine::Transform& parent, std::string name, engine::Vec2 size,
            std::string title) {
    engine::GameObject& root = panel(world, parent, std::move(name), colors::dim);
    // Shown over a screen, it takes the keys until it goes.
    root.add_component<engine::ButtonNavigator>();
    engine::Image& box = engine::create_image(
        world, root.transform(), "box", {0.5f, 0.5f}, {}, size, colors::box,
        engine::make_rounded_panel(static_cast<int>(size.x), static_cast<int>(size.y),
                                   popup_look::kCornerRadius, engine::Color::white(),
                                   popup_look::border, popup_look::kBorderWidth));
    // Anchored to the middle of the box's top edge, so the title keeps its distance from the top
    // whatever the box's height. A box 560 wide leaves the title 520.
    engine::Text& heading = engine::create_label(
        world, box.transform(), std::move(title), {0.5f, 1}, {0, -popup_look::kTitleFromTop},
        {size.x - popup_look::kTitleInset, popup_look::kTitleHeight}, popup_look::kTitleFont);
    heading.bold = true;
    heading.color = colors::gold;
    // Each showing pops the box in from a smaller size, so the eye finds
    // what just came up over the screen.
    auto& pop = box.game_object().add_component<kravok::popup_scaling>();
    pop.curve = kravok::easing_curve(world, "pop_in");
    // With 0.6 a 560 x 320 box starts at 336 x 192 and ends at its full size.
    pop.initial_scale_factor = kPopupFromScale;
    pop.final_scale_factor = 1;
    pop.speed = kPopupSpeed;
    return {root, box.transform()};
}

engine::Button& button(engine::World& world, engine::Transform& parent, std::string caption,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                       engine::Color color, Action action, int font_size) {
    engine::Button& b = engine::create_button(world, parent, std::move(caption), anchor, position,
                                              size, color, font_size);
    b.add_on_click(std::move(action));
    return b;
}

engine::Button& icon_button(engine::World& world, engine::Transform& parent, std::string name,
                            engine::IconGlyph glyph, engine::Vec2 anchor, engine::Vec2 position,
                            float size, engine::Color color, Action action) {
    // The background is both the look and the press area, and the Button is added to it below.
    // Corner and icon scale with the size: at 100 the corner radius is 22 and the icon is 62 wide.
    engine::Image& background = engine::create_image(
        world, parent, std::move(name), anchor, position, {size, size}, color,
        engine::make_rounded_panel(static_cast<int>(size), static_cast<int>(size), size * 0.22f,
                                   engine::Color::white(), engine::Color(1, 1, 1, 0.5f), 3));
    engine::Image& icon = engine::create_image(
        world, background.transform(), "icon", {0.5f, 0.5f}, {}, {size * 0.62f, size * 0.62f},
        engine::Color::white(), engine::make_icon(glyph, 64));
    // The icon lies over the background, so it must let pointers through to the object that has
    // the Button.
    icon.raycast_target = false;
    auto& b = background.game_object().add_component<engine::Button>();
    b.add_on_click(std::move(action));
    return b;
}

namespace {

// The keys of the screen the button is on: a popup's navigator or a
// full-screen panel's keys, whichever is nearer.
template <class Set>
void set_screen_key(engine::Button& button, Set set) {
    // The walk starts at the button's own object and stops at the first holder found, so a popup
    // inside a keyed panel changes the popup's keys and leaves the panel's alone. With no holder
    // above, nothing is set.
    for (engine::GameObject* o = &button.game_object(); o; o = o->parent_object()) {
        if (auto* n = o->get_component<engine::ButtonNavigator>()) {
            set(n->first, n->cancel);
            return;
        }
        if (auto* k = o->get_component<panel_keys>()) {
            set(k->first, k->cancel);
            return;
        }
    }
}

}  // namespace

void focus_first(engine::Button& button) {
    set_screen_key(button, [&](engine::Ref<engine::Button>& first, engine::Ref<engine::Button>&) {
        // A later call for the same screen replaces the earlier choice.
        first = &button;
    });
}

void back_button(engine::Button& button) {
    set_screen_key(button, [&](engine::Ref<engine::Button>&, engine::Ref<engine::Button>& cancel) {
        cancel = &button;
    });
}

engine::Text& coin_label(engine::World& world, engine::Transform& parent, engine::Vec2 anchor,
                         engine::Vec2 position, int font_size) {
    // Icon and label share this height: a font size of 34 gives 51. The given position lies
    // between the two, with the icon's centre 70 to its left and the label's 40 to its right.
    const float icon = static_cast<float>(font_size) * 1.5f;
    engine::create_image(world, parent, "coin_icon", anchor, {position.x - 70, position.y},
                         {icon, icon}, colors::gold, engine::make_icon(engine::IconGlyph::Coin, 64))
        .raycast_target = false;
    engine::Text& label =
        engine::create_label(world, parent, "0", anchor, {position.x + 40, position.y}, {180, icon},
                             font_size, engine::TextAnchor::MiddleLeft);
    label.bold = true;
    return label;
}

}  // namespace content::menu
