/*
 * Builds the page for audio and display settings. Each control reads its state afresh, the audio
 * rows from the stored preferences and the screen rows mostly from the Display service, and a
 * press goes through a function that stores the new setting. Nothing is cached in the page, so a
 * change made elsewhere shows up too. The one exception is whether vsync can be used, which is
 * settled while the page is built. All of the screen rows also work without a Display.
 */
#include "content/ui/options/options_pages.h"
#include "content/ui/options/options_rows.h"
#include "menus/audio/audio_switches.h"
#include "menus/audio/click.h"
#include "options/audio_volumes.h"
#include "options/display_settings.h"
#include "platform/core/engine.h"
#include "platform/render/display.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progress/preference_keys.h"

namespace content::options {
namespace {

using engine::Vec2;

constexpr float kNameX = -440;
// Centred here and 120 wide, the switch spans -210 to -90. That fits between the name, which ends
// at -220, and the volume controls, which begin at -60.
constexpr float kSwitchX = -150;
constexpr Vec2 kSwitchSize{120, 52};
constexpr float kVolumeX = -60;
constexpr float kSoundRowGap = 62;

// The switch as it is stored: "yes" while muted.
void flip_switch(engine::World& world, std::string_view key) {
    auto& prefs = engine::PreferencesStore::of(world);
    // A switch that was never stored reads as playing, so its first press mutes it.
    const bool muted = prefs.get_string(key, kravok::kSwitchPlaying) == kravok::kSwitchMuted;
    prefs.set_string(key, kravok::switch_value(!muted));
    // Sent after the new value is stored, so whatever handles the click finds the switch as it now
    // is.
    kravok::send_click(world);
}

// MUSIC [ON] [-] ==== [+] 80%
engine::Button& audio_row(const PageArea& a, engine::Transform& page, const char* name, float y,
                          std::string_view key, bool music) {
    // The closures capture the world and not `a`, which belongs to the caller and is gone once the
    // screen is built. `key` is only a view, so its characters must live as long as the buttons
    // do.
    engine::World& world = a.world;
    row_name(world, page, name, {kNameX, y});
    engine::Button& on = live_button(
        world, page, {kSwitchX, y}, kSwitchSize,
        [&world, key] {
            const auto& prefs = engine::PreferencesStore::of(world);
            return prefs.get_string(key, kravok::kSwitchPlaying) == kravok::kSwitchMuted ? "OFF"
                                                                                         : "ON";
        },
        [&world, key] { flip_switch(world, key); });
    on.game_object().set_name(std::string(name) + " switch");
    VolumeRow volume;
    volume.name = name;
    // Reads the store on every call, so the slider and the percentage follow any change to it.
    volume.get = [&world, music] {
        const kravok::AudioVolumes v = kravok::stored_volumes(engine::PreferencesStore::of(world));
        return music ? v.music : v.sound;
    };
    volume.set = [&world, music](float v) {
        if (music)
            kravok::store_music_volume(world, v);
        else
            kravok::store_sound_volume(world, v);
    };
    volume_controls(world, page, {kVolumeX, y}, volume);
    // The switch and not the [-] button, since it is the leftmost control of the row.
    return on;
}

engine::Display* display_of(engine::World& world) {
    // May be null, and the callers here test for that on every use.
    return world.service<engine::Display>();
}

const char* on_off(bool on) {
    return on ? "ON" : "OFF";
}

// FULLSCREEN [OFF], WINDOW [-] 1280 x 720 [+], VSYNC [ON]: what the display
// does now (F11 included), and what a press stores. The window's steps sit
// in the volumes' step columns, so the keys go straight up and down.
void screen_rows(engine::World& world, engine::Transform& page, float y) {
    row_name(world, page, "FULLSCREEN", {kNameX, y});
    live_button(
        world, page, {kSwitchX, y}, kSwitchSize,
        [&world] {
            engine::Display* d = display_of(world);
            return on_off(d && d->fullscreen());
        },
        [&world] {
            engine::Display* d = display_of(world);
            // The opposite of what the display does now, not of what was stored last. With no
            // display the state counts as off, so a press stores on.
            kravok::store_fullscreen(world, !(d && d->fullscreen()));
            kravok::send_click(world);
        })
        .game_object()
        .set_name("FULLSCREEN switch");

    y -= kSoundRowGap;
    row_name(world, page, "WINDOW", {kNameX, y});
    // Makes the action for one direction; the direction is copied into it because the action runs
    // long after this call.
    auto step = [&world](int direction) {
        return [&world, direction] {
            kravok::step_window_size(world, direction);
            kravok::send_click(world);
        };
    };
    // The offsets 26, 202 and 378 are those volume_controls arrives at for its [-], slider and
    // [+].
    action_button(world, page, "-", {kVolumeX + 26, y}, {52, 52}, step(-1), kQuietColor, 30)
        .game_object()
        .set_name("WINDOW -");
    live_label(world, page, {kVolumeX + 202, y}, {220, kRowHeight}, [&world] {
        engine::Display* d = display_of(world);
        // With no display there is no size to show, so a dash stands in for it.
        if (!d) return std::string("-");
        const engine::Vec2 size = d->size();
        return std::to_string(static_cast<int>(size.x)) + " x " +
               std::to_string(static_cast<int>(size.y));
    }).alignment = engine::TextAnchor::MiddleCenter;
    action_button(world, page, "+", {kVolumeX + 378, y}, {52, 52}, step(1), kQuietColor, 30)
        .game_object()
        .set_name("WINDOW +");

    y -= kSoundRowGap;
    row_name(world, page, "VSYNC", {kNameX, y});
    engine::Display* d = display_of(world);
    // Decided once, here: it sets whether the switch can be pressed and whether the note beside it
    // exists. Only the caption is worked out again later.
    const bool can = d && d->vsync_available();
    engine::Button& vsync = live_button(
        world, page, {kSwitchX, y}, kSwitchSize,
        [&world] {
            engine::Display* now = display_of(world);
            return on_off(now && now->vsync_available() && now->vsync());
        },
        [&world] {
            engine::Display* now = display_of(world);
            kravok::store_vsync(world, !(now && now->vsync()));
            kravok::send_click(world);
        });
    vsync.game_object().set_name("VSYNC switch");
    // An unavailable vsync keeps its row and reads OFF, but takes no presses.
    vsync.interactable = can;
    if (!can) {
        engine::create_label(world, page, "only where a GPU draws the game", {0.5f, 0.5f},
                             {kVolumeX + 250, y}, {420, kRowHeight}, 22,
                             engine::TextAnchor::MiddleLeft)
            .color = engine::Color(1, 1, 1, 0.6f);
    }
}

}  // namespace

kravok::options_menu::Page build_sound_page(const PageArea& a) {
    engine::RectTransform& page = engine::create_ui_element(a.world, "sound_page", a.card);
    page.stretch();
    engine::Transform& at = page.transform();
    // Far enough under the tabs that the keys go from one tab to the other.
    const float top = a.centre.y + 70;
    engine::Button& music = audio_row(a, at, "MUSIC", top, kravok::pref::Music, true);
    audio_row(a, at, "SOUND", top - kSoundRowGap, kravok::pref::Sound, false);
    // Two row gaps down and 10 more to set the display rows apart from the audio ones. With a
    // centre of 0 they stand at -64, -126 and -188.
    screen_rows(a.world, at, top - 2 * kSoundRowGap - 10);
    kravok::options_menu::Page made;
    made.root = &page.game_object();
    // The screen starts its key navigation on this button.
    made.first = &music;
    return made;
}

}  // namespace content::options
