#include "platform/audio/recording_audio_backend.h"

namespace engine {

int RecordingAudioBackend::start(const std::shared_ptr<const AudioClip>& clip,
                                 const VoiceInfo& info, const VoiceMix& mix) {
    ++total_;
    played_.push_back({clip->name(), clip, info, mix});
    while (played_.size() > capacity_) played_.pop_front();
    int handle = next_handle_++;
    playing_[handle] = {clip->name(), info, mix};
    return handle;
}

void RecordingAudioBackend::update(int handle, const VoiceMix& mix) {
    if (auto it = playing_.find(handle); it != playing_.end()) it->second.mix = mix;
}

std::vector<std::string> RecordingAudioBackend::played_clips() const {
    std::vector<std::string> names;
    for (const PlayedSound& p : played_) names.push_back(p.clip);
    return names;
}

}  // namespace engine
