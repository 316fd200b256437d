/*
 * Computes mono clips from descriptions of tones, noise and songs. The render() functions turn one
 * shape into samples: a wave or filtered noise, times amplitude, times the envelope's level at
 * that moment. layered() and music() add up several such sample runs and scale the sum down only
 * if it would clip. melody() turns text into the notes that music() plays. Unusable rates, and
 * lengths that are not positive and finite, are replaced or give no samples instead of failing.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/math/vec.h"

namespace engine::synth {
namespace {

// Half a second at a rate of 44100 is 22050 frames; fractions of a frame are dropped.
std::size_t frames_for(float seconds, int rate) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    // Ten minutes is far beyond any sound of the game; a runaway length
    // must not allocate gigabytes.
    return static_cast<std::size_t>(std::min(seconds, 600.0f) * static_cast<float>(rate));
}

int safe_rate(int rate) {
    return rate >= 1 ? rate : kRate;
}

// xorshift64*: small, fast, and the same everywhere.
struct NoiseSource {
    std::uint64_t state;
    // A state of 0 would stay 0 forever under the shifts, so seed 0 is replaced.
    explicit NoiseSource(std::uint64_t seed) : state(seed ? seed : 0x9e3779b97f4a7c15ull) {}
    float next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        std::uint64_t v = state * 0x2545f4914f6cdd1dull;
        // The top 24 bits fit a float exactly. Divided by 2^23 they span 0 to just under 2, so the
        // result lies from -1 to just under 1.
        return static_cast<float>(v >> 40) / static_cast<float>(1 << 23) - 1.0f;
    }
};

// The phase is the position within one cycle, 0 to 1. The triangle runs from -1 at 0 up to 1 at
// 0.5 and is back at 0 at 0.75. Noise ignores the phase and takes the next random value.
float wave_at(Wave wave, float phase, NoiseSource& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase * 2 * kPi);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle:
            return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Saw:
            return 2 * phase - 1;
        case Wave::Noise:
            return noise.next();
    }
    return 0;
}

void limit(std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak > 1.0f) {
        // One factor for all samples keeps their proportions: a peak of 1.96 scales everything by
        // 0.5.
        float scale = 0.98f / peak;
        for (float& s : samples) s *= scale;
    }
}

}  // namespace

float Envelope::level(float t, float length) const {
    // Written as negated comparisons so that a NaN time or length also gives 0.
    if (!(t >= 0) || !(t <= length) || length <= 0) return 0;
    float a = std::max(attack, 0.0f), d = std::max(decay, 0.0f), r = std::max(release, 0.0f);
    float s = clamp01(sustain);
    float total = a + d + r;
    // Stages too long for the sound shrink together. Attack 0.1, decay 0.1 and release 0.2 in a
    // length of 0.2 are halved to 0.05, 0.05 and 0.1.
    if (total > length) {
        float k = length / total;
        a *= k;
        d *= k;
        r *= k;
    }
    // Being below a means a is above 0, so the division is sound; the same holds for d on the next
    // step.
    if (t < a) return t / a;
    if (t < a + d) return 1 + (s - 1) * ((t - a) / d);
    float release_at = length - r;
    if (t < release_at) return s;
    // With sustain 0.5, release 0.2 and length 1, the level at 0.9 is 0.5 * 0.1 / 0.2 = 0.25.
    return r > 0 ? s * (length - t) / r : 0;
}

std::vector<float> render(const Tone& tone, int rate) {
    rate = safe_rate(rate);
    std::size_t n = frames_for(tone.seconds, rate);
    std::vector<float> out(n);
    float f0 = std::isfinite(tone.frequency) ? std::max(tone.frequency, 0.0f) : 0.0f;
    // An end frequency of 0 or less means no glide.
    float f1 =
        tone.end_frequency > 0 && std::isfinite(tone.end_frequency) ? tone.end_frequency : f0;
    float amplitude = std::isfinite(tone.amplitude) ? std::clamp(tone.amplitude, 0.0f, 1.0f) : 0.0f;
    // The fixed seed makes a noise tone come out the same on each render.
    NoiseSource noise(1);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        // Reaches exactly 1 on the last sample; a single sample has no span to divide by. Halfway
        // through a glide from 220 to 880 the pitch is 440, not the linear 550.
        float along = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        // An exponential glide sounds even to the ear; a linear one when a
        // pitch is zero.
        float f = (f0 > 0 && f1 > 0) ? f0 * std::pow(f1 / f0, along) : f0 + (f1 - f0) * along;
        out[i] = wave_at(tone.wave, static_cast<float>(phase), noise) * amplitude *
                 tone.envelope.level(t, tone.seconds);
        // The phase is summed step by step so that the wave stays continuous while the frequency
        // glides. Dropping whole cycles keeps it small and precise.
        phase += static_cast<double>(f) / rate;
        phase -= std::floor(phase);
    }
    return out;
}

std::vector<float> render(const Noise& shape, int rate) {
    rate = safe_rate(rate);
    std::size_t n = frames_for(shape.seconds, rate);
    std::vector<float> out(n);
    NoiseSource noise(shape.seed);
    // At 1 the noise passes unfiltered. The lower bound keeps the filter moving, as at 0 it would
    // stay silent.
    float b = std::isfinite(shape.brightness) ? std::clamp(shape.brightness, 0.01f, 1.0f) : 1.0f;
    float amplitude = std::isfinite(shape.amplitude) ? std::clamp(shape.amplitude, 0.0f, 1.0f) : 0.0f;
    float y = 0;
    for (std::size_t i = 0; i < n; ++i) {
        y += b * (noise.next() - y);  // one-pole low-pass
        float t = static_cast<float>(i) / static_cast<float>(rate);
        out[i] = y * amplitude * shape.envelope.level(t, shape.seconds);
    }
    return out;
}

std::shared_ptr<const AudioClip> tone(std::string name, const Tone& shape, int rate) {
    return AudioClip::make(std::move(name), safe_rate(rate), 1, render(shape, rate));
}

std::shared_ptr<const AudioClip> noise_burst(std::string name, const Noise& shape, int rate) {
    return AudioClip::make(std::move(name), safe_rate(rate), 1, render(shape, rate));
}

std::shared_ptr<const AudioClip> layered(std::string name, const std::vector<Layer>& layers,
                                         int rate) {
    rate = safe_rate(rate);
    std::vector<float> out;
    for (const Layer& l : layers) {
        // A negative or non-finite start counts as 0.
        std::size_t at = frames_for(l.at, rate);
        if (out.size() < at + l.samples.size()) out.resize(at + l.samples.size(), 0.0f);
        float gain = std::isfinite(l.gain) ? l.gain : 0.0f;
        for (std::size_t i = 0; i < l.samples.size(); ++i) out[at + i] += l.samples[i] * gain;
    }
    // Limited after summing, not per layer, so the balance between the layers is kept.
    limit(out);
    return AudioClip::make(std::move(name), rate, 1, std::move(out));
}

// Pitch 69 is 440 Hz and each 12 steps double it, so 81 is 880 Hz.
float midi_to_hz(float pitch) {
    return 440.0f * std::pow(2.0f, (pitch - 69.0f) / 12.0f);
}

// Each token separated by spaces takes one step of time: a note such as C#4, "." for a rest, or
// "-" to lengthen the note before it. "C4 - ." with a step of 1 gives one note of 2 beats, then a
// beat of silence.
std::vector<Note> melody(std::string_view steps, float beats_per_step, float start_beat) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    std::vector<Note> notes;
    float beat = start_beat;
    // True only right after a note or its hold, so notes.back() exists when it is used. A "-"
    // after a rest just passes its step in silence.
    bool can_hold = false;
    std::size_t i = 0;
    while (i < steps.size()) {
        while (i < steps.size() && std::isspace(static_cast<unsigned char>(steps[i]))) ++i;
        std::size_t start = i;
        while (i < steps.size() && !std::isspace(static_cast<unsigned char>(steps[i]))) ++i;
        std::string_view token = steps.substr(start, i - start);
        if (token.empty()) break;
        if (token == ".") {
            can_hold = false;
        } else if (token == "-") {
            if (can_hold) notes.back().beats += beats_per_step;
        } else {
            char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
            std::size_t k = 1;
            bool sharp = k < token.size() && token[k] == '#';
            if (sharp) ++k;
            // Exactly one digit must end the token, so "C", "C10" and "Bb3" are refused. The size
            // test also guards the read of token[k].
            bool octave_ok =
                k + 1 == token.size() && std::isdigit(static_cast<unsigned char>(token[k]));
            if (letter < 'A' || letter > 'G' || !octave_ok) {
                log_warning("melody: '" + std::string(token.substr(0, 16)) + "' is not a note");
                can_hold = false;
            } else {
                int octave = token[k] - '0';
                // Octaves begin at C: A4 is 12 * 5 + 9 = 69 and C#4 is 60 + 1 = 61.
                int pitch = 12 * (octave + 1) + kSemitone[letter - 'A'] + (sharp ? 1 : 0);
                notes.push_back({beat, beats_per_step, pitch, 1.0f});
                can_hold = true;
            }
        }
        // A token that is not a note still uses up its step, which keeps the later notes in time.
        beat += beats_per_step;
    }
    return notes;
}

std::shared_ptr<const AudioClip> music(std::string name, const Song& song, int rate) {
    rate = safe_rate(rate);
    float bpm = std::isfinite(song.bpm) && song.bpm > 0 ? song.bpm : 120.0f;
    float seconds_per_beat = 60.0f / bpm;
    std::size_t length = frames_for(song.beats * seconds_per_beat, rate);
    std::vector<float> out(length, 0.0f);
    // Returns before the remainders by length below, which need it to be above 0.
    if (length == 0) return AudioClip::make(std::move(name), rate, 1, std::move(out));
    for (const Track& track : song.tracks) {
        for (const Note& note : track.notes) {
            Tone t = track.voice;
            t.frequency = midi_to_hz(static_cast<float>(note.pitch));
            // A glide keeps its ratio on every note.
            float glide = track.voice.frequency > 0 && track.voice.end_frequency > 0
                              ? track.voice.end_frequency / track.voice.frequency
                              : 1.0f;
            t.end_frequency = t.frequency * glide;
            t.seconds = note.beats * seconds_per_beat;
            t.amplitude = track.voice.amplitude * clamp01(note.velocity);
            std::vector<float> samples = render(t, rate);
            // Positions wrap around the end, so the clip loops without cutting notes off. In a
            // song of 8 s, a note of 1 s starting at 7.5 s sounds its second half over the first
            // 0.5 s.
            std::size_t at = frames_for(note.beat * seconds_per_beat, rate) % length;
            for (std::size_t i = 0; i < samples.size(); ++i) out[(at + i) % length] += samples[i];
        }
    }
    limit(out);
    return AudioClip::make(std::move(name), rate, 1, std::move(out));
}

}  // namespace engine::synth
