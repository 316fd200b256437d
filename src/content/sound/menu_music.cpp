/*
 * Builds one looped piece of music from note strings and registers it with the world's resources,
 * so later calls share one clip. The first call to menu_music stores a maker function under the
 * asset name, and the get that follows hands out the clip. The maker fills a Song with tracks,
 * each a Tone plus its notes, and music() renders them together.
 */
#include "content/sound/menu_music.h"

#include "platform/audio/synth.h"
#include "platform/core/world.h"

namespace content {
namespace {

constexpr const char* kMenuMusicAsset = "MenuMusic";

using namespace engine::synth;

std::shared_ptr<const engine::AudioClip> make_menu_music() {
    // At 96 beats a minute, 16 beats last 16 * 60 / 96 = 10 seconds.
    Song song{.bpm = 96, .beats = 16};
    // A slow bass walking under the chords.
    song.tracks.push_back(
        {Tone{.wave = Wave::Triangle, .amplitude = 0.3f, .envelope = {0.01f, 0.2f, 0.7f, 0.2f}},
         melody("D2 - - - A1 - - - B1 - - - G1 - - -", 0.5f)});
    // The chords, held.
    for (const char* voice : {"F3 - - - E3 - - - D3 - - - D3 - - -",
                              "A3 - - - A3 - - - F#3 - - - G3 - - -",
                              "D4 - - - C#4 - - - D4 - - - B3 - - -"}) {
        song.tracks.push_back(
            {Tone{.wave = Wave::Sine, .amplitude = 0.07f, .envelope = {0.3f, 0.4f, 0.8f, 0.6f}},
             melody(voice, 0.5f)});
    }
    // A plucked line over them.
    song.tracks.push_back(
        {Tone{.wave = Wave::Square, .amplitude = 0.05f, .envelope = {0.005f, 0.12f, 0.2f, 0.15f}},
         melody("A4 D5 F5 . E5 C#5 A4 . F#4 B4 D5 . G4 B4 D5 E5", 1.0f)});
    Track hats{
        Tone{.wave = Wave::Noise, .amplitude = 0.03f, .envelope = {0.001f, 0.03f, 0.0f, 0.02f}},
        {}};
    // One short tick halfway through each beat: the starts run 0.5, 1.5 up to 15.5, so the last
    // still falls inside the 16 beats.
    for (int i = 0; i < 16; ++i) hats.notes.push_back({i + 0.5f, 0.1f, 100, 1});
    song.tracks.push_back(std::move(hats));
    return music("menu_music", song);
}

}  // namespace

std::shared_ptr<const engine::AudioClip> menu_music(engine::World& world) {
    engine::Resources& resources = world.resources();
    // Registering only when the name is absent keeps this to once per world, however often the
    // menu asks.
    if (!resources.has_asset(kMenuMusicAsset)) {
        resources.add_asset<engine::AudioClip>(kMenuMusicAsset, [] { return make_menu_music(); });
    }
    return resources.get<engine::AudioClip>(kMenuMusicAsset);
}

}  // namespace content
