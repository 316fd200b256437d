#pragma once
// Shorthands for building screens in code: each makes an object with a
// RectTransform (and the widget) under `parent`, placed at a point of the
// parent's rectangle (`anchor`, fractions of it) with its centre at
// `position` units from that point.

#include <memory>
#include <string>

#include "platform/core/math/color.h"
#include "platform/core/math/vec.h"
#include "platform/render/picture.h"
#include "platform/render/text_look.h"

namespace engine {

class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
class World;

Canvas& create_canvas(World& world, std::string name = "Canvas",
                      Vec2 reference_resolution = {1280, 720});
RectTransform& create_ui_element(World& world, std::string name, Transform& parent);
Text& create_label(World& world, Transform& parent, std::string text, Vec2 anchor, Vec2 position,
                   Vec2 size, int font_size = 24, TextAnchor alignment = TextAnchor::MiddleCenter);
Image& create_image(World& world, Transform& parent, std::string name, Vec2 anchor, Vec2 position,
                    Vec2 size, Color color = Color::white(),
                    std::shared_ptr<const Picture> picture = nullptr);
// A rounded panel with a centred caption (the Text is its child).
Button& create_button(World& world, Transform& parent, std::string caption, Vec2 anchor,
                      Vec2 position, Vec2 size, Color color = Color::hex(0x3a6ea5),
                      int font_size = 24);

}  // namespace engine
