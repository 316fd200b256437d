#pragma once
// The window as the player sets it on the options screen: fullscreen, the
// window's size (one of a few sizes) and vsync, as they are stored
// ("fullscreen", "window_width", "window_height", "vsync") and as the
// display applies them. Each change is applied at once and stored; the
// stored settings open the window of the next windowed start.

#include <span>

#include "platform/prefs/preferences_store.h"

namespace engine {
struct DisplayOptions;
class World;
}  // namespace engine

namespace kravok {

struct WindowSize {
    int width = 1280;
    int height = 720;
    bool operator==(const WindowSize&) const = default;
};

// The sizes the options screen steps through, smallest first.
std::span<const WindowSize> window_sizes();

struct DisplaySettings {
    bool fullscreen = false;
    WindowSize window{};
    bool vsync = true;
};

// The stored settings; what is absent or out of range reads as the
// default (a window size either side of which is bad falls back whole).
DisplaySettings stored_display_settings(const engine::PreferencesStore& prefs);

// The stored settings into the options a window is opened with.
void apply_stored_display(const engine::PreferencesStore& prefs, engine::DisplayOptions& options);

// Keeps the fullscreen setting whenever the display changes it (F11 too).
void remember_fullscreen(engine::World& world);

// Each applies to the world's display at once and stores the setting.
void store_fullscreen(engine::World& world, bool on);
// The next size of window_sizes() above (+1) or below (-1) the window's
// present size that fits the desktop; nothing when there is none.
void step_window_size(engine::World& world, int direction);
void store_vsync(engine::World& world, bool on);

}  // namespace kravok
