// The effects player behind GlobalAudioPlayer, PlaySFXOnStart and the menu
// sound bank, heard through the recording sound device.
#include "combat/sound/audio_player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "combat/presentation_world.h"
#include "combat/sound/global_audio_player.h"
#include "combat/sound/play_fx.h"
#include "combat/sound/play_sfx_on_start.h"
#include "platform/audio/synth.h"

namespace {

using presentation_test::PresentationWorld;

// The name given here is what the recorder reports back, so tests tell sounds apart by it. The
// length matters only where a test waits for a sound to end or needs it to go on.
std::shared_ptr<const engine::AudioClip> clip(const char* name, float seconds = 0.1f) {
    return engine::synth::tone(name, {.seconds = seconds});
}

kravok::AudioItem item(const char* name, float volume,
                       std::vector<std::shared_ptr<const engine::AudioClip>> clips,
                       float min_time = 0, bool loop = false) {
    kravok::AudioItem i;
    i.name = name;
    i.volume = volume;
    i.MinTimeBetweenCall = min_time;
    i.loop = loop;
    i.clip = std::move(clips);
    return i;
}

class AudioTest : public PresentationWorld {
  protected:
    // The table is filled in after the component has been added, and tests play from it without
    // running a frame first. The player must therefore look entries up in AudioList at the time of
    // a call, not copy them when it starts.
    kravok::AudioPlayer& player(std::vector<kravok::AudioItem> table) {
        auto& o = world.create_object("AudioPlayer");
        auto& p = o.add_component<kravok::AudioPlayer>();
        p.AudioList = std::move(table);
        return p;
    }
    // Clearing the record after reading it makes each call report only what started since the
    // previous one. Several tests rely on this to show that a later call played nothing.
    std::vector<std::string> heard() {
        world.run_frames(1);  // sounds start at the end of the frame
        auto names = recorder->played_clips();
        recorder->clear();
        return names;
    }
    // An object that holds a positional sound carries the name of its table entry, which is how a
    // test finds it. Only objects with an AudioSource are looked at.
    std::vector<engine::GameObject*> sound_objects(const char* name) {
        std::vector<engine::GameObject*> out;
        for (auto* s : world.find_objects_of_type<engine::AudioSource>())
            if (s->name() == name) out.push_back(&s->game_object());
        return out;
    }
};

// Registration happens as the component is added, since no frame is run before the checks.
// Destroying the second player leaves no player at all: the first one does not take its place
// again.
TEST_F(AudioTest, ThePlayerRegistersItselfAndALaterOneReplacesIt) {
    auto& first = player({});
    EXPECT_EQ(kravok::GlobalAudioPlayer::audioPlayer.get(), &first);
    auto& second = player({});
    EXPECT_EQ(kravok::GlobalAudioPlayer::audioPlayer.get(), &second);
    world.destroy(&second.game_object());
    EXPECT_EQ(kravok::GlobalAudioPlayer::audioPlayer.get(), nullptr);
}

// The volume left on the shared source is 0.8 * 0.5 = 0.4 from the last matching entry. The first
// match would have left 0.4 * 0.5 = 0.2, and the entry between them, which does not match, 0.5.
TEST_F(AudioTest, TwoEntriesOfOneNameBothPlayAndTheSecondSetsTheVolume) {
    auto& p = player({item("Hit", 0.4f, {clip("a")}), item("Other", 1, {clip("o")}),
                      item("Hit", 0.8f, {clip("b")})});
    p.sfxVolume = 0.5f;
    kravok::GlobalAudioPlayer::PlaySFX("Hit");
    EXPECT_EQ(heard(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(p.source->volume, 0.4f);
}

TEST_F(AudioTest, UnknownNamesAreLoggedAndEmptyNamesOrNoPlayerPlayNothing) {
    engine::LogCapture log;
    kravok::GlobalAudioPlayer::PlaySFX("Hit");  // no player yet: silent, no line
    EXPECT_EQ(log.count("no sfx found"), 0);
    player({item("Hit", 1, {clip("a")})});
    kravok::GlobalAudioPlayer::PlaySFX("");
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("", {});
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(log.count("no sfx found"), 0);
    kravok::GlobalAudioPlayer::PlaySFX("Missing");
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Missing", {});
    // Two lines, one from the plain call and one from the positional call, so both paths report an
    // unknown name.
    EXPECT_EQ(log.count("no sfx found with name: Missing"), 2);
}

// The second entry has no limit of its own, yet it stays silent when the first is refused, because
// the refusal ends the whole call. Table order therefore matters for entries that share a name.
TEST_F(AudioTest, APositionalRepeatTooSoonIsRefusedWithEveryLaterEntry) {
    player({item("Step", 1, {clip("step")}, 0.5f), item("Step", 1, {clip("scuff")})});
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Step", {1, 0, 0});
    EXPECT_EQ(heard(), (std::vector<std::string>{"step", "scuff"}));
    world.run_seconds(0.2f);
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Step", {1, 0, 0});
    EXPECT_TRUE(heard().empty());  // the limited entry stops the whole call
    // This is over 0.6 s after the sound that played but only a little over 0.4 s after the
    // refused call. The sound is allowed, so a refused call does not start the 0.5 s limit again.
    world.run_seconds(0.4f);
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Step", {1, 0, 0});
    EXPECT_EQ(heard().size(), 2u);
}

TEST_F(AudioTest, TheFirstPositionalSoundOfALevelIsNotRefused) {
    // The game clock starts at 0: a limit longer than the time so far must
    // not hold back a sound that has never played.
    player({item("Drop", 1, {clip("drop")}, 5.0f)});
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Drop", {});
    EXPECT_EQ(heard().size(), 1u);
}

// One sound is placed at a point and one is hung under an object, to compare where their holders
// live. A sound without a parent sits under the player; one with a parent moves along with it.
TEST_F(AudioTest, PositionalSoundsArePlacedOnHoldersThatAreReused) {
    auto& p =
        player({item("Hit", 0.5f, {clip("hit", 0.2f)}), item("Engine", 1, {clip("hum")}, 0, true)});
    p.sfxVolume = 0.8f;
    auto& parent = world.create_object("Crate");
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Hit", {3, 1, 0});
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Engine", {0, 0, 0}, &parent.transform());
    world.run_frames(1);
    auto hits = sound_objects("Hit");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->transform().parent(), &p.transform());  // the player's root
    EXPECT_NEAR(hits[0]->transform().position().x, 3, 1e-5f);
    auto* source = hits[0]->get_component<engine::AudioSource>();
    EXPECT_EQ(source->spatial_blend, 1.0f);
    EXPECT_EQ(source->min_distance, 4.0f);
    // The entry's 0.5 times the player's sfxVolume of 0.8.
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_TRUE(source->is_playing());
    ASSERT_EQ(recorder->played().size(), 2u);
    EXPECT_EQ(recorder->played()[0].info.source, "Hit");
    EXPECT_EQ(recorder->played()[0].info.position, engine::Vec3(3, 1, 0));
    auto engines = sound_objects("Engine");
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_EQ(engines[0]->transform().parent(), &parent.transform());
    parent.transform().set_position({0, 0, 5});  // a sound under an object follows it
    world.run_frames(1);
    EXPECT_NEAR(engines[0]->transform().position().z, 5, 1e-5f);

    // Longer than the 0.2 s hit, so its holder is free again, while the looping engine keeps its
    // own.
    world.run_seconds(0.5f);
    EXPECT_FALSE(source->is_playing()) << "the hit is over";
    EXPECT_EQ(recorder->active().size(), 1u) << "the engine loops on";
    // Counted before the next sound, so that an equal count afterwards shows a holder was reused
    // and not created.
    const std::size_t objects = world.find_objects_of_type<engine::AudioSource>().size();
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Hit", {-2, 0, 0});
    world.run_frames(1);
    EXPECT_EQ(world.find_objects_of_type<engine::AudioSource>().size(), objects)
        << "a sound makes no object";
    EXPECT_EQ(recorder->played().back().info.position, engine::Vec3(-2, 0, 0));
}

// The engine takes one holder and the hits take all the others, each placed at its own number on
// x. The position thus tells the age of a hit: x = 1 is the oldest. The engine started before them
// all, so choosing by age alone would end the loop instead.
TEST_F(AudioTest, WhenEveryHolderIsBusyTheOldestSoundGivesWay) {
    player({item("Hit", 1, {clip("hit", 5.0f)}), item("Engine", 1, {clip("hum")}, 0, true)});
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Engine", {});
    for (int i = 1; i < kravok::AudioPlayer::kSoundHolders; ++i) {
        kravok::GlobalAudioPlayer::PlaySFXAtPosition("Hit", {static_cast<float>(i), 0, 0});
        // A frame passes between the hits so that they start at different times, which gives the
        // oldest one a clear meaning.
        world.run_frames(1);
    }
    // Every holder must really be busy here, or the next call would simply take a free one and
    // prove nothing.
    ASSERT_EQ(recorder->active().size(),
              static_cast<std::size_t>(kravok::AudioPlayer::kSoundHolders));
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Hit", {100, 0, 0});
    world.run_frames(1);
    std::vector<float> heard_at;
    bool engine_on = false;
    for (const auto& [handle, voice] : recorder->active()) {
        if (voice.info.loop)
            engine_on = true;
        else
            heard_at.push_back(voice.info.position.x);
    }
    EXPECT_TRUE(engine_on) << "a loop is never taken";
    // The number of hits is unchanged, since one ended and one began.
    ASSERT_EQ(heard_at.size(), static_cast<std::size_t>(kravok::AudioPlayer::kSoundHolders - 1));
    EXPECT_EQ(std::count(heard_at.begin(), heard_at.end(), 1.0f), 0) << "the oldest hit ended";
    EXPECT_EQ(std::count(heard_at.begin(), heard_at.end(), 100.0f), 1) << "the new one plays";
}

// Two holders leave the player's root, and one is destroyed together with the object it was lent
// to. The count at the end is full again only if the other returned after its sound and the lost
// one was replaced.
TEST_F(AudioTest, AHolderLentToAnObjectComesBackOrIsRemadeWhenTheObjectGoes) {
    auto& p = player({item("Spawn", 1, {clip("spawn", 0.2f)})});
    auto& stays = world.create_object("stays");
    auto& goes = world.create_object("goes");
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Spawn", {}, &stays.transform());
    kravok::GlobalAudioPlayer::PlaySFXAtPosition("Spawn", {}, &goes.transform());
    world.run_frames(1);
    world.destroy(&goes);  // mid-sound: its holder goes with it, and the sound
    world.run_frames(1);
    EXPECT_EQ(recorder->active().size(), 1u);
    // Longer than the 0.2 s clip, so the sound on the surviving object is over and its holder can
    // go home.
    world.run_seconds(0.4f);
    std::size_t home = 0;
    // Only sources directly under the player are counted, so a holder still lent out would leave
    // the count short.
    for (auto* s : world.find_objects_of_type<engine::AudioSource>())
        if (s->transform().parent() == &p.transform()) ++home;
    EXPECT_EQ(home, static_cast<std::size_t>(kravok::AudioPlayer::kSoundHolders));
}

// The volume is the entry's 0.5 times musicVolume 0.6, giving 0.3. The entry itself does not ask
// for looping; playMusic turns it on.
TEST_F(AudioTest, MusicLoopsTheFirstClipAtTheMusicVolume) {
    auto& p = player({item("Music", 0.5f, {clip("theme"), clip("other")})});
    p.musicVolume = 0.6f;
    engine::GameObject& music = p.playMusic("Music");
    auto* source = music.get_component<engine::AudioSource>();
    EXPECT_EQ(source->clip->name(), "theme");
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    EXPECT_TRUE(source->is_playing());
    // Created even when nothing matches.
    EXPECT_EQ(p.playMusic("Nothing").name(), "Music");
}

// The sfx name is set after the component is added, so the sound must be requested later, by the
// end of the first frame. Its holder ends up under the flash, so the sound goes wherever the flash
// goes.
TEST_F(AudioTest, PlaySFXOnStartPlaysWhereItsObjectAppears) {
    player({item("Spawn", 1, {clip("spawn")})});
    auto& flash = world.create_object("flash");
    flash.transform().set_position({2, 0, 1});
    flash.add_component<kravok::PlaySFXOnStart>().sfx = "Spawn";
    EXPECT_EQ(heard(), (std::vector<std::string>{"spawn"}));
    auto spawned = sound_objects("Spawn");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->transform().parent(), &flash.transform());
}

// The medic sound obeys the game's sound switch and the click does not, so with the switch on only
// the click is heard. Muting the AudioSource is a separate switch that also covers the click.
TEST_F(AudioTest, TheSoundSwitchSilencesOnlyTheGatedBankSounds) {
    auto& cam = world.create_object("Main Camera");
    auto& bank = cam.add_component<kravok::play_fx>();
    bank.medic_sound = clip("medic");
    bank.click_sound = clip("click");
    bank.play_medic_sound();
    world.run_frames(1);
    ASSERT_EQ(recorder->played().size(), 1u);
    EXPECT_FLOAT_EQ(recorder->played().back().info.volume, 0.3f);
    recorder->clear();

    // This is a static and would outlive the test; the fixture sets it back when it is built and
    // when it is destroyed.
    kravok::GameManager1::isSoundMute = true;
    bank.play_medic_sound();
    cam.send_message("Click");
    EXPECT_EQ(heard(), (std::vector<std::string>{"click"}));

    bank.source->mute = true;  // the source's own switch still silences it
    cam.send_message("Click");
    world.run_frames(1);
    // A muted source may still hold a voice on the device, so the mixed volume is checked and not
    // whether a voice is there.
    for (const auto& [handle, active] : recorder->active()) EXPECT_EQ(active.mix.volume, 0.0f);
}

// Which clip plays is left open, so each draw is only required to come from the list; both clips
// need not turn up. All ten calls fall in one frame and all ten are recorded. An empty list plays
// nothing.
TEST_F(AudioTest, APlayerKilledSoundIsOneOfItsClips) {
    auto& bank = world.create_object("Main Camera").add_component<kravok::play_fx>();
    bank.player_killed = {clip("k1"), clip("k2")};
    for (int i = 0; i < 10; ++i) bank.play_player_killed_sound();
    auto names = heard();
    ASSERT_EQ(names.size(), 10u);
    for (const auto& n : names) EXPECT_TRUE(n == "k1" || n == "k2");
    bank.player_killed.clear();
    bank.play_player_killed_sound();
    EXPECT_TRUE(heard().empty());
}

}  // namespace
