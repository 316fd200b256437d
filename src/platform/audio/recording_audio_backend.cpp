/*
 * Stands in for a sound device by writing down what was started and how it is mixed. start() adds
 * a record to the ring and an entry to the playing voices; update() changes only that entry, and
 * it stays until stop() is called, whatever the clip's length.
 */
#include "platform/audio/recording_audio_backend.h"

namespace engine {

void PlayedSounds::push_back(PlayedSound sound) {
    if (capacity_ == 0) return;
    if (ring_.size() < capacity_) {
        ring_.push_back(std::move(sound));
        ++size_;
        return;
    }
    // A full ring writes over its oldest record. With capacity 3 and first_ 0 the fourth sound
    // lands in slot (0 + 3) % 3 = 0, and first_ moves to 1.
    const std::size_t slot = (first_ + size_) % capacity_;
    ring_[slot] = std::move(sound);
    if (size_ < capacity_) {
        ++size_;
    } else {
        first_ = (first_ + 1) % capacity_;
    }
}

// Set elements do not move when others are added, and names are not removed, so the returned view
// lasts as long as the recorder.
std::string_view RecordingAudioBackend::kept(std::string_view name) {
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.emplace(name).first;
    return *it;
}

VoiceInfo RecordingAudioBackend::kept(const VoiceInfo& info) {
    VoiceInfo copy = info;
    copy.source = kept(info.source);
    copy.group = kept(info.group);
    return copy;
}

int RecordingAudioBackend::start(const std::shared_ptr<const AudioClip>& clip,
                                 const VoiceInfo& info, const VoiceMix& mix) {
    ++total_;
    const VoiceInfo record = kept(info);
    const std::string_view clip_name = kept(clip->name());
    played_.push_back({clip_name, clip, record, mix});
    const int handle = next_handle_++;
    if (spare_entries_.empty()) {
        playing_.emplace(handle, Active{clip_name, record, mix});
    } else {
        auto entry = std::move(spare_entries_.back());
        spare_entries_.pop_back();
        // A map entry's key may be changed while it is outside the map, so an old entry is reused
        // without allocating.
        entry.key() = handle;
        entry.mapped() = {clip_name, record, mix};
        playing_.insert(std::move(entry));
    }
    return handle;
}

void RecordingAudioBackend::update(int handle, const VoiceMix& mix) {
    if (auto it = playing_.find(handle); it != playing_.end()) it->second.mix = mix;
}

void RecordingAudioBackend::stop(int handle) {
    // An unknown or already stopped handle extracts nothing and is ignored.
    if (auto entry = playing_.extract(handle)) spare_entries_.push_back(std::move(entry));
}

std::vector<std::string> RecordingAudioBackend::played_clips() const {
    std::vector<std::string> names;
    for (const PlayedSound& p : played_) names.emplace_back(p.clip);
    return names;
}

}  // namespace engine
