#pragma once
// The game's sounds are made in code at start-up: tones with a pitch glide
// and an envelope (blips, zaps, whooshes), noise bursts (hits, crashes,
// steps), layers of both, and short looping tunes sequenced from notes.
// The same description always renders the same samples.
//
//     using namespace engine::synth;
//     auto thud = render(Noise{.seconds = 0.08f, .brightness = 0.2f});
//     auto snap = render(Tone{.wave = Wave::Square, .frequency = 900,
//                             .end_frequency = 200, .seconds = 0.06f});
//     auto punch = layered("punch", {{thud, 0, 1}, {snap, 0, 0.4f}});
//
//     Song song{.bpm = 132, .beats = 8};
//     song.tracks.push_back({Tone{.wave = Wave::Triangle}, melody("C3 - G3 - A#2 - G3 -")});
//     auto theme = music("theme", song);  // loop it on a source

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine::synth {

inline constexpr int kRate = 22050;  // plenty for synthesised effects

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds, sustain as a level 0 .. 1. When a
// sound is shorter than attack + decay + release, the three shrink in
// proportion.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    // The level at `t` seconds into a sound of `length` seconds.
    float level(float t, float length) const;
};

struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440;    // Hz at the start
    float end_frequency = 0;  // Hz at the end; 0 keeps the start pitch
    float seconds = 0.2f;
    float amplitude = 0.5f;
    Envelope envelope{};
};

struct Noise {
    float seconds = 0.15f;
    float amplitude = 0.5f;
    // 1 is white noise; lower values darken it (thuds rather than hiss).
    float brightness = 1.0f;
    Envelope envelope{0.001f, 0.06f, 0.25f, 0.05f};
    std::uint64_t seed = 1;
};

std::vector<float> render(const Tone& tone, int rate = kRate);
std::vector<float> render(const Noise& noise, int rate = kRate);

std::shared_ptr<const AudioClip> tone(std::string name, const Tone& tone, int rate = kRate);
std::shared_ptr<const AudioClip> noise_burst(std::string name, const Noise& noise,
                                             int rate = kRate);

// Rendered pieces mixed into one clip, each starting `at` seconds in.
struct Layer {
    std::vector<float> samples{};
    float at = 0;
    float gain = 1;
};
std::shared_ptr<const AudioClip> layered(std::string name, const std::vector<Layer>& layers,
                                         int rate = kRate);

// ---- music ----
// A note `beats` long starting at `beat`, pitched as a MIDI note number
// (60 is middle C, 69 the A at 440 Hz).
struct Note {
    float beat = 0;
    float beats = 1;
    int pitch = 60;
    float velocity = 1;
};
struct Track {
    Tone voice{};  // the wave, envelope and loudness; frequency and length come from the notes
    std::vector<Note> notes{};
};
struct Song {
    float bpm = 120;
    float beats = 16;  // the loop's length
    std::vector<Track> tracks{};
};

float midi_to_hz(float pitch);
// A melody written as text, one step per token: a note name with an
// optional sharp and an octave ("C4", "F#3"), "." for a rest and "-" to hold
// the previous note one more step. Each step is `beats_per_step` long.
// Tokens that are none of these are skipped with a log line.
std::vector<Note> melody(std::string_view steps, float beats_per_step = 0.5f, float start_beat = 0);
// The whole song as one clip that loops without a seam: sounds ringing
// past the end continue at the start. Louder than full scale is scaled down.
std::shared_ptr<const AudioClip> music(std::string name, const Song& song, int rate = kRate);

}  // namespace engine::synth
