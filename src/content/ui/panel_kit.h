#pragma once
// The pieces the in-level panels are made of: a full-screen layer that dims
// the game and catches every pointer, a rounded card on it, captions,
// buttons that run an operation of a component by name, keyboard and pad
// for the panel, and the panel effects (pop in, slide in, fade in).

#include <string>
#include <string_view>

#include "platform/core/math/color.h"
#include "platform/core/math/vec.h"
#include "platform/core/ref.h"
#include "platform/render/icons.h"

namespace engine {
class Button;
class ButtonNavigator;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class World;
}  // namespace engine

namespace content::panel {

using engine::Color;
using engine::Vec2;

inline constexpr Color kCardColor = Color::hex(0x1f2a36);
inline constexpr Color kGo = Color::hex(0x3a8a4a);
inline constexpr Color kCalm = Color::hex(0x3a6ea5);
inline constexpr Color kWarm = Color::hex(0x8a6a2a);
inline constexpr Color kStop = Color::hex(0x8a3a3a);
inline constexpr Color kGold = Color::hex(0xffd54f);

// A layer over the whole screen, inactive. `dim` is the black's opacity.
engine::GameObject& overlay(engine::World& world, engine::Transform& parent, std::string name,
                            float dim = 0.6f);
// A rounded card at `position` from the centre of `parent`.
engine::RectTransform& card(engine::World& world, engine::Transform& parent, Vec2 size,
                            Vec2 position = {}, Color fill = kCardColor);
engine::Text& caption(engine::World& world, engine::Transform& parent, std::string text,
                      Vec2 position, Vec2 size, int font_size, Color color = Color::white());
// A button that sends `operation` to `receiver` when pressed.
engine::Button& button(engine::World& world, engine::Transform& parent, std::string text,
                       Vec2 position, Vec2 size, Color color, engine::GameObject& receiver,
                       std::string operation, int font_size = 28);
engine::Image& icon(engine::World& world, engine::Transform& parent, engine::IconGlyph glyph,
                    Vec2 position, float size, Color color = Color::white());

// Keeps `b` where it is while `neighbour` shows beside it, and in the
// middle of their row while the neighbour is hidden: a row whose second
// button is offered only sometimes is not left lopsided.
void centre_while_alone(engine::Button& b, engine::GameObject& neighbour);

// Keyboard and pad on the panel: focus starts on `first`, Escape presses `cancel`.
engine::ButtonNavigator& keys(engine::GameObject& panel, engine::Button* first,
                              engine::Button* cancel);

// The panel effects, eased by the curves of assets/ui_easing.json.
void pop_in(engine::World& world, engine::GameObject& o, float from_scale = 0.55f,
            float speed = 2.2f);
void slide_in(engine::World& world, engine::GameObject& o, Vec2 from_offset, float speed = 2.0f);
void fade_in(engine::World& world, engine::Image& image, float speed = 1.5f);

}  // namespace content::panel
