/*
 * Synthesises the combat sounds, the menu sounds and the level music from code instead of loading
 * recordings. Small recipe helpers return noise settings, raw samples or lists of layers;
 * make_combat_clips turns these into named clips and files them in one bank.
 * register_combat_sounds only hands the maker to the world's resources, combat_clips asks the
 * resources for the bank, and combat_clip looks up a single name in it. Registration therefore has
 * to come before the first lookup.
 */
#include "content/sound/combat_sounds.h"

#include <vector>

#include "platform/audio/synth.h"
#include "platform/core/world.h"

namespace content {

namespace {

using namespace engine::synth;

// A body blow: a dark thump under a short snap, so it reads in a crowd.
std::vector<Layer> thump(float pitch, float seconds, float snap, std::uint64_t seed) {
    // The sine falls to 0.4 of its starting pitch and runs a fifth longer than the noise. For
    // punch_hit_a, with pitch 170 and 0.09 s, that is 0.09 s of noise over a glide from 170 to 68
    // Hz lasting 0.108 s. The square click stays 0.025 s long whatever the blow; `snap` sets only
    // how strongly it is mixed in.
    return {
        {render(Noise{.seconds = seconds, .amplitude = 0.55f, .brightness = 0.22f, .seed = seed}),
         0, 1},
        {render(Tone{.wave = Wave::Sine,
                     .frequency = pitch,
                     .end_frequency = pitch * 0.4f,
                     .seconds = seconds * 1.2f,
                     .amplitude = 0.6f,
                     .envelope = {0.002f, 0.04f, 0.4f, 0.05f}}),
         0, 1},
        {render(Tone{.wave = Wave::Square,
                     .frequency = 1400,
                     .end_frequency = 300,
                     .seconds = 0.025f,
                     .amplitude = 0.3f}),
         0, snap},
    };
}

// A whoosh: noise that swells and fades.
Noise whoosh(float seconds, float brightness, std::uint64_t seed) {
    // The envelope times are fractions of the length, so the swell keeps its shape at any
    // duration. For 0.16 s the rise takes 0.072 s and the final fade 0.048 s; the three times add
    // up to 0.95 of the length and so fit inside it.
    return {.seconds = seconds,
            .amplitude = 0.35f,
            .brightness = brightness,
            .envelope = {seconds * 0.45f, seconds * 0.2f, 0.5f, seconds * 0.3f},
            .seed = seed};
}

// A short vocal grunt: two detuned buzzy tones gliding like a voice.
std::vector<Layer> grunt(float from, float to, float seconds, std::uint64_t seed) {
    // Both tones share this envelope so that they swell and fade as one voice. Only the final fade
    // scales with the length: 0.16 s gives a fade of 0.064 s.
    const Envelope env{0.015f, 0.05f, 0.7f, seconds * 0.4f};
    // The factor 2.01 puts the second tone just off the octave. A grunt from 230 Hz has its
    // partner at 462.3 Hz, 2.3 Hz away from the saw's own second harmonic, and that small mismatch
    // makes a slow, rough beating. The noise adds breath to the first 0.6 of the sound.
    return {
        {render(Tone{.wave = Wave::Saw,
                     .frequency = from,
                     .end_frequency = to,
                     .seconds = seconds,
                     .amplitude = 0.22f,
                     .envelope = env}),
         0, 1},
        {render(Tone{.wave = Wave::Triangle,
                     .frequency = from * 2.01f,
                     .end_frequency = to * 2.01f,
                     .seconds = seconds,
                     .amplitude = 0.2f,
                     .envelope = env}),
         0, 1},
        {render(Noise{
             .seconds = seconds * 0.6f, .amplitude = 0.12f, .brightness = 0.5f, .seed = seed}),
         0, 1},
    };
}

// Returns bare samples, not a clip, so a caller can place the result in a layer with its own start
// time. The closing fade is 0.4 of the length, for example 0.04 s of a 0.1 s blip.
std::vector<float> blip(Wave wave, float freq, float end, float seconds, float amplitude = 0.4f) {
    return render(Tone{.wave = wave,
                       .frequency = freq,
                       .end_frequency = end,
                       .seconds = seconds,
                       .amplitude = amplitude,
                       .envelope = {0.003f, 0.03f, 0.6f, seconds * 0.4f}});
}

// Notes one after another, each `step` seconds apart.
std::vector<Layer> arpeggio(Wave wave, std::initializer_list<float> pitches, float step,
                            float length, float amplitude = 0.35f) {
    // `step` is the distance between the starts of notes, not a pause between them, so notes
    // overlap whenever `length` is larger. The pickup sound, with step 0.05 and length 0.09,
    // starts its notes at 0, 0.05 and 0.1 s, each running 0.04 s into the next. A step of 0 starts
    // all notes together, which makes a chord.
    std::vector<Layer> out;
    float at = 0;
    for (float p : pitches) {
        // Pitches are MIDI note numbers, where 69 is 440 Hz and 12 more doubles the frequency: the
        // {69, 81} of button_start is 440 Hz, then 880 Hz.
        out.push_back({blip(wave, midi_to_hz(p), 0, length, amplitude), at, 1});
        at += step;
    }
    return out;
}

std::shared_ptr<const engine::AudioClip> level_music() {
    // Sixteen beats at 118 a minute come to about 8.1 s. The level scene plays the clip in a loop,
    // so the end has to lead back into the start.
    Song song{.bpm = 118, .beats = 16};
    song.tracks.push_back(
        {Tone{.wave = Wave::Triangle, .amplitude = 0.32f, .envelope = {0.005f, 0.08f, 0.6f, 0.08f}},
         melody("A1 . A2 . A1 . G2 . F1 . F2 . G1 . G2 .", 0.5f)});
    song.tracks.push_back(
        {Tone{.wave = Wave::Square, .amplitude = 0.09f, .envelope = {0.01f, 0.1f, 0.5f, 0.1f}},
         melody("A3 - C4 E4 D4 - C4 . A3 - G3 A3 C4 - B3 .", 0.5f)});
    Track hats{
        Tone{.wave = Wave::Noise, .amplitude = 0.06f, .envelope = {0.001f, 0.03f, 0.0f, 0.02f}},
        {}};
    // Starts run from 0.25 to 15.75 in half-beat steps, so all 32 notes stay within the 16 beats
    // and none falls on a kick, which comes on whole beats.
    for (int i = 0; i < 32; ++i) hats.notes.push_back({i * 0.5f + 0.25f, 0.1f, 100, 1});
    song.tracks.push_back(std::move(hats));
    Track kick{Tone{.wave = Wave::Sine,
                    .end_frequency = 40,
                    .amplitude = 0.35f,
                    .envelope = {0.001f, 0.08f, 0.0f, 0.05f}},
               {}};
    // One kick a beat, from 0 to 15. The cast is needed because a braced list does not accept a
    // silent conversion from an int variable to float.
    for (int i = 0; i < 16; ++i) kick.notes.push_back({static_cast<float>(i), 0.25f, 33, 1});
    song.tracks.push_back(std::move(kick));
    return music("level_music", song);
}

}  // namespace

// The names given here are what other code asks for: the level scene looks up "level_music",
// "victory" and "air_support" by these exact strings. Renaming a clip without its callers makes
// their lookup return null. The noise seeds run from 11 to 46 without a repeat, so that no two
// noises share a pattern; a new sound should take a fresh one.
ClipBank make_combat_clips() {
    ClipBank bank;
    auto add = [&bank](std::shared_ptr<const engine::AudioClip> clip) {
        // A clip is filed under its own name, so a second clip of the same name would replace the
        // first. Reading the name in the same statement as the move is fine: std::move is only a
        // cast, and the pointer is emptied when the assignment itself runs.
        bank[clip->name()] = std::move(clip);
    };

    // ---- blows ----
    add(layered("punch_hit_a", thump(170, 0.09f, 0.6f, 11)));
    add(layered("punch_hit_b", thump(150, 0.1f, 0.5f, 12)));
    add(layered("kick_hit_a", thump(120, 0.13f, 0.4f, 13)));
    add(layered("kick_hit_b", thump(105, 0.14f, 0.35f, 14)));
    {
        auto heavy = thump(85, 0.22f, 0.5f, 15);
        // A brighter noise, 0.7 against the thump's 0.22, comes in 0.01 s late so that the crunch
        // follows the impact.
        heavy.push_back(
            {render(Noise{.seconds = 0.06f, .amplitude = 0.4f, .brightness = 0.7f, .seed = 16}),
             0.01f, 1});
        add(layered("heavy_hit", heavy));
    }
    add(layered("ground_punch_hit", thump(95, 0.16f, 0.3f, 17)));
    add(layered(
        "bat_hit",
        {{blip(Wave::Triangle, 520, 340, 0.07f, 0.5f), 0, 1},
         {render(Noise{.seconds = 0.06f, .amplitude = 0.4f, .brightness = 0.45f, .seed = 18}), 0,
          1},
         {blip(Wave::Sine, 140, 70, 0.1f, 0.4f), 0, 1}}));
    // The four high tones start at 0, 0.03, 0.06 and 0.1 s, so the shards ring one after another
    // while the noise of the break is still sounding.
    add(layered(
        "bottle_break",
        {{render(Noise{.seconds = 0.25f, .amplitude = 0.35f, .brightness = 1.0f, .seed = 19}), 0,
          1},
         {blip(Wave::Sine, 2600, 2500, 0.12f, 0.2f), 0.0f, 1},
         {blip(Wave::Sine, 3300, 3200, 0.1f, 0.18f), 0.03f, 1},
         {blip(Wave::Sine, 4100, 4000, 0.09f, 0.15f), 0.06f, 1},
         {blip(Wave::Sine, 2900, 2850, 0.08f, 0.15f), 0.1f, 1}}));
    add(layered(
        "projectile_hit",
        {{blip(Wave::Square, 900, 120, 0.12f, 0.3f), 0, 1},
         {render(Noise{.seconds = 0.1f, .amplitude = 0.4f, .brightness = 0.35f, .seed = 20}), 0,
          1}}));
    // Three short knocks at 0, 0.07 and 0.15 s stand for boards coming apart under one long burst
    // of noise.
    add(layered(
        "crate_break",
        {{render(Noise{.seconds = 0.3f, .amplitude = 0.45f, .brightness = 0.5f, .seed = 21}), 0, 1},
         {blip(Wave::Triangle, 300, 220, 0.06f, 0.4f), 0, 1},
         {blip(Wave::Triangle, 380, 260, 0.05f, 0.35f), 0.07f, 1},
         {blip(Wave::Triangle, 250, 180, 0.06f, 0.3f), 0.15f, 1}}));
    add(layered(
        "defend_hit",
        {{blip(Wave::Square, 720, 680, 0.05f, 0.25f), 0, 1},
         {blip(Wave::Sine, 1450, 1400, 0.16f, 0.3f), 0, 1},
         {render(Noise{.seconds = 0.04f, .amplitude = 0.3f, .brightness = 0.8f, .seed = 22}), 0,
          1}}));

    // ---- swings and throws ----
    add(noise_burst("swing_a", whoosh(0.16f, 0.55f, 23)));
    add(noise_burst("swing_b", whoosh(0.19f, 0.5f, 24)));
    add(noise_burst("heavy_swing", whoosh(0.28f, 0.3f, 25)));
    add(layered("throw", {{render(whoosh(0.22f, 0.6f, 26)), 0, 1},
                          {blip(Wave::Triangle, 500, 900, 0.15f, 0.15f), 0, 1}}));

    // ---- feet and bodies ----
    add(noise_burst("footstep_a",
                    Noise{.seconds = 0.05f, .amplitude = 0.35f, .brightness = 0.12f, .seed = 27}));
    add(noise_burst("footstep_b",
                    Noise{.seconds = 0.055f, .amplitude = 0.32f, .brightness = 0.15f, .seed = 28}));
    // The quieter noise at 0.12 s is a second, softer contact after the body's first thud.
    add(layered(
        "drop",
        {{render(Noise{.seconds = 0.2f, .amplitude = 0.5f, .brightness = 0.1f, .seed = 29}), 0, 1},
         {blip(Wave::Sine, 80, 38, 0.24f, 0.55f), 0, 1},
         {render(Noise{.seconds = 0.08f, .amplitude = 0.25f, .brightness = 0.12f, .seed = 30}),
          0.12f, 1}}));

    // ---- voices ----
    add(layered("jump_voice", grunt(190, 250, 0.12f, 31)));
    add(layered("jump_land_voice", grunt(170, 140, 0.08f, 32)));
    add(layered("hit_voice_a", grunt(230, 150, 0.16f, 33)));
    add(layered("hit_voice_b", grunt(210, 160, 0.14f, 34)));
    add(layered("knockdown_voice", grunt(270, 110, 0.32f, 35)));
    add(layered("death_voice", grunt(250, 70, 0.65f, 36)));
    // The enemy voices start at 160 Hz or lower and the voices above at 170 Hz or higher, which
    // helps the ear to tell the two groups apart.
    add(layered("enemy_hit_voice_a", grunt(150, 100, 0.15f, 37)));
    add(layered("enemy_hit_voice_b", grunt(135, 95, 0.17f, 38)));
    // This one glides upward, like the jump voice, and so sounds like effort; the other enemy
    // voices fall.
    add(layered("enemy_attack_voice", grunt(125, 165, 0.14f, 39)));
    {
        auto death = grunt(160, 55, 0.55f, 40);
        // The low noise starts at 0.4 s, while the 0.55 s cry is still fading, and ends at 0.6 s,
        // so the fall closes the sound.
        death.push_back(
            {render(Noise{.seconds = 0.2f, .amplitude = 0.3f, .brightness = 0.1f, .seed = 41}),
             0.4f, 1});
        add(layered("enemy_death", death));
    }

    // ---- pickups, spawns, the win ----
    add(layered("pickup", arpeggio(Wave::Triangle, {76, 81, 88}, 0.05f, 0.09f)));
    add(layered("health_pickup", arpeggio(Wave::Sine, {72, 76, 79, 84}, 0.06f, 0.14f, 0.4f)));
    add(tone("spawn", Tone{.wave = Wave::Sine,
                           .frequency = 180,
                           .end_frequency = 1100,
                           .seconds = 0.25f,
                           .amplitude = 0.25f}));
    {
        // Three quick notes lead at 0, 0.12 and 0.24 s. The chord repeats them an octave higher
        // (72, 76, 79 become 84, 88, 91), and its step of 0 starts its notes together.
        auto sting = arpeggio(Wave::Square, {72, 76, 79}, 0.12f, 0.14f, 0.18f);
        auto chord = arpeggio(Wave::Triangle, {84, 88, 91}, 0.0f, 0.9f, 0.25f);
        // Every chord note moves to 0.36 s, the place a fourth note of the run would have. If the
        // run's step of 0.12 changes, this has to change with it.
        for (Layer& l : chord) l.at = 0.36f;
        sting.insert(sting.end(), chord.begin(), chord.end());
        add(layered("victory", sting));
    }
    add(level_music());

    // ---- the menus' sound bank ----
    add(tone("click", Tone{.wave = Wave::Square,
                           .frequency = 1800,
                           .end_frequency = 1200,
                           .seconds = 0.03f,
                           .amplitude = 0.25f}));
    add(layered("button_start", arpeggio(Wave::Square, {69, 81}, 0.07f, 0.1f, 0.25f)));
    add(layered("back", arpeggio(Wave::Triangle, {79, 72}, 0.05f, 0.07f)));
    add(layered("buy", arpeggio(Wave::Triangle, {84, 91}, 0.06f, 0.12f)));
    add(layered("upgrade", arpeggio(Wave::Square, {67, 71, 74, 79}, 0.06f, 0.1f, 0.2f)));
    add(layered(
        "equip",
        {{blip(Wave::Square, 400, 300, 0.05f, 0.25f), 0, 1},
         {render(Noise{.seconds = 0.05f, .amplitude = 0.3f, .brightness = 0.7f, .seed = 42}), 0.04f,
          1}}));
    add(layered("medic", arpeggio(Wave::Sine, {76, 79, 83}, 0.08f, 0.2f)));
    add(layered("radio_request", arpeggio(Wave::Square, {86, 86, 91}, 0.09f, 0.07f, 0.2f)));
    // Three bursts of 0.12 s start 0.12 s apart, so they follow each other without a gap for 0.36
    // s. Their different seeds keep them from being exact copies.
    add(layered(
        "open_fire",
        {{render(Noise{.seconds = 0.12f, .amplitude = 0.5f, .brightness = 0.6f, .seed = 43}), 0, 1},
         {render(Noise{.seconds = 0.12f, .amplitude = 0.5f, .brightness = 0.6f, .seed = 44}), 0.12f,
          1},
         {render(Noise{.seconds = 0.12f, .amplitude = 0.5f, .brightness = 0.6f, .seed = 45}), 0.24f,
          1}}));
    // An aircraft passing low overhead: a roar that swells and dies away,
    // over an engine note that drops as it goes by.
    add(layered("air_support", {{render(Noise{.seconds = 2.6f,
                                              .amplitude = 0.5f,
                                              .brightness = 0.35f,
                                              .envelope = {1.1f, 0.3f, 0.7f, 1.0f},
                                              .seed = 46}),
                                 0, 1},
                                {render(Tone{.wave = Wave::Saw,
                                             .frequency = 190,
                                             .end_frequency = 95,
                                             .seconds = 2.6f,
                                             .amplitude = 0.16f,
                                             .envelope = {1.0f, 0.3f, 0.7f, 1.0f}}),
                                 0, 1}}));
    // Each note lasts three steps, so up to three sound at once and the run builds into a chord;
    // the last starts at 0.4 s.
    add(layered("mission_accomplish", arpeggio(Wave::Triangle, {67, 72, 76, 79, 84}, 0.1f, 0.3f)));
    add(layered("under_heavy_fire", arpeggio(Wave::Saw, {62, 61, 62, 61}, 0.12f, 0.1f, 0.15f)));
    add(layered("player_killed_a", arpeggio(Wave::Triangle, {67, 63, 60}, 0.15f, 0.3f)));
    add(layered("player_killed_b", arpeggio(Wave::Triangle, {65, 62, 58}, 0.15f, 0.3f)));
    add(layered("play", arpeggio(Wave::Square, {72, 79, 84}, 0.05f, 0.1f, 0.22f)));
    add(tone("locked", Tone{.wave = Wave::Square,
                            .frequency = 140,
                            .end_frequency = 120,
                            .seconds = 0.18f,
                            .amplitude = 0.25f}));
    add(layered("next", arpeggio(Wave::Triangle, {76, 83}, 0.05f, 0.08f)));
    add(layered("store_buy", arpeggio(Wave::Sine, {88, 93, 96}, 0.04f, 0.15f)));
    return bank;
}

// The bank is made on the first request, which can cost a frame or more. ClipBankWarmUp calls this
// during boot and drops the result, just to have that work done before a level needs it.
std::shared_ptr<const ClipBank> combat_clips(engine::World& world) {
    return world.resources().get<ClipBank>(kCombatClipsAsset);
}

// Returns null both when there is no bank and when the name is not in it, so a caller that uses
// the clip directly has to check first, as play_level_music does.
std::shared_ptr<const engine::AudioClip> combat_clip(engine::World& world, std::string_view name) {
    // The local pointer keeps the bank alive while the iterator into it is in use; the clip
    // returned is shared and does not depend on the bank afterwards.
    auto bank = combat_clips(world);
    if (!bank) return nullptr;
    auto it = bank->find(name);
    return it == bank->end() ? nullptr : it->second;
}

// Nothing is synthesised at this point: the lambda captures nothing and is only stored, so
// registering is cheap.
void register_combat_sounds(engine::World& world) {
    world.resources().add_asset<ClipBank>(
        kCombatClipsAsset, [] { return std::make_shared<const ClipBank>(make_combat_clips()); });
}

}  // namespace content
