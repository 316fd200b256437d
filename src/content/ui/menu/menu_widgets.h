#pragma once
// The building blocks of the main menu's screens: panels, popups, buttons
// that run an action, icon buttons, the coin counter, and the colours they
// share.

#include <functional>
#include <string>

#include "platform/core/math/color.h"
#include "platform/core/math/vec.h"
#include "platform/render/icons.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
class World;
}  // namespace engine

namespace content::menu {

using Action = std::function<void()>;

namespace colors {
inline const engine::Color play = engine::Color::hex(0x3a8a4a);
inline const engine::Color action = engine::Color::hex(0x3a6ea5);
inline const engine::Color quiet = engine::Color::hex(0x4a5563);
inline const engine::Color warning = engine::Color::hex(0x9a3b3b);
inline const engine::Color gold = engine::Color::hex(0xf2c230);
inline const engine::Color box = engine::Color::hex(0x232a33);
inline const engine::Color backdrop = engine::Color(0.08f, 0.09f, 0.11f, 0.92f);
inline const engine::Color dim = engine::Color(0, 0, 0, 0.6f);
}  // namespace colors

// A full-screen element under `parent`; with a colour it is also a
// backdrop that covers (and catches the pointers of) what lies under it.
engine::GameObject& panel(engine::World& world, engine::Transform& parent, std::string name,
                          engine::Color backdrop = engine::Color::clear());

// A popup's box: its corners, and its title's line from the box's top.
namespace popup_look {
inline constexpr float kCornerRadius = 22;
inline constexpr float kBorderWidth = 3;
inline const engine::Color border = engine::Color(1, 1, 1, 0.25f);
inline constexpr float kTitleFromTop = 50;
inline constexpr float kTitleHeight = 60;
inline constexpr float kTitleInset = 40;  // narrower than the box by this
inline constexpr int kTitleFont = 38;
}  // namespace popup_look
// A button's corners (engine::create_button's look).
inline constexpr float kButtonCornerRadius = 14;

// A popup: a dimmed layer over the whole screen, so nothing under it can be
// pressed, with a box at its centre and a title at the box's top; the keys
// are its while it shows.
struct Popup {
    engine::GameObject& root;
    engine::Transform& box;
};
Popup popup(engine::World& world, engine::Transform& parent, std::string name, engine::Vec2 size,
            std::string title);

// A captioned button that runs `action` when pressed (by pointer or keys).
engine::Button& button(engine::World& world, engine::Transform& parent, std::string caption,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                       engine::Color color, Action action, int font_size = 28);
// A square button showing an icon.
engine::Button& icon_button(engine::World& world, engine::Transform& parent, std::string name,
                            engine::IconGlyph glyph, engine::Vec2 anchor, engine::Vec2 position,
                            float size, engine::Color color, Action action);

// The keys' first button on its screen, and the button the back key
// presses (see menu_keys.h for which screen that is).
void focus_first(engine::Button& button);
void back_button(engine::Button& button);

// A coin icon with the balance beside it; the label is returned.
engine::Text& coin_label(engine::World& world, engine::Transform& parent, engine::Vec2 anchor,
                         engine::Vec2 position, int font_size = 34);

}  // namespace content::menu
