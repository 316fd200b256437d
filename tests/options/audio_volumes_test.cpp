// The stored volumes as the mixer gets them: what a bad stored value reads
// as, and a music source and an effect each scaled by their own volume.
#include "options/audio_volumes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/synth.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

namespace pref = kravok::pref;

// Follows a volume from the preferences to the mixer. The first test feeds stored_volumes one
// stored value at a time; the second plays a looping source in each group, stores a volume for
// each and reads from a recording backend what the voices were mixed at. Both use 1.0 as the
// answer to a bad value.
TEST(AudioVolumes, WhatAStoredValueReadsAs) {
    struct Row {
        const char* what;
        std::function<void(engine::PreferencesStore&)> store;
        float reads_as;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Type matters as much as range: a float 0 is a valid silence and reads as 0, while an int 0
    // is no volume at all and reads as 1.
    const Row rows[] = {
        {"absent: full volume", [](engine::PreferencesStore&) {}, 1.0f},
        {"a volume", [](engine::PreferencesStore& p) { p.set_float(pref::music_volume, 0.3f); },
         0.3f},
        {"silence", [](engine::PreferencesStore& p) { p.set_float(pref::music_volume, 0); }, 0},
        {"below 0", [](engine::PreferencesStore& p) { p.set_float(pref::music_volume, -0.5f); },
         1.0f},
        {"above 1", [](engine::PreferencesStore& p) { p.set_float(pref::music_volume, 7); }, 1.0f},
        {"not a number",
         [nan](engine::PreferencesStore& p) { p.set_float(pref::music_volume, nan); }, 1.0f},
        {"an int", [](engine::PreferencesStore& p) { p.set_int(pref::music_volume, 0); }, 1.0f},
        {"text", [](engine::PreferencesStore& p) { p.set_string(pref::music_volume, "0.2"); },
         1.0f},
    };
    for (const Row& row : rows) {
        // A new store for each row, so a value written by one row cannot reach the next.
        engine::PreferencesStore prefs;
        row.store(prefs);
        const kravok::AudioVolumes v = kravok::stored_volumes(prefs);
        EXPECT_FLOAT_EQ(v.music, row.reads_as) << row.what;
        // The rows write only the music key, so the sound volume has to stay at the value it has
        // when absent.
        EXPECT_FLOAT_EQ(v.sound, 1.0f) << row.what << ": the other volume is untouched";
    }
}

TEST(AudioVolumes, MusicAndEffectsAreEachScaledByTheirOwnVolume) {
    testing_support::ProgressWorld pw;
    auto& w = pw.world();
    auto& mixer =
        w.add_service<engine::AudioSystem>(std::make_unique<engine::RecordingAudioBackend>());
    auto clip = engine::synth::tone("beep", engine::synth::Tone{});
    engine::AudioSource& music = w.create_object("music").add_component<engine::AudioSource>();
    music.output_group = engine::kMusicGroup;
    music.clip = clip;
    // Looping keeps both voices among the active ones until the mix is read, however short the
    // tone is.
    music.loop = true;
    music.play();
    engine::AudioSource& effect = w.create_object("hit").add_component<engine::AudioSource>();
    // No output group is set here: the effect stays in the default group, which the mixer knows by
    // the empty name.
    effect.clip = clip;
    effect.loop = true;
    effect.play();

    // Both sources are already playing, so the new volumes must reach running voices and not just
    // later ones.
    kravok::store_music_volume(w, 0.25f);
    kravok::store_sound_volume(w, 0.5f);
    w.run_frames(1);
    EXPECT_FLOAT_EQ(pw.prefs().get_float(pref::music_volume), 0.25f);
    EXPECT_FLOAT_EQ(pw.prefs().get_float(pref::sound_volume), 0.5f);
    // -1 is no possible volume, so a voice that was not found fails the checks below.
    float heard_music = -1, heard_effect = -1;
    for (const auto& [handle, voice] : mixer.recording()->active()) {
        (voice.info.group == engine::kMusicGroup ? heard_music : heard_effect) = voice.mix.volume;
    }
    EXPECT_FLOAT_EQ(heard_music, 0.25f);
    EXPECT_FLOAT_EQ(heard_effect, 0.5f);

    // Out of range is clamped on the way in.
    kravok::store_sound_volume(w, 3);
    EXPECT_FLOAT_EQ(pw.prefs().get_float(pref::sound_volume), 1.0f);
    // The clamped 1 has to reach the mixer as well as the preferences, replacing the 0.5 from
    // before.
    EXPECT_FLOAT_EQ(mixer.group_volume(""), 1.0f);

    // A bad value in the store on the next start: full volume, not silence.
    pw.prefs().set_float(pref::music_volume, -3);
    // The -3 was written straight into the preferences, past the clamp in store_music_volume, so
    // the reading side has to deal with it. The group stood at 0.25, so 1.0 also shows that the
    // volume was applied again.
    kravok::apply_stored_volumes(w);
    EXPECT_FLOAT_EQ(mixer.group_volume(engine::kMusicGroup), 1.0f);
}

}  // namespace
