#include "content/ui/options/options_pages.h"
#include "content/ui/options/options_rows.h"
#include "menus/audio/audio_switches.h"
#include "menus/audio/click.h"
#include "options/audio_volumes.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "progress/preference_keys.h"

namespace content::options {
namespace {

using engine::Vec2;

constexpr float kNameX = -440;
constexpr float kSwitchX = -150;
constexpr Vec2 kSwitchSize{120, 52};
constexpr float kVolumeX = -60;

// The switch as it is stored: "yes" while muted.
void flip_switch(engine::World& world, std::string_view key) {
    auto& prefs = engine::PreferencesStore::of(world);
    const bool muted = prefs.get_string(key, kravok::kSwitchPlaying) == kravok::kSwitchMuted;
    prefs.set_string(key, kravok::switch_value(!muted));
    kravok::send_click(world);
}

// MUSIC [ON] [-] ==== [+] 80%
engine::Button& audio_row(const PageArea& a, engine::Transform& page, const char* name, float y,
                          std::string_view key, bool music) {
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
    return on;
}

}  // namespace

kravok::options_menu::Page build_sound_page(const PageArea& a) {
    engine::RectTransform& page = engine::create_ui_element(a.world, "sound_page", a.card);
    page.stretch();
    engine::Transform& at = page.transform();
    const float top = a.centre.y + 170;
    engine::Button& music = audio_row(a, at, "MUSIC", top, kravok::pref::Music, true);
    audio_row(a, at, "SOUND", top - kRowHeight - 18, kravok::pref::Sound, false);
    kravok::options_menu::Page made;
    made.root = &page.game_object();
    made.first = &music;
    return made;
}

}  // namespace content::options
