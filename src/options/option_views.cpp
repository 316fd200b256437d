/*
 * Copies each source's value into its widget every frame, touching the widget only when the value
 * differs. What `changed` writes must be what `source` reads, or the next update pulls the slider
 * back.
 */
#include "options/option_views.h"

#include "platform/core/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace kravok {

void live_text::update() {
    if (!source) return;
    if (auto* text = get_component<engine::Text>()) {
        std::string now = source();
        if (now != text->text()) text->set_text(std::move(now));
    }
}

void live_slider::awake() {
    auto* slider = get_component<engine::Slider>();
    if (!slider) return;
    slider->add_on_value_changed([this](float value) {
        // A value shown from the setting is no change of the player's.
        if (!showing_ && changed) changed(value);
    });
}

void live_slider::update() {
    auto* slider = get_component<engine::Slider>();
    if (!slider || !source) return;
    const float now = source();
    if (now == slider->value) return;
    // set_value can call the listener added in awake; the flag keeps that call from reaching
    // `changed`.
    showing_ = true;
    slider->set_value(now);
    showing_ = false;
}

}  // namespace kravok
