// The music and sound switches: a fresh install plays both; a press stores
// "yes" and mutes every source of that kind within the frame; the pictures
// start with their own switch's state; the sound bank's flags.
#include <gtest/gtest.h>

#include "menus/audio/game_manager_1.h"
#include "menus/audio/music_sound_on_off.h"
#include "menus/audio/sprite_switch.h"
#include "menus/hub/main_menu_1.h"
#include "menus/menu_world.h"
#include "platform/audio/audio_source.h"
#include "platform/render/procedural_pictures.h"
#include "platform/ui/image.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;

// Follows a press on the menu's switches to what is heard and seen. The press stores a string, the
// sound sources take on the new state in the next frame, and the picture handed to the press
// changes at once. The sources are not handed to the menu, so the tests let a frame run before
// they look at them. GameManager1 has mute flags of its own, which are statics filled when one is
// made.
engine::AudioSource& switched_source(menus_test::MenuWorld& mw, const char* name, bool music) {
    engine::GameObject& o = mw.world().create_object(name);
    auto& s = o.add_component<engine::AudioSource>();
    o.add_component<kravok::music_sound_on_off>().isMusic = music;
    return s;
}

class Switches : public ::testing::Test {
  protected:
    // The flags are statics and outlive the world. The sound bank test leaves isSoundMute true,
    // which would otherwise reach whichever test runs next.
    void TearDown() override {
        kravok::GameManager1::isMusicMute = false;
        kravok::GameManager1::isSoundMute = false;
    }
    menus_test::MenuWorld mw;
};

TEST_F(Switches, AFreshInstallPlaysAndAPressMutesEveryMusicSourceWithinTheFrame) {
    engine::AudioSource& menu_music = switched_source(mw, "menu_music", true);
    engine::AudioSource& level_music = switched_source(mw, "ingamemusic", true);
    engine::AudioSource& clicks = switched_source(mw, "clicks", false);
    auto& menu = mw.world().create_object("menu").add_component<kravok::main_menu_1>();
    mw.world().run_frames(1);
    EXPECT_FALSE(menu.isMusicMute);
    EXPECT_FALSE(menu.isSoundMute);
    // A missing key counts as playing, and starting the menu must not write a default in its
    // place.
    EXPECT_FALSE(mw.prefs().has_key(pref::Music));  // nothing written for playing
    EXPECT_FALSE(menu_music.mute || level_music.mute || clicks.mute);

    // A press without a picture object is allowed: the switch is still stored. "yes" means muted,
    // not playing.
    menu.music_clicked(nullptr);
    EXPECT_EQ(mw.prefs().get_string(pref::Music), "yes");
    mw.world().run_frames(1);
    EXPECT_TRUE(menu_music.mute);
    EXPECT_TRUE(level_music.mute);
    // The press on music must leave the sources of the other kind alone.
    EXPECT_FALSE(clicks.mute);

    menu.sound_clicked(nullptr);
    // The second press on music stores "no" and does not remove the key, so from now on the key
    // exists even while music plays.
    menu.music_clicked(nullptr);
    mw.world().run_frames(1);
    EXPECT_EQ(mw.prefs().get_string(pref::Music), "no");
    EXPECT_EQ(mw.prefs().get_string(pref::Sound), "yes");
    EXPECT_FALSE(menu_music.mute);
    EXPECT_TRUE(clicks.mute);
    // Three presses were made in this test, two on music and one on sound, and each gives one
    // click.
    EXPECT_EQ(mw.camera->clicks, 3);
}

TEST_F(Switches, PicturesStartWithTheirOwnSwitchAndFollowItsPresses) {
    // Only the music key is stored, so the two pictures must start out different. A picture that
    // read the wrong key would show up in the checks after the first frame.
    mw.prefs().set_string(pref::Music, "yes");  // music muted, sound playing
    auto playing = engine::make_solid_picture(2, 2, engine::Color::white());
    auto muted = engine::make_solid_picture(2, 2, engine::Color::black());
    auto make = [&](const char* name, bool music) -> engine::GameObject& {
        // Made inactive and switched on only when both pictures and isMusic are set, so the
        // component does not wake half wired.
        engine::GameObject& o = mw.inactive(name);
        o.add_component<engine::Image>();
        auto& look = o.add_component<kravok::sprite_switch>();
        look.image_1 = playing;
        look.image_2 = muted;
        look.isMusic = music;
        o.set_active(true);
        return o;
    };
    engine::GameObject& music = make("music", true);
    engine::GameObject& sound = make("sound", false);
    auto& menu = mw.world().create_object("menu").add_component<kravok::main_menu_1>();
    mw.world().run_frames(1);
    EXPECT_EQ(music.get_component<engine::Image>()->picture, muted);
    EXPECT_EQ(sound.get_component<engine::Image>()->picture, playing);

    // Each press is given the object whose picture should change, and no frame runs before the
    // checks.
    menu.music_clicked(&music);  // now playing
    menu.sound_clicked(&sound);  // now muted
    EXPECT_EQ(music.get_component<engine::Image>()->picture, playing);
    EXPECT_EQ(sound.get_component<engine::Image>()->picture, muted);
}

TEST_F(Switches, TheSoundBankFlagsAreReadWhenAGameManager1IsMade) {
    mw.prefs().set_string(pref::Sound, "yes");
    mw.world().create_object("gm").add_component<kravok::GameManager1>();
    mw.world().run_frames(1);
    EXPECT_TRUE(kravok::GameManager1::isSoundMute);
    EXPECT_FALSE(kravok::GameManager1::isMusicMute);
    mw.prefs().set_string(pref::Sound, "no");
    mw.world().run_frames(1);
    // The store already says "no", yet the flag keeps the value read when the component was made.
    EXPECT_TRUE(kravok::GameManager1::isSoundMute);  // only a new one reads again
}

}  // namespace
