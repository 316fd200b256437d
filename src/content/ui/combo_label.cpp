#include "content/ui/combo_label.h"

#include "combat/hud/combo_counter.h"
#include "platform/core/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {
// Under the enemy's bar and name in the top right, clear of the controls' help
// line and of the buttons down the right edge.
constexpr engine::Vec2 kAt{-330, -196};
constexpr engine::Vec2 kSize{360, 84};
constexpr int kFontSize = 54;
constexpr engine::Vec2 kShadowOffset{3, -3};
}  // namespace

engine::GameObject& build_combo_counter(engine::World& world, engine::Transform& hud) {
    engine::RectTransform& holder = engine::create_ui_element(world, "ComboCounter", hud);
    holder.place({1, 1}, kAt, kSize);
    auto make_label = [&](engine::Vec2 offset, engine::Color color) -> engine::Text& {
        engine::Text& t = engine::create_label(world, holder.transform(), "", {0.5f, 0.5f}, offset,
                                               kSize, kFontSize, engine::TextAnchor::MiddleRight);
        t.bold = true;
        t.color = color;
        return t;
    };
    engine::Text& shadow = make_label(kShadowOffset, engine::Color(0.05f, 0.03f, 0.02f, 0.8f));
    engine::Text& label = make_label({0, 0}, engine::Color::hex(0xffd54f));
    auto& counter = holder.game_object().add_component<kravok::ComboCounter>();
    counter.labels = {&shadow, &label};
    return holder.game_object();
}

}  // namespace content
