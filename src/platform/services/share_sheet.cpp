/*
 * Keeps a record of each shared text, puts the text on the SDL clipboard and draws a short notice.
 * share() sets the time at which the notice ends, and end_gui() draws it each frame until then.
 */
#include "platform/services/share_sheet.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/display.h"

namespace engine {

void ShareSheet::share(World& world, std::string_view title, std::string_view subject,
                       std::string_view text) {
    shared_.push_back({std::string(title), std::string(subject), std::string(text)});
    // The clipboard belongs to SDL's video layer; without it (no display
    // at all) the text is only kept here.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(std::string(text).c_str()) == 0) {
        clipboard_ = std::string(text);
    } else {
        clipboard_.clear();
        log_warning("share: no clipboard to put the text on");
    }
    // Sharing again while the notice is up restarts its full time.
    notice_until_ = world.time().realtime_precise() + kNoticeSeconds;
}

bool ShareSheet::notice_showing(const World& world) const {
    return world.time().realtime_precise() < notice_until_;
}

void ShareSheet::end_gui(World& world) {
    if (!notice_showing(world)) return;
    Display* display = world.service<Display>();
    // Painting is possible only while the display is drawing; otherwise this frame's notice is
    // skipped.
    Painter* painter = display && display->drawing() ? display->painter() : nullptr;
    if (!painter) return;
    const Vec2 screen = painter->size();
    // Sizes are laid out for a height of 720. At 1080 the scale is 1.5, giving a box of 990 by 84
    // and 33-pixel text; 330 is half the width, which centres the box.
    const float scale = screen.y / 720.0f;
    const Rect box{screen.x / 2 - 330 * scale, screen.y - 120 * scale, 660 * scale, 56 * scale};
    painter->fill_rect(box, Color(0.05f, 0.06f, 0.08f, 0.88f));
    TextLook look;
    look.pixel_size = static_cast<int>(22 * scale);
    look.alignment = TextAnchor::MiddleCenter;
    look.color = Color::white();
    painter->draw_text(kNotice, box, look);
}

}  // namespace engine
