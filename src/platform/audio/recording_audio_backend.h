#pragma once
// A sound device that keeps a record instead of making noise: what started
// (clip, volume, position, loop, ...), and how each playing voice is mixed
// right now. Headless runs use it (there is no sound device there) and
// tests read it to hear what the game played.

#include <cstdint>
#include <deque>
#include <map>

#include "platform/audio/audio_backend.h"

namespace engine {

struct PlayedSound {
    std::string clip;  // the clip's name
    std::shared_ptr<const AudioClip> clip_data;
    VoiceInfo info;
    VoiceMix mix;  // as mixed when it started
};

class RecordingAudioBackend final : public AudioBackend {
  public:
    // Keeps the newest `capacity` records, so a long headless run does not
    // grow without end.
    explicit RecordingAudioBackend(std::size_t capacity = 4096) : capacity_(capacity) {}

    int start(const std::shared_ptr<const AudioClip>& clip, const VoiceInfo& info,
              const VoiceMix& mix) override;
    void update(int handle, const VoiceMix& mix) override;
    void stop(int handle) override { playing_.erase(handle); }
    bool playing(int handle) const override { return playing_.count(handle) > 0; }

    const std::deque<PlayedSound>& played() const { return played_; }
    // Sounds started since the recorder was made, also those dropped from
    // played() for space.
    std::uint64_t total_played() const { return total_; }
    void clear() { played_.clear(); }
    // Names of the clips started, oldest first.
    std::vector<std::string> played_clips() const;

    struct Active {
        std::string clip;
        VoiceInfo info;
        VoiceMix mix;  // as mixed in the latest frame
    };
    const std::map<int, Active>& active() const { return playing_; }

  private:
    std::size_t capacity_;
    std::deque<PlayedSound> played_;
    std::map<int, Active> playing_;
    std::uint64_t total_ = 0;
    int next_handle_ = 1;
};

}  // namespace engine
