/*
 * Creates UI objects under a parent the caller gives, and adds behaviour to objects that already
 * exist. overlay, card, caption, button and icon return what they made, so the caller can nest the
 * next piece in it or adjust it. centre_while_alone, keys and the three effects work on finished
 * objects and come after; centre_while_alone and fade_in read a position or an opacity once, at
 * the call, so those must be set first. Nothing here opens a panel: an overlay stays inactive
 * until the caller activates it.
 */
#include "content/ui/panel_kit.h"

#include "effects/curve_fadeout.h"
#include "effects/curve_move.h"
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

namespace content::panel {

namespace {

// Sits on the button it moves and writes one of two stored positions in each late update. A
// position set on the button from elsewhere therefore does not last: change `beside` and `alone`
// instead. centre_while_alone fills the three fields.
class CentredWhileAlone : public engine::Component {
  public:
    engine::Ref<engine::GameObject> neighbour;
    Vec2 beside;
    Vec2 alone;

    // Before the frame is laid out and drawn, so the button never shows a
    // frame in the old place after the neighbour appears or goes.
    void late_update() override {
        const engine::GameObject* n = neighbour.get();
        // A null neighbour counts as hidden, so the button moves to the middle.
        rect_transform().anchored_position = n && n->active_self() ? beside : alone;
    }

  private:
    // Dereferences without a check: centre_while_alone adds this component only after it has found
    // the button's rect transform.
    engine::RectTransform& rect_transform() { return *get_component<engine::RectTransform>(); }
};

}  // namespace

engine::GameObject& overlay(engine::World& world, engine::Transform& parent, std::string name,
                            float dim) {
    engine::RectTransform& rect = engine::create_ui_element(world, std::move(name), parent);
    rect.stretch();
    // Opaque to pointers even where it is clear: nothing behind can be pressed.
    rect.game_object().add_component<engine::Image>().color = Color::black().with_alpha(dim);
    rect.game_object().set_active(false);
    return rect.game_object();
}

engine::RectTransform& card(engine::World& world, engine::Transform& parent, Vec2 size,
                            Vec2 position, Color fill) {
    // The picture is white with a fainter white border, and `fill` tints both. Its pixel size
    // drops any fraction of `size`, while the card itself keeps the exact value.
    engine::Image& image = engine::create_image(
        world, parent, "card", {0.5f, 0.5f}, position, size, fill,
        engine::make_rounded_panel(static_cast<int>(size.x), static_cast<int>(size.y), 22,
                                   Color::white(), Color(1, 1, 1, 0.25f), 3));
    return *image.rect_transform();
}

engine::Text& caption(engine::World& world, engine::Transform& parent, std::string text,
                      Vec2 position, Vec2 size, int font_size, Color color) {
    engine::Text& label = engine::create_label(world, parent, std::move(text), {0.5f, 0.5f},
                                               position, size, font_size);
    label.color = color;
    return label;
}

engine::Button& button(engine::World& world, engine::Transform& parent, std::string text,
                       Vec2 position, Vec2 size, Color color, engine::GameObject& receiver,
                       std::string operation, int font_size) {
    engine::Button& b = engine::create_button(world, parent, std::move(text), {0.5f, 0.5f},
                                              position, size, color, font_size);
    // The press comes long after this call, so the callback owns its copy of the operation's name
    // and holds the receiver as a Ref, looked up at each press. When the lookup gives null, the
    // press sends nothing.
    b.add_on_click([to = engine::Ref<engine::GameObject>(&receiver), op = std::move(operation)] {
        if (engine::GameObject* o = to.get()) o->send_message(op, {}, engine::Receiver::Required);
    });
    return b;
}

engine::Image& icon(engine::World& world, engine::Transform& parent, engine::IconGlyph glyph,
                    Vec2 position, float size, Color color) {
    engine::Image& image =
        engine::create_image(world, parent, std::string(engine::icon_name(glyph)), {0.5f, 0.5f},
                             position, {size, size}, color, engine::make_icon(glyph, 96));
    // Lets pointers through to what lies beneath, so an icon laid over a button does not block it.
    image.raycast_target = false;
    return image;
}

void centre_while_alone(engine::Button& b, engine::GameObject& neighbour) {
    engine::RectTransform* own = b.get_component<engine::RectTransform>();
    engine::RectTransform* other = neighbour.get_component<engine::RectTransform>();
    if (!own || !other) return;
    auto& keeper = b.game_object().add_component<CentredWhileAlone>();
    keeper.neighbour = &neighbour;
    keeper.beside = own->anchored_position;
    // Halfway between the two as they stand now, at the button's own height: with the button at x
    // -150 and the neighbour at x 150, it goes to x 0. Both must be in their final places before
    // this call.
    keeper.alone = {(own->anchored_position.x + other->anchored_position.x) / 2,
                    own->anchored_position.y};
}

engine::ButtonNavigator& keys(engine::GameObject& panel, engine::Button* first,
                              engine::Button* cancel) {
    auto& navigator = panel.add_component<engine::ButtonNavigator>();
    navigator.first = first;
    navigator.cancel = cancel;
    return navigator;
}

void pop_in(engine::World& world, engine::GameObject& o, float from_scale, float speed) {
    auto& pop = o.add_component<kravok::popup_scaling>();
    pop.curve = kravok::easing_curve(world, "pop_in");
    pop.initial_scale_factor = from_scale;
    pop.final_scale_factor = 1;
    pop.speed = speed;
}

void slide_in(engine::World& world, engine::GameObject& o, Vec2 from_offset, float speed) {
    auto& slide = o.add_component<kravok::curveMove>();
    slide.curve = kravok::easing_curve(world, "slide_in");
    slide.quickSlideDistance = {from_offset.x, from_offset.y, 0};
    slide.speed = speed;
}

void fade_in(engine::World& world, engine::Image& image, float speed) {
    auto& fader = image.game_object().add_component<kravok::curve_fadeout_image>();
    fader.curve = kravok::easing_curve(world, "fade_in");
    fader.this_image = &image;
    fader.initial_offset = 0;
    // The fade ends at the opacity the image has now: an overlay dimmed to 0.6 goes from 0 to 0.6.
    // Set the colour before calling, or the fade ends at the old value.
    fader.final_offset = image.color.a;
    fader.speed = speed;
}

}  // namespace content::panel
