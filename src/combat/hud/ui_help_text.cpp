#include "combat/hud/ui_help_text.h"

#include "combat/input/input_manager.h"
#include "effects/math_utilities.h"
#include "platform/ui/rect_transform.h"

namespace kravok {

void UIHelpText::start() {
    inputmanager = world().find_object_of_type<InputManager>();
    start_sequence(HideMenu(MenuDisplayTime), "HideMenu");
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
        const engine::Vec2 start = rect->anchored_position;
        const engine::Vec2 end = start + engine::Vec2{0, rect->size().y};
        float t = 0;
        while (t < 1.0f) {
            rect->anchored_position = engine::lerp(start, end, MathUtilities::CoSinLerp(0, 1, t));
            if (LerpTime <= 0) break;
            t += world().time().delta_time() / LerpTime;
            co_await engine::next_frame();
        }
        rect->anchored_position = end;
    }
    if (DestroyOnFinish) world().destroy(&game_object());
}

}  // namespace kravok
