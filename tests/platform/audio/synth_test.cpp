/*
 * Checks the sound generator by measuring what it produces: pitch by counting zero crossings,
 * loudness by the highest sample, noise by how much neighbours differ. render() gives bare
 * samples, while tone(), layered() and music() give named clips; melody() turns text into the
 * notes that a song's tracks play. Broken settings must lead to empty or bounded, finite output.
 * The final test covers the repairs AudioClip makes to its own input.
 */
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/log.h"

namespace engine::synth {
namespace {

// Upward zero crossings per second: the pitch of a plain wave.
float measured_hz(const std::vector<float>& s, int rate) {
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        // Strict on one side only, so a sample of exactly zero on the way up is counted once.
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    }
    // Over 2205 samples at 22050 a second one crossing is worth 10 Hz, so short stretches need
    // wide tolerances.
    return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(s.size());
}

float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

TEST(Synth, TonesHaveTheirLengthPitchAndLoudness) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        // The envelope holds full level throughout, so the peak equals the amplitude. An end
        // frequency of 0 means no glide. At 441 Hz a cycle is exactly 50 samples.
        Tone t{wave, 441, 0, 1.0f, 0.5f, Envelope{0, 0, 1, 0}};
        std::vector<float> s = render(t, 22050);
        ASSERT_EQ(s.size(), 22050u);
        EXPECT_NEAR(measured_hz(s, 22050), 441, 2) << static_cast<int>(wave);
        EXPECT_NEAR(peak(s), 0.5f, 0.01f) << static_cast<int>(wave);
    }
    auto clip = tone("beep", Tone{.frequency = 880, .seconds = 0.25f}, 8000);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->rate(), 8000);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

TEST(Synth, GlideEndsAtItsPitch) {
    Tone t{Wave::Sine, 200, 800, 2.0f, 0.5f, Envelope{0, 0, 1, 0}};
    std::vector<float> s = render(t, 22050);
    // The first and last tenth of a second. A linear glide climbs 30 Hz in that time, averaging
    // 215 at the start and 785 at the end, inside both tolerances.
    std::vector<float> first(s.begin(), s.begin() + 2205), last(s.end() - 2205, s.end());
    EXPECT_NEAR(measured_hz(first, 22050), 215, 25);
    EXPECT_NEAR(measured_hz(last, 22050), 750, 60);
}

TEST(Synth, EnvelopeShape) {
    Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, level;
    };
    // In a 1 second sound the release of 0.2 starts at 0.8, so 0.9 is halfway down from 0.5, at
    // 0.25. At 0.15 the decay is halfway from 1 to 0.5. Times outside the sound are silent.
    const Case cases[] = {{0, 0},        {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f}, {0.5f, 0.5f},
                          {0.9f, 0.25f}, {1.0f, 0},     {-1, 0},   {2, 0}};
    for (const Case& c : cases) EXPECT_NEAR(e.level(c.t, 1.0f), c.level, 1e-4f) << c.t;
    // Too short for its stages: they shrink, and the sound still rises and falls.
    EXPECT_NEAR(e.level(0.025f, 0.1f), 1.0f, 1e-4f);
    // The stages add up to 0.4 seconds and have 0.1, so each shrinks to a quarter: the attack
    // peaks at 0.025 and the release ends at 0.1.
    EXPECT_NEAR(e.level(0.1f, 0.1f), 0.0f, 1e-4f);
}

TEST(Synth, NoiseIsRepeatableAndDarkensWithBrightness) {
    Noise n{0.5f, 0.8f, 1.0f, Envelope{0, 0, 1, 0}, 7};
    // The same seed must give exactly the same samples, not merely similar ones.
    EXPECT_EQ(render(n), render(n));
    Noise other = n;
    other.seed = 8;
    EXPECT_NE(render(n), render(other));
    // Darker noise changes less from sample to sample.
    auto roughness = [](const std::vector<float>& s) {
        // The average step between neighbouring samples.
        double sum = 0;
        for (std::size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
        return sum / static_cast<double>(s.size());
    };
    Noise dark = n;
    dark.brightness = 0.05f;
    EXPECT_LT(roughness(render(dark)), roughness(render(n)) / 4);
    EXPECT_LE(peak(render(n)), 0.8f);
}

TEST(Synth, NonsenseSettingsGiveSilenceNotGarbage) {
    const Tone tones[] = {
        Tone{.seconds = -1.0f},
        Tone{.seconds = NAN},
        Tone{.frequency = NAN, .end_frequency = NAN, .seconds = 0.1f},
        Tone{.seconds = 0.1f, .amplitude = INFINITY},
        Tone{.wave = Wave::Square, .frequency = -5, .seconds = 0.1f},
    };
    for (const Tone& t : tones) {
        for (float v : render(t)) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);
    }
    // The loop above passes on empty output, so the negative length is checked by itself.
    EXPECT_TRUE(render(Tone{.seconds = -1.0f}).empty());
    // A runaway length is capped rather than allocating without end.
    EXPECT_LE(render(Noise{.seconds = 1e9f}, 100).size(), 600u * 100u);
}

TEST(Synth, LayersMixAtTheirOffsetsAndStayInRange) {
    std::vector<float> one(100, 0.8f);
    // An offset of 0.5 seconds is 50 samples, so the mix is 50 + 100 = 150 long and overlaps from
    // 50 to 99. There the sum is 1.6, too loud; clipping would leave 0.8 against 1 and lose the
    // ratio of two.
    auto clip = layered("thud", {{one, 0, 1}, {one, 0.5f, 1}}, 100);
    ASSERT_EQ(clip->frames(), 150u);
    const auto& s = clip->samples();
    EXPECT_LT(s[10], s[60]) << "the overlap is louder";
    EXPECT_LE(peak(s), 1.0f);
    EXPECT_NEAR(s[10] * 2, s[60], 1e-5f) << "scaled down as a whole, not clipped";
}

TEST(Synth, MelodyText) {
    // Each token is a step of half a beat. E4 starts at 0.5 and the dash holds it for a second
    // step; the dot is a silent step at 1.5, so A4 starts at 2. Small letters are read too.
    std::vector<Note> notes = melody("C4 E4 - . A4 F#3 c5", 0.5f);
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0].pitch, 60);
    EXPECT_EQ(notes[1].pitch, 64);
    EXPECT_FLOAT_EQ(notes[1].beats, 1.0f) << "held one more step";
    EXPECT_FLOAT_EQ(notes[2].beat, 2.0f) << "after the rest";
    EXPECT_EQ(notes[2].pitch, 69);
    EXPECT_EQ(notes[3].pitch, 54);
    EXPECT_EQ(notes[4].pitch, 72);
    EXPECT_NEAR(midi_to_hz(69), 440.0f, 1e-3f);
}

TEST(Synth, MalformedMelodyTokensAreSkipped) {
    LogCapture log;
    const char* cases[] = {"H4", "C", "C44", "C#", "Cb4", "#4", "- C4", ". - C4", "C4x"};
    for (const char* text : cases) {
        std::vector<Note> notes = melody(text, 1.0f);
        // The texts that hold a proper C4 must still yield it, while a bad token may yield
        // nothing. Reading Cb4 as a flat would give 59 and fail.
        for (const Note& n : notes) EXPECT_EQ(n.pitch, 60) << text;
    }
    EXPECT_TRUE(melody("", 1).empty());
    EXPECT_TRUE(melody("   \n\t ", 1).empty());
    EXPECT_GE(log.count("is not a note"), 6);
}

TEST(Synth, MusicLoopsWithoutASeam) {
    Song song;
    song.bpm = 120;
    song.beats = 4;  // two seconds
    Track bass{Tone{Wave::Triangle, 0, 0, 0, 0.5f, Envelope{0.01f, 0.1f, 0.6f, 0.3f}}, {}};
    bass.notes = melody("C3 G3 C3 G3", 1.0f);
    // Starts at beat 3.5 and lasts one beat, so half a beat, 0.25 seconds, reaches beyond the
    // loop. The clip must still be 2 seconds long.
    bass.notes.push_back({3.5f, 1.0f, 48, 1});  // rings past the end
    song.tracks.push_back(bass);
    auto clip = music("theme", song, 8000);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_LE(peak(clip->samples()), 1.0f);
    // The last note's tail is heard at the start of the loop.
    EXPECT_GT(std::fabs(clip->samples()[100]) + std::fabs(clip->samples()[101]), 0.0f);
    EXPECT_EQ(music("empty", Song{120, 0, {}})->frames(), 0u);
}

TEST(AudioClip, MendsWhatItIsGiven) {
    // A rate of 0 becomes the default and 5 channels become one. Samples that aren't finite turn
    // to 0, and 3.0 is limited to 1.
    AudioClip c("c", 0, 5, {0.5f, NAN, 3.0f, -INFINITY});
    EXPECT_EQ(c.rate(), AudioClip::kDefaultRate);
    EXPECT_EQ(c.channels(), 1);
    EXPECT_EQ(c.samples(), (std::vector<float>{0.5f, 0.0f, 1.0f, 0.0f}));
    // Three samples in two channels make one whole frame, which at 100 a second lasts 0.01
    // seconds.
    AudioClip stereo("s", 100, 2, {1, 1, 1});
    EXPECT_EQ(stereo.frames(), 1u) << "a partial frame is dropped";
    EXPECT_FLOAT_EQ(stereo.length(), 0.01f);
}

}  // namespace
}  // namespace engine::synth
