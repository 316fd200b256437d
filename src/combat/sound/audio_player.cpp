#include "combat/sound/audio_player.h"

#include <algorithm>

#include "combat/sound/global_audio_player.h"
#include "combat/stage/game_settings.h"

namespace kravok {

namespace {
std::shared_ptr<const engine::AudioClip> pick(engine::World& world, const AudioItem& item) {
    if (item.clip.empty()) return nullptr;
    const int i = world.random().range(0, static_cast<int>(item.clip.size()));
    return item.clip[static_cast<std::size_t>(i)];
}

void log_unknown(std::string_view name) {
    engine::log_warning("no sfx found with name: " + std::string(name));
}
}  // namespace

void AudioPlayer::awake() {
    GlobalAudioPlayer::audioPlayer = this;
    engine::AudioSource* own = get_component<engine::AudioSource>();
    if (!own) own = &game_object().add_component<engine::AudioSource>();
    source = own;
    if (auto settings = GameSettings::Load(world())) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
}

void AudioPlayer::start() {
    make_holders();
}

void AudioPlayer::on_destroy() {
    if (GlobalAudioPlayer::audioPlayer == this) GlobalAudioPlayer::audioPlayer.reset();
}

void AudioPlayer::playSFX(std::string_view name) {
    bool found = false;
    for (const AudioItem& item : AudioList) {
        if (item.name != name) continue;
        found = true;
        engine::AudioSource* own = source.get();
        if (!own) continue;
        if (auto clip = pick(world(), item)) own->play_one_shot(clip);
        // The shared source takes the volume of the entry played last.
        own->volume = item.volume * sfxVolume;
        own->loop = item.loop;
    }
    if (!found) log_unknown(name);
}

void AudioPlayer::playSFXAtPosition(std::string_view name, engine::Vec3 worldPosition) {
    playSFXAtPosition(name, worldPosition, &transform().root());
}

void AudioPlayer::playSFXAtPosition(std::string_view name, engine::Vec3 worldPosition,
                                    engine::Transform* parent) {
    bool found = false;
    const float now = world().time().time();
    for (AudioItem& item : AudioList) {
        if (item.name != name) continue;
        found = true;
        // Too soon after the last one: the whole request is dropped, so a
        // flurry of hits does not stack the same sound.
        if (now - item.lastTimePlayed < item.MinTimeBetweenCall) return;
        item.lastTimePlayed = now;
        auto clip = pick(world(), item);
        if (!clip) continue;  // an entry without clips has nothing to be heard
        SoundHolder* holder = free_holder();
        if (!holder) continue;
        engine::AudioSource& voice = *holder->voice.get();
        engine::GameObject& object = voice.game_object();
        object.set_name(name);
        engine::Transform& home = transform().root();
        engine::Transform& under = parent ? *parent : home;
        // The holder's own pose is the identity, as a new child's is.
        if (object.transform().parent() != &under) object.transform().set_parent(&under, false);
        const bool lent = &under != &home;
        if (lent != holder->lent) lent_holders_ += lent ? 1 : -1;
        holder->lent = lent;
        object.transform().set_position(worldPosition);
        holder->started = ++sounds_started_;

        voice.clip = std::move(clip);
        voice.spatial_blend = 1.0f;
        voice.min_distance = 4.0f;
        voice.volume = item.volume * sfxVolume;
        if (engine::AudioSource* own = source.get()) {
            voice.output_group = own->output_group;
            // Muted with the player's own source (the sound switch).
            voice.mute = own->mute;
        }
        voice.loop = item.loop;
        voice.play();  // ends what a taken holder still played
    }
    if (!found) log_unknown(name);
}

void AudioPlayer::make_holders() {
    // Room for the longest name of the table, so naming a holder after its
    // sound never allocates.
    std::size_t longest = 0;
    for (const AudioItem& item : AudioList) longest = std::max(longest, item.name.size());
    while (holders_.size() < static_cast<std::size_t>(kSoundHolders)) {
        std::string name;
        name.reserve(longest);
        name = "Sound";
        engine::GameObject& o = world().create_object(std::move(name), &transform().root());
        holders_.push_back({&o.add_component<engine::AudioSource>()});
    }
}

AudioPlayer::SoundHolder* AudioPlayer::free_holder() {
    if (holders_.empty()) make_holders();
    // All busy: the oldest sound gives way to the new one. A new hit is
    // what the player just did and must be heard; the oldest is the one
    // nearest its end. A looping sound is never taken (it would not come
    // back); when every holder loops the new sound is dropped.
    SoundHolder* oldest = nullptr;
    for (SoundHolder& h : holders_) {
        engine::AudioSource* voice = h.voice.get();
        if (!voice) continue;  // gone with the object it followed; update() remakes it
        if (!voice->is_playing()) return &h;
        if (voice->loop) continue;
        if (!oldest || h.started < oldest->started) oldest = &h;
    }
    return oldest;
}

void AudioPlayer::update() {
    if (lent_holders_ == 0) return;
    for (SoundHolder& h : holders_) {
        if (!h.lent) continue;
        engine::AudioSource* voice = h.voice.get();
        if (voice && voice->is_playing()) continue;
        h.lent = false;
        --lent_holders_;
        if (voice) {
            voice->transform().set_parent(&transform().root(), false);
        } else {
            // The object it followed was destroyed, and the holder with it
            // (the sound stopped, as a child's does).
            h.voice = &world()
                           .create_object("Sound", &transform().root())
                           .add_component<engine::AudioSource>();
        }
    }
}

engine::GameObject& AudioPlayer::playMusic(std::string_view name) {
    engine::GameObject& music = world().create_object("Music");
    auto& player = music.add_component<engine::AudioSource>();
    player.output_group = engine::kMusicGroup;
    for (const AudioItem& item : AudioList) {
        if (item.name != name || item.clip.empty()) continue;
        player.clip = item.clip.front();
        player.loop = true;
        player.volume = item.volume * musicVolume;
        player.play();
    }
    return music;
}

}  // namespace kravok
