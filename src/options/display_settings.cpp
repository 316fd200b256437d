/*
 * Connects the stored window settings with the live display. At start apply_stored_display copies
 * checked values into the options a window opens with; later the store_ functions and
 * step_window_size change the display and record the result. Bad stored values are replaced by
 * defaults on reading and logged, but are not rewritten. Vsync and window size are recorded only
 * if a present display accepts them.
 */
#include "options/display_settings.h"

#include <array>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/display.h"
#include "progress/preference_keys.h"

namespace kravok {
namespace {

// Must stay sorted by width, then height: step_window_size relies on this order to find the
// nearest size in one pass.
constexpr std::array<WindowSize, 5> kWindowSizes{
    {{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};
// What a stored window may be: from a small window up to an 8K screen.
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;
constexpr int kMaxWidth = 7680;
constexpr int kMaxHeight = 4320;

// A stored 0/1 switch; anything else (another kind, another number) is `fallback`.
bool stored_flag(const engine::PreferencesStore& prefs, std::string_view key, bool fallback) {
    if (!prefs.has_key(key)) return fallback;
    const int v = prefs.get_int(key, -1);
    // The kind is tested along with the number, so a float or a string does not count as a switch.
    // A stored 2 is logged and reads as the fallback.
    if (prefs.kind(key) == engine::PrefKind::Int && (v == 0 || v == 1)) return v == 1;
    engine::log_warning("preferences: \"" + std::string(key) + "\" is not 0 or 1; " +
                        (fallback ? "1" : "0") + " is used");
    return fallback;
}

WindowSize stored_window(const engine::PreferencesStore& prefs) {
    const WindowSize fallback{};
    // With neither side stored there is nothing wrong to report, so the default is returned
    // without a warning.
    if (!prefs.has_key(pref::window_width) && !prefs.has_key(pref::window_height)) return fallback;
    const bool ints = prefs.kind(pref::window_width) == engine::PrefKind::Int &&
                      prefs.kind(pref::window_height) == engine::PrefKind::Int;
    const WindowSize stored{prefs.get_int(pref::window_width), prefs.get_int(pref::window_height)};
    // Both sides must pass, or neither is used: a stored 1920 x 100 fails on its height, which is
    // under 180, and gives 1280 x 720 and not a mix of the two.
    if (ints && stored.width >= kMinWidth && stored.width <= kMaxWidth &&
        stored.height >= kMinHeight && stored.height <= kMaxHeight)
        return stored;
    engine::log_warning("preferences: the stored window size is not one a screen has; " +
                        std::to_string(fallback.width) + "x" + std::to_string(fallback.height) +
                        " is used");
    return fallback;
}

}  // namespace

std::span<const WindowSize> window_sizes() {
    return kWindowSizes;
}

DisplaySettings stored_display_settings(const engine::PreferencesStore& prefs) {
    DisplaySettings s;
    s.fullscreen = stored_flag(prefs, pref::fullscreen, false);
    s.window = stored_window(prefs);
    s.vsync = stored_flag(prefs, pref::vsync, true);
    return s;
}

void apply_stored_display(const engine::PreferencesStore& prefs, engine::DisplayOptions& options) {
    const DisplaySettings s = stored_display_settings(prefs);
    options.fullscreen = s.fullscreen;
    options.width = s.window.width;
    options.height = s.window.height;
    options.vsync = s.vsync;
}

void remember_fullscreen(engine::World& world) {
    auto* display = world.service<engine::Display>();
    auto* prefs = world.service<engine::PreferencesStore>();
    if (!display || !prefs) return;
    // The callback holds a plain pointer to the preferences, so they must outlive the display's
    // use of it. Assigning it replaces any callback set before.
    display->fullscreen_changed = [prefs](bool on) {
        prefs->set_int(pref::fullscreen, on ? 1 : 0);
    };
}

// The setting is written even in a world without a display, where it takes effect when the stored
// options are next applied.
void store_fullscreen(engine::World& world, bool on) {
    if (auto* display = world.service<engine::Display>()) display->set_fullscreen(on);
    engine::PreferencesStore::of(world).set_int(pref::fullscreen, on ? 1 : 0);
}

void step_window_size(engine::World& world, int direction) {
    auto* display = world.service<engine::Display>();
    if (!display || direction == 0) return;
    // Steps from the window's real size, which need not be one of the list: from 1366 x 768, +1
    // gives 1600 x 900 and -1 gives 1280 x 720.
    const engine::Vec2 now = display->size();
    const engine::Vec2 desktop = display->desktop_size();
    const WindowSize* next = nullptr;
    for (const WindowSize& size : kWindowSizes) {
        const bool fits = size.width <= desktop.x && size.height <= desktop.y;
        const bool bigger = size.width > now.x || (size.width == now.x && size.height > now.y);
        const bool smaller = size.width < now.x || (size.width == now.x && size.height < now.y);
        // A size too large for the desktop is passed over, so on a 1920 x 1080 desktop 2560 x 1440
        // is not reached. A headless display is exempt from this test.
        if (!fits && !display->headless()) continue;
        // Going up keeps the first bigger size and going down lets each smaller one replace the
        // last; in an ascending list both end on the nearest.
        if (direction > 0 && bigger && !next) next = &size;
        if (direction < 0 && smaller) next = &size;
    }
    if (!next || !display->set_window_size(next->width, next->height)) return;
    auto& prefs = engine::PreferencesStore::of(world);
    // Width and height are written in one transaction because stored_window judges them as a pair.
    prefs.transaction([&] {
        prefs.set_int(pref::window_width, next->width);
        prefs.set_int(pref::window_height, next->height);
    });
}

void store_vsync(engine::World& world, bool on) {
    auto* display = world.service<engine::Display>();
    // If the display refuses, the old setting stays stored; with no display at all the wish is
    // still recorded.
    if (display && !display->set_vsync(on)) return;
    engine::PreferencesStore::of(world).set_int(pref::vsync, on ? 1 : 0);
}

}  // namespace kravok
