#include "combat/hud/ui_help_text.h"

#include <algorithm>

#include "combat/input/input_manager.h"
#include "effects/math_utilities.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kravok {

// The first showing waits for start, so that settings made after the
// component was added count.
void UIHelpText::start() {
    started_ = true;
    show_for_this_level();
}

void UIHelpText::on_enable() {
    if (!started_) return;
    if (world().scenes().active_handle() != shownInScene_) {
        show_for_this_level();
    } else if (!finished_) {
        // Hidden with its screen for a moment: the wait goes on from where it was.
        hideAt_ = world().time().time() + waitLeft_;
        start_sequence(HideMenu(waitLeft_), "HideMenu");
    }
}

void UIHelpText::on_disable() {
    waitLeft_ = std::max(0.0f, hideAt_ - world().time().time());
}

void UIHelpText::show_for_this_level() {
    shownInScene_ = world().scenes().active_handle();
    inputmanager = world().find_object_of_type<InputManager>();
    finished_ = false;
    if (engine::RectTransform* rect = get_component<engine::RectTransform>()) {
        if (!homeKnown_) home_ = rect->anchored_position;
        homeKnown_ = true;
        rect->anchored_position = home_;
    }
    if (auto* text = get_component<engine::Text>()) {
        text->set_enabled(true);
        text->alpha_scale = 1;
    }
    hideAt_ = world().time().time() + MenuDisplayTime;
    start_sequence(HideMenu(MenuDisplayTime), "HideMenu");
}

engine::Vec2 UIHelpText::home() const {
    if (homeKnown_) return home_;
    const engine::RectTransform* rect = get_component<engine::RectTransform>();
    return rect ? rect->anchored_position : engine::Vec2{};
}

void UIHelpText::update() {
    const InputManager* im = inputmanager.get();
    if (!im || !im->UseTouchScreenInput) return;
    // The touch buttons explain themselves. Where keys or a pad work beside
    // them (a desktop), the help stays: it is the only place they are told.
    if (im->UseKeyboardInput || im->UseJoypadInput) return;
    world().destroy(&game_object());
}

engine::Sequence UIHelpText::HideMenu(float delay) {
    co_await engine::wait_seconds(delay);
    engine::RectTransform* rect = get_component<engine::RectTransform>();
    if (rect) {
        // From wherever an earlier slide was cut short, to one height above home.
        const engine::Vec2 start = rect->anchored_position;
        const engine::Vec2 end = home() + engine::Vec2{0, rect->size().y};
        engine::Text* text = get_component<engine::Text>();
        float t = 0;
        while (t < 1.0f) {
            const float eased = MathUtilities::CoSinLerp(0, 1, t);
            rect->anchored_position = engine::lerp(start, end, eased);
            // It fades as it goes: it sits under the HUD's top row, which it
            // would otherwise slide over.
            if (text) text->alpha_scale = 1 - eased;
            if (LerpTime <= 0) break;
            t += world().time().delta_time() / LerpTime;
            co_await engine::next_frame();
        }
        rect->anchored_position = end;
    }
    put_away();
}

void UIHelpText::put_away() {
    finished_ = true;
    if (DestroyOnFinish) {
        world().destroy(&game_object());
        return;
    }
    if (auto* text = get_component<engine::Text>()) text->set_enabled(false);
}

}  // namespace kravok
