// What the test ad network draws: the full-screen TEST AD screens over
// everything else, and the banner strip.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/world.h"
#include "platform/render/display.h"
#include "platform/services/test_ad_network.h"

namespace engine {
namespace {

// Laid out at 1280x720 and scaled to the window, as the game's screens are.
constexpr float kReferenceHeight = 720;
const Color kShade(0.02f, 0.02f, 0.04f, 0.92f);
const Color kPanel(0.93f, 0.78f, 0.16f, 1);
const Color kInk(0.08f, 0.08f, 0.1f, 1);
const Color kButton(0.12f, 0.12f, 0.16f, 0.95f);
const Color kButtonOff(0.35f, 0.35f, 0.38f, 0.8f);

TextLook look(int size, Color color, TextAnchor anchor = TextAnchor::MiddleCenter,
              bool bold = false) {
    TextLook t;
    // Small windows would shrink text to nothing: at 120 pixels high the scale is 1/6, so a 20
    // pixel line comes to 3 and is raised to 6.
    t.pixel_size = std::max(6, size);
    t.color = color;
    t.alignment = anchor;
    t.bold = bold;
    return t;
}

}  // namespace

// Used by both drawing and take_overlay_input, so a button is pressed where it is drawn; change
// positions here, not in one of the two. The scale follows the height alone. At 1280x720 it is 1
// and the panel is at 160, 90 with size 960 by 540, which puts the close button at 970, 110 and
// the skip button at 950, 544.
TestAdNetwork::Layout TestAdNetwork::layout(Vec2 screen) const {
    const float s = screen.y / kReferenceHeight;
    Layout l;
    l.panel = {screen.x / 2 - 480 * s, screen.y / 2 - 270 * s, 960 * s, 540 * s};
    l.close_button = {l.panel.x + l.panel.width - 150 * s, l.panel.y + 20 * s, 130 * s, 56 * s};
    l.skip_button = {l.panel.x + l.panel.width - 170 * s, l.panel.y + l.panel.height - 86 * s,
                     150 * s, 60 * s};
    l.progress_bar = {l.panel.x + 40 * s, l.panel.y + l.panel.height - 120 * s,
                      l.panel.width - 80 * s, 18 * s};
    const float bw = 640 * s, bh = 72 * s;
    // Y grows downwards, so 0 is the top edge. In a 720 pixel high window the bottom banner starts
    // at 648.
    const float by = banner_anchor_ == BannerAnchor::TopCenter ? 0 : screen.y - bh;
    l.banner = {screen.x / 2 - bw / 2, by, bw, bh};
    return l;
}

void TestAdNetwork::end_gui(World& world) {
    Display* display = world.service<Display>();
    Painter* painter = display && display->drawing() ? display->painter() : nullptr;
    if (!painter) return;
    // Drawing uses the painter's size from here on; begin_frame sets screen_ again from the input
    // when there is one.
    screen_ = painter->size();
    // The banner goes first so that a full-screen ad's shade and panel cover it.
    if (banner_visible_) draw_banner(*painter);
    if (showing_) draw_full_screen(*painter);
}

// Reads showing_ without a check, so it may only be called while an ad is up. Shapes are painted
// back to front: shade, panel, texts, then the controls.
void TestAdNetwork::draw_full_screen(Painter& painter) const {
    const float s = screen_.y / kReferenceHeight;
    const Layout l = layout(screen_);
    const bool video = showing_->settings.kind == AdPlacementKind::Rewarded;
    painter.fill_rect({0, 0, screen_.x, screen_.y}, kShade);
    painter.fill_rect(l.panel, kPanel);
    painter.draw_text("TEST AD", {l.panel.x, l.panel.y + 90 * s, l.panel.width, 120 * s},
                      look(static_cast<int>(96 * s), kInk, TextAnchor::MiddleCenter, true));
    const std::string what = video ? "Rewarded video" : "Interstitial";
    painter.draw_text(what + "  -  placement \"" + showing_->settings.id + "\"",
                      {l.panel.x, l.panel.y + 220 * s, l.panel.width, 40 * s},
                      look(static_cast<int>(28 * s), kInk));
    painter.draw_text("Shown by the test ad network: no real advertiser, nothing to buy.",
                      {l.panel.x, l.panel.y + 270 * s, l.panel.width, 32 * s},
                      look(static_cast<int>(20 * s), kInk));

    const double needed = video ? kVideoSeconds : kCloseAfterSeconds;
    // Rounds up, so 4.2 seconds into an interstitial the 0.8 left reads as 1. The max keeps the
    // count from going below 0 once the time has passed.
    const int seconds_left = static_cast<int>(std::ceil(std::max(0.0, needed - shown_for_)));
    if (video) {
        // Clamped because a video stays up past 15 seconds until it is closed. At 6 seconds the
        // share is 0.4, which fills 352 of the bar's 880 pixels at the reference size.
        const float done = static_cast<float>(std::clamp(shown_for_ / kVideoSeconds, 0.0, 1.0));
        painter.fill_rect(l.progress_bar, Color(0.2f, 0.2f, 0.22f, 1));
        painter.fill_rect({l.progress_bar.x, l.progress_bar.y, l.progress_bar.width * done,
                           l.progress_bar.height},
                          Color(0.85f, 0.15f, 0.12f, 1));
        const std::string status = close_available()
                                       ? "Reward earned"
                                       : "Reward in " + std::to_string(seconds_left) + " s";
        painter.draw_text(status, {l.progress_bar.x, l.progress_bar.y + 26 * s, 400 * s, 40 * s},
                          look(static_cast<int>(24 * s), kInk, TextAnchor::MiddleLeft));
        if (skip_available()) {
            painter.fill_rect(l.skip_button, kButton);
            painter.draw_text("Skip", l.skip_button,
                              look(static_cast<int>(26 * s), Color::white()));
        }
    }
    const bool can_close = close_available();
    // An interstitial shows its close box from the start, greyed and counting down. A video has
    // none until its 15 seconds are over, and the skip button goes away as it appears.
    if (can_close || !video) {
        painter.fill_rect(l.close_button, can_close ? kButton : kButtonOff);
        painter.draw_text(can_close ? "Close" : std::to_string(seconds_left), l.close_button,
                          look(static_cast<int>(26 * s), Color::white()));
    }
}

void TestAdNetwork::draw_banner(Painter& painter) const {
    const float s = screen_.y / kReferenceHeight;
    const Layout l = layout(screen_);
    painter.fill_rect(l.banner, kPanel);
    painter.fill_rect({l.banner.x, l.banner.y, 110 * s, l.banner.height}, kInk);
    painter.draw_text("TEST AD", {l.banner.x, l.banner.y, 110 * s, l.banner.height},
                      look(static_cast<int>(20 * s), kPanel, TextAnchor::MiddleCenter, true));
    // The text starts 120 units in, 10 past the dark label, and is 130 narrower than the strip,
    // which leaves 10 free at the right end.
    painter.draw_text("Banner placement \"" + banner_placement_ + "\"",
                      {l.banner.x + 120 * s, l.banner.y, l.banner.width - 130 * s, l.banner.height},
                      look(static_cast<int>(22 * s), kInk, TextAnchor::MiddleLeft));
}

}  // namespace engine
