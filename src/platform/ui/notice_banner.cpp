/*
 * Draws each notice showing at `now` as a label, stacked downwards from the top margin, and puts
 * the GUI tint back afterwards.
 */
#include "platform/ui/notice_banner.h"

#include <algorithm>

#include "platform/core/notices.h"
#include "platform/ui/gui.h"

namespace engine {
namespace {

constexpr float kBannerMaxWidth = 960;
constexpr float kBannerHeight = 60;
constexpr float kMargin = 16;
constexpr float kGap = 8;
constexpr double kFadeSeconds = 1;

}  // namespace

void draw_notices(Gui& gui, Notices& notices, double now) {
    const auto& showing = notices.showing(now);
    if (showing.empty()) return;
    Gui::MatrixScope screen_pixels(gui, Mat4::identity());
    const Color saved_tint = gui.color;
    // On a 1280 pixel wide screen the banner is 960 wide and starts at x = 160; on a 600 pixel one
    // it shrinks to 568 and starts at 16.
    const float width = std::min(kBannerMaxWidth, gui.screen_width() - 2 * kMargin);
    const float x = (gui.screen_width() - width) / 2;
    GuiStyle style;
    style.background_color = Color(0.12f, 0.05f, 0.05f, 0.9f);
    style.font_size = 20;
    style.text_color = Color(1, 0.93f, 0.8f);
    float y = kMargin;
    for (const Notices::Notice& notice : showing) {
        double left = Notices::kShowSeconds - (now - notice.shown_since);
        // A notice with 0.25 seconds left is drawn at alpha 0.25, and the clamp holds alpha at 1
        // until the last second begins.
        float fade = static_cast<float>(std::clamp(left / kFadeSeconds, 0.0, 1.0));
        gui.color = Color(1, 1, 1, fade);
        gui.label({x, y, width, kBannerHeight}, notice.text, style);
        y += kBannerHeight + kGap;
    }
    gui.color = saved_tint;
}

}  // namespace engine
