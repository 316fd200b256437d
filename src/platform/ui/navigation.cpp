#include "platform/ui/navigation.h"

#include <cmath>
#include <limits>

#include "platform/input/input.h"
#include "platform/input/pad_buttons.h"

namespace engine {
namespace {

// Rows of buttons rarely line up to the pixel.
constexpr float kRowTolerance = 24.0f;
// A sideways step costs this much more than a step in the asked direction:
// enough that the button beside beats a nearer one up and aside (the main
// menu's ITEMS, SETTINGS and PLAY), little enough that a near button up
// and aside beats one straight ahead across the screen (from BACK up to the
// level grid, not to the header bar).
constexpr float kAcrossWeight = 1.25f;
// A neighbour must lie within 60 degrees of the direction asked for (the
// cosine), so a key never sends the focus somewhere off to the side.
constexpr float kMostOffAxis = 0.5f;

int held_direction(const Input& input, Key negative, Key positive, int pad_negative,
                   int pad_positive, float stick) {
    if (input.key(negative) || input.pad_button(pad_negative) ||
        stick <= -NavigationReader::kStickThreshold)
        return -1;
    if (input.key(positive) || input.pad_button(pad_positive) ||
        stick >= NavigationReader::kStickThreshold)
        return 1;
    return 0;
}

}  // namespace

NavigationCommand NavigationReader::read(const Input& input, double now) {
    NavigationCommand c;
    // The stick's up is positive; the screen's is negative.
    const int dx = held_direction(input, Key::Left, Key::Right, pad::DpadLeft, pad::DpadRight,
                                  input.axis(kAxisHorizontal));
    const int dy = held_direction(input, Key::Up, Key::Down, pad::DpadUp, pad::DpadDown,
                                  -input.axis(kAxisVertical));
    if (dx != held_dx_ || dy != held_dy_) {
        held_dx_ = dx;
        held_dy_ = dy;
        next_repeat_ = now + kRepeatDelay;
        c.dx = dx;
        c.dy = dy;
    } else if ((dx != 0 || dy != 0) && now >= next_repeat_) {
        next_repeat_ = now + kRepeatInterval;
        c.dx = dx;
        c.dy = dy;
    }
    // A diagonal lean picks its stronger side, so the focus never skips.
    if (c.dx != 0 && c.dy != 0) c.dy = 0;
    c.submit = input.key_down(Key::Return) || input.pad_button_down(pad::A);
    c.back = input.key_down(Key::Escape) || input.pad_button_down(pad::B);
    return c;
}

int nearest_in_direction(std::span<const Rect> rects, int from, int dx, int dy) {
    if (from < 0 || from >= static_cast<int>(rects.size()) || (dx == 0 && dy == 0)) return -1;
    const Vec2 origin = rects[static_cast<std::size_t>(from)].center();
    const float len = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    const Vec2 dir{dx / len, dy / len};
    int best = -1;
    float best_score = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        if (i == from) continue;
        const Vec2 v = rects[static_cast<std::size_t>(i)].center() - origin;
        const float along = v.x * dir.x + v.y * dir.y;
        if (along <= 1.0f || along < kMostOffAxis * v.length()) continue;
        const float across = std::fabs(v.x * dir.y - v.y * dir.x);
        const float score = along + kAcrossWeight * across;
        if (score < best_score) {
            best_score = score;
            best = i;
        }
    }
    return best;
}

int first_in_reading_order(std::span<const Rect> rects) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        if (best < 0) {
            best = i;
            continue;
        }
        const Vec2 c = rects[static_cast<std::size_t>(i)].center();
        const Vec2 b = rects[static_cast<std::size_t>(best)].center();
        const bool higher_row = c.y < b.y - kRowTolerance;
        const bool same_row = std::fabs(c.y - b.y) <= kRowTolerance;
        if (higher_row || (same_row && c.x < b.x)) best = i;
    }
    return best;
}

}  // namespace engine
