#include "combat/sound/audio_player.h"

#include "combat/sound/global_audio_player.h"
#include "combat/stage/game_settings.h"
#include "effects/time_to_live.h"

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

        engine::GameObject& holder = world().create_object(std::string(name), parent);
        holder.transform().set_position(worldPosition);
        auto& voice = holder.add_component<engine::AudioSource>();
        voice.clip = clip;
        voice.spatial_blend = 1.0f;
        voice.min_distance = 4.0f;
        voice.volume = item.volume * sfxVolume;
        if (engine::AudioSource* own = source.get()) {
            voice.output_group = own->output_group;
            // Muted with the player's own source (the sound switch).
            voice.mute = own->mute;
        }
        voice.loop = item.loop;
        voice.play();
        if (!item.loop && clip) holder.add_component<TimeToLive>().LifeTime = clip->length();
    }
    if (!found) log_unknown(name);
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
