/*
 * Makes the parts that rows on the options pages are put together from. Values are never kept
 * here: labels, captions and sliders get a source function that a live_text or live_slider
 * component holds, and presses go out through the caller's action or setter. volume_controls joins
 * these parts so that buttons, slider and percentage all read the same getter and write the same
 * setter. That keeps them in agreement whichever one was used.
 */
#include "content/ui/options/options_rows.h"

#include <cmath>

#include "options/option_views.h"
#include "platform/core/engine.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content::options {
namespace {

constexpr float kStepButton = 52;
constexpr float kSliderWidth = 260;
constexpr float kSliderHeight = 16;
constexpr float kHandleWidth = 22;
// The slider moves in tenths, as the step buttons do.
constexpr float kVolumeSteps = 10;

float volume_in_steps(float volume) {
    // Rounds to the nearest tenth, so a stored 0.83 counts as step 8. Everything in a volume row
    // goes through this, which keeps the slider and the percentage on the same value.
    return std::round(volume * kVolumeSteps);
}

}  // namespace

engine::Text& row_name(engine::World& world, engine::Transform& at, std::string name,
                       engine::Vec2 position, float width) {
    // The label is placed by its centre, so half the width is added to make `x` the left edge:
    // -440 with a width of 220 puts the centre at -330.
    engine::Text& label = engine::create_label(
        world, at, std::move(name), {0.5f, 0.5f}, {position.x + width / 2, position.y},
        {width, kRowHeight}, 26, engine::TextAnchor::MiddleLeft);
    label.bold = true;
    // A name is one line, whatever the scale of a small window makes of it.
    label.wrap = false;
    return label;
}

engine::Button& action_button(engine::World& world, engine::Transform& at, std::string caption,
                              engine::Vec2 position, engine::Vec2 size, Action action,
                              engine::Color color, int font_size) {
    engine::Button& b = engine::create_button(world, at, std::move(caption), {0.5f, 0.5f}, position,
                                              size, color, font_size);
    b.add_on_click(std::move(action));
    return b;
}

engine::Text& live_label(engine::World& world, engine::Transform& at, engine::Vec2 position,
                         engine::Vec2 size, std::function<std::string()> source, int font_size) {
    // The source is called once here so the label has its text from the start, and only then moved
    // into the component. Moving it first would leave nothing to call.
    engine::Text& label = engine::create_label(world, at, source(), {0.5f, 0.5f}, position, size,
                                               font_size, engine::TextAnchor::MiddleLeft);
    label.game_object().add_component<kravok::live_text>().source = std::move(source);
    return label;
}

engine::Button& live_button(engine::World& world, engine::Transform& at, engine::Vec2 position,
                            engine::Vec2 size, std::function<std::string()> source, Action action,
                            engine::Color color) {
    engine::Button& b =
        action_button(world, at, source(), position, size, std::move(action), color);
    // The text object belongs to the button made above, so it has to be looked up. If none is
    // found, the button keeps its first caption.
    if (auto* caption = b.get_component_in_children<engine::Text>(true))
        caption->game_object().add_component<kravok::live_text>().source = std::move(source);
    return b;
}

engine::Button& volume_controls(engine::World& world, engine::Transform& at, engine::Vec2 position,
                                VolumeRow row) {
    // Each closure holds its own copy of the row, since they outlive this call. The volume is
    // rounded before the step is added, so + on 0.83 gives (8 + 1) / 10 = 0.9, not 0.93.
    auto step = [row](float by) {
        return [row, by] { row.set((volume_in_steps(row.get()) + by) / kVolumeSteps); };
    };
    const float x = position.x;
    const float y = position.y;
    engine::Button& less = action_button(world, at, "-", {x + kStepButton / 2, y},
                                         {kStepButton, kStepButton}, step(-1), kQuietColor, 30);
    // Every volume row has the same "-" and "+" captions; the row's name tells the objects apart.
    less.game_object().set_name(row.name + " -");

    // Measured from the row's left edge, the [-] button's centre is at 26, the slider's at 52 + 20
    // + 130 = 202 and the [+] button's at 378. The window row on the sound page repeats these
    // three numbers to line up, so change both together.
    const float slider_x = x + kStepButton + 20 + kSliderWidth / 2;
    engine::Image& track = engine::create_image(
        world, at, row.name + " slider", {0.5f, 0.5f}, {slider_x, y}, {kSliderWidth, kSliderHeight},
        engine::Color::hex(0x11161c),
        engine::make_rounded_panel(static_cast<int>(kSliderWidth), static_cast<int>(kSliderHeight),
                                   kSliderHeight / 2, engine::Color::white(),
                                   engine::Color(1, 1, 1, 0.3f), 2));
    engine::RectTransform& fill = engine::create_ui_element(world, "fill", track.transform());
    fill.size_delta = {0, 0};
    auto& fill_look = fill.game_object().add_component<engine::Image>();
    fill_look.color = engine::Color::hex(0xffd54f);
    // The Slider sits on the track, so the fill, and the knob below, must not catch pointers meant
    // for it.
    fill_look.raycast_target = false;
    engine::RectTransform& handle = engine::create_ui_element(world, "handle", track.transform());
    // Taller than the track by 18: a handle of 34 on a track of 16.
    handle.size_delta = {kHandleWidth, kSliderHeight + 18};
    auto& knob = handle.game_object().add_component<engine::Image>();
    knob.picture = engine::make_rounded_panel(static_cast<int>(kHandleWidth),
                                              static_cast<int>(kSliderHeight + 18), 8,
                                              engine::Color::white(), engine::Color::white(), 0);
    knob.raycast_target = false;
    auto& slider = track.game_object().add_component<engine::Slider>();
    slider.min_value = 0;
    // The slider counts in whole steps from 0 to 10, not in volume; the two closures of the view
    // convert between them.
    slider.max_value = kVolumeSteps;
    slider.whole_numbers = true;
    slider.value = volume_in_steps(row.get());
    slider.fill_rect = &fill;
    slider.handle_rect = &handle;
    auto& view = track.game_object().add_component<kravok::live_slider>();
    view.source = [row] { return volume_in_steps(row.get()); };
    // The reverse of the source: step 7 is stored as 0.7.
    view.changed = [row](float steps) { row.set(steps / kVolumeSteps); };

    const float more_x = slider_x + kSliderWidth / 2 + 20 + kStepButton / 2;
    action_button(world, at, "+", {more_x, y}, {kStepButton, kStepButton}, step(1), kQuietColor, 30)
        .game_object()
        .set_name(row.name + " +");
    live_label(world, at, {more_x + kStepButton / 2 + 60, y}, {100, kRowHeight}, [row] {
        // Made from the rounded step, so 0.83 reads "80%", as the slider shows it.
        return std::to_string(static_cast<int>(volume_in_steps(row.get()) * 10)) + "%";
    });
    return less;
}

}  // namespace content::options
