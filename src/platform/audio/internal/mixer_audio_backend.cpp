/*
 * Plays voices on SDL_mixer channels. start() converts the clip to the device's format, or takes
 * it from the cache, plays it on a free channel and returns a handle made of channel and
 * generation. The other calls turn that handle back into a channel through channel_of(), which
 * refuses a handle whose voice was stopped or whose channel was taken again. end_frame() then
 * frees converted clips no longer needed.
 */
#include "platform/audio/internal/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace engine {
namespace {

constexpr int kHandleShift = 8;  // low bits: channel; high bits: generation

}  // namespace

MixerAudioBackend::MixerAudioBackend() : audio_(SDL_INIT_AUDIO) {
    if (!audio_) {
        log_warning(std::string("sound unavailable: ") + SDL_GetError());
        return;
    }
    device_ = sdl::MixerDevice(48000, AUDIO_S16SYS, 2, 1024);
    if (!device_.ok()) {
        log_warning(std::string("could not open the sound device: ") + Mix_GetError());
        audio_ = sdl::Subsystems();
        return;
    }
    // The device may have opened with another format than the one asked for; chunk_for() converts
    // to what is read here.
    Mix_QuerySpec(&device_rate_, &device_format_, &device_channels_);
    Mix_AllocateChannels(kChannels);
    // Sized only once a device is open, which is why the methods test device_.ok() before they
    // index these.
    generation_.assign(kChannels, 0);
    channel_clip_.assign(kChannels, nullptr);
}

MixerAudioBackend::~MixerAudioBackend() {
    // No channel may still play a chunk while it is freed.
    if (device_.ok()) Mix_HaltChannel(-1);
    chunks_.clear();
}

// The cache is keyed by the clip's address. Each record also holds the clip itself, so the address
// cannot pass to another clip while the entry exists. Failures are not cached and are tried again
// at the next start.
Mix_Chunk* MixerAudioBackend::chunk_for(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk.get();
    sdl::AudioStreamPtr stream(
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->rate(),
                           device_format_, static_cast<Uint8>(device_channels_), device_rate_));
    if (!stream) {
        log_warning("cannot convert clip '" + clip->name() + "': " + SDL_GetError());
        return nullptr;
    }
    const std::vector<float>& samples = clip->samples();
    Converted converted;
    if (!samples.empty()) {
        SDL_AudioStreamPut(stream.get(), samples.data(),
                           static_cast<int>(samples.size() * sizeof(float)));
    }
    // The converter may hold back the last samples while it waits for more input; flushing
    // releases them, so the end of the clip is not cut off.
    SDL_AudioStreamFlush(stream.get());
    converted.bytes.resize(
        static_cast<std::size_t>(std::max(SDL_AudioStreamAvailable(stream.get()), 0)));
    if (!converted.bytes.empty()) {
        int got = SDL_AudioStreamGet(stream.get(), converted.bytes.data(),
                                     static_cast<int>(converted.bytes.size()));
        converted.bytes.resize(static_cast<std::size_t>(std::max(got, 0)));
    }
    if (converted.bytes.empty()) return nullptr;  // an empty clip has nothing to play
    // The chunk points into `bytes`; a vector's buffer stays put when the
    // record is moved into the map.
    converted.chunk.reset(
        Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size())));
    if (!converted.chunk) return nullptr;
    converted.clip = clip;
    Mix_Chunk* chunk = converted.chunk.get();
    chunks_.emplace(clip.get(), std::move(converted));
    return chunk;
}

// A volume of 0.5 becomes 64 of SDL_mixer's 128.
void MixerAudioBackend::apply(int channel, const VoiceMix& mix) {
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(mix.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // SDL_mixer's distance runs from 0 (at the ear) to 255 (far) and lowers
    // the volume linearly, so it carries our falloff as it is.
    float attenuation = std::clamp(mix.attenuation, 0.0f, 1.0f);
    // An attenuation of 0.25 gives 0.75 * 255, rounded to 191.
    auto distance = static_cast<Uint8>(std::lround((1.0f - attenuation) * 255.0f));
    // Rounding can turn 359.7 into 360, which the remainder brings back to 0.
    auto angle = static_cast<Sint16>(std::lround(mix.angle)) % 360;
    Mix_SetPosition(channel, angle, distance);
}

int MixerAudioBackend::start(const std::shared_ptr<const AudioClip>& clip, const VoiceInfo& info,
                             const VoiceMix& mix) {
    if (!device_.ok() || !clip) return -1;
    Mix_Chunk* chunk = chunk_for(clip);
    if (!chunk) return -1;
    // The first -1 asks for any free channel, and the call fails when all are busy. The loop count
    // is -1 for endless and 0 for a single pass.
    int channel = Mix_PlayChannel(-1, chunk, info.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    // A channel keeps the volume of its previous voice, so it is set right after the start.
    apply(channel, mix);
    // The first voice on channel 3 gets generation 1 and the handle (1 << 8) | 3 = 259.
    int generation = ++generation_[static_cast<std::size_t>(channel)] & 0xffffff;
    channel_clip_[static_cast<std::size_t>(channel)] = clip.get();
    return (generation << kHandleShift) | channel;
}

// Handle 259 splits into channel 3 and generation 1. Once that voice is stopped the channel's
// generation is 2, so the handle gives -1 and calls with it do nothing.
int MixerAudioBackend::channel_of(int handle) const {
    if (!device_.ok() || handle < 0) return -1;
    int channel = handle & ((1 << kHandleShift) - 1);
    if (channel >= kChannels) return -1;
    int generation = handle >> kHandleShift;
    return (generation_[static_cast<std::size_t>(channel)] & 0xffffff) == generation ? channel : -1;
}

void MixerAudioBackend::update(int handle, const VoiceMix& mix) {
    if (int channel = channel_of(handle); channel >= 0) apply(channel, mix);
}

void MixerAudioBackend::stop(int handle) {
    int channel = channel_of(handle);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // Makes the handle stale at once, without waiting for the channel to be used again.
    ++generation_[static_cast<std::size_t>(channel)];
    channel_clip_[static_cast<std::size_t>(channel)] = nullptr;
}

bool MixerAudioBackend::playing(int handle) const {
    int channel = channel_of(handle);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::end_frame() {
    if (!device_.ok()) return;
    // Sounds that ran out by themselves are cleared first; otherwise their channels would still
    // count as users of the clip below.
    for (int ch = 0; ch < kChannels; ++ch) {
        if (!Mix_Playing(ch)) channel_clip_[static_cast<std::size_t>(ch)] = nullptr;
    }
    // Let go of converted clips that only this cache still holds and that
    // no channel plays.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // A use count of 1 is the cache's own reference. The channels are checked too, since a
        // chunk must outlive its playback even if everyone else let go of the clip.
        bool in_use =
            it->second.clip.use_count() > 1 ||
            std::find(channel_clip_.begin(), channel_clip_.end(), it->first) != channel_clip_.end();
        if (in_use) {
            ++it;
            continue;
        }
        it = chunks_.erase(it);
    }
}

}  // namespace engine
