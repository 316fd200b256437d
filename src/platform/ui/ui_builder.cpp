/*
 * Creates objects in the world, adds the UI components they need and fills in their fields. The
 * larger builders stand on the smaller ones: labels and images start from create_ui_element, and a
 * button is an image with a Button on the same object and a label as its child. The builders only
 * set values; positions reach the Transforms when the canvas is laid out.
 */
#include "platform/ui/ui_builder.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

Canvas& create_canvas(World& world, std::string name, Vec2 reference_resolution) {
    GameObject& o = world.create_object(std::move(name));
    // Children find their parent's size through this component; without it their anchors would
    // have no rectangle to refer to.
    o.add_component<RectTransform>();
    auto& canvas = o.add_component<Canvas>();
    canvas.reference_resolution = reference_resolution;
    return canvas;
}

RectTransform& create_ui_element(World& world, std::string name, Transform& parent) {
    GameObject& o = world.create_object(std::move(name), &parent);
    return o.add_component<RectTransform>();
}

Text& create_label(World& world, Transform& parent, std::string text, Vec2 anchor, Vec2 position,
                   Vec2 size, int font_size, TextAnchor alignment) {
    RectTransform& rt = create_ui_element(world, "Label", parent);
    rt.place(anchor, position, size);
    auto& label = rt.game_object().add_component<Text>();
    label.set_text(std::move(text));
    label.font_size = font_size;
    label.alignment = alignment;
    return label;
}

Image& create_image(World& world, Transform& parent, std::string name, Vec2 anchor, Vec2 position,
                    Vec2 size, Color color, std::shared_ptr<const Picture> picture) {
    RectTransform& rt = create_ui_element(world, std::move(name), parent);
    rt.place(anchor, position, size);
    auto& image = rt.game_object().add_component<Image>();
    image.color = color;
    image.picture = std::move(picture);
    return image;
}

Button& create_button(World& world, Transform& parent, std::string caption, Vec2 anchor,
                      Vec2 position, Vec2 size, Color color, int font_size) {
    // The panel is made at the button's size cut to whole units, so a width of 120.8 gives 120.
    Image& background =
        create_image(world, parent, caption + " Button", anchor, position, size, color,
                     make_rounded_panel(static_cast<int>(size.x), static_cast<int>(size.y), 14,
                                        Color::white(), Color(1, 1, 1, 0.55f), 3));
    auto& button = background.game_object().add_component<Button>();
    // The caption is moved only here because the background's name was built from it above.
    // Centred at full size, the label covers the button, but it is no raycast target, so presses
    // reach the background. Its size is fixed and does not follow a later resize of the button.
    Text& label = create_label(world, background.transform(), std::move(caption), {0.5f, 0.5f}, {},
                               size, font_size);
    label.bold = true;
    return button;
}

}  // namespace engine
