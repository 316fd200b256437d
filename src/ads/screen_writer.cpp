/*
 * Collects debug messages in one string and draws it with the immediate-mode GUI. Writing finds or
 * creates the single holder object, and both writing and drawing first ask the ad facade whether
 * debug is on.
 */
#include "ads/screen_writer.h"

#include "ads/advertisements.h"
#include "platform/ui/gui.h"

namespace kravok {

void ScreenWriter::Write(engine::World& world, std::string_view message) {
    if (!Advertisements::Instance(world).debug) return;
    ScreenWriter* writer = world.find_object_of_type<ScreenWriter>(true);
    if (!writer) {
        engine::GameObject& holder = world.create_object(kObjectName);
        // The holder outlives scene changes, so the log carries on from one scene to the next.
        world.dont_destroy_on_load(holder);
        writer = &holder.add_component<ScreenWriter>();
        writer->log_ += "\nDebugMessages instance created on DebugMessagesHolder";
    }
    writer->log_ += '\n';
    writer->log_ += message;
}

void ScreenWriter::on_gui() {
    if (!Advertisements::Instance(world()).debug) return;
    engine::Gui* gui = engine::Gui::of(world());
    if (!gui) return;
    const float w = gui->screen_width();
    const float h = gui->screen_height();
    engine::GuiStyle text;
    text.alignment = engine::TextAnchor::UpperLeft;
    text.font_size = 14;
    gui->label({0, 0, w, h}, log_, text);
    // On a 1280 by 720 screen the button starts at 1180, 620. The label is drawn first, so a click
    // empties the log only after this pass has shown it.
    if (gui->button(
            {w - kClearButtonSize, h - kClearButtonSize, kClearButtonSize, kClearButtonSize},
            "Clear")) {
        Clear();
    }
}

}  // namespace kravok
