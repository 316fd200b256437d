#pragma once
// A sound device that keeps a record instead of making noise: what started
// (clip, volume, position, loop, ...), and how each playing voice is mixed
// right now. Headless runs use it (there is no sound device there) and
// tests read it to hear what the game played.
//
// Recording a sound allocates nothing once the run has seen its names and
// filled its record: names are kept once (records point at them), the
// record is a ring of fixed size and finished voices' entries are reused,
// so a headless run or a benchmark measures the game, not the recorder.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace engine {

struct PlayedSound {
    std::string_view clip;  // the clip's name
    std::shared_ptr<const AudioClip> clip_data;
    VoiceInfo info;
    VoiceMix mix;  // as mixed when it started
};

// The newest records, oldest first, in a ring that keeps its storage.
class PlayedSounds {
  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PlayedSound;
        using difference_type = std::ptrdiff_t;
        using pointer = const PlayedSound*;
        using reference = const PlayedSound&;
        const_iterator(const PlayedSounds* of, std::size_t at) : of_(of), at_(at) {}
        reference operator*() const { return (*of_)[at_]; }
        pointer operator->() const { return &(*of_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

      private:
        const PlayedSounds* of_;
        std::size_t at_;
    };

    // The storage is taken at once, so recording never allocates for it.
    explicit PlayedSounds(std::size_t capacity) : capacity_(capacity) { ring_.reserve(capacity); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const PlayedSound& operator[](std::size_t i) const {
        return ring_[(first_ + i) % ring_.size()];
    }
    const PlayedSound& front() const { return (*this)[0]; }
    const PlayedSound& back() const { return (*this)[size_ - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    // The oldest record makes room when the ring is full.
    void push_back(PlayedSound sound);
    void clear() {
        ring_.clear();
        first_ = 0;
        size_ = 0;
    }

  private:
    std::size_t capacity_;
    // In order from its start until it holds capacity_ records; then it
    // wraps, first_ marking the oldest.
    std::vector<PlayedSound> ring_;
    std::size_t first_ = 0;
    std::size_t size_ = 0;
};

class RecordingAudioBackend final : public AudioBackend {
  public:
    // Keeps the newest `capacity` records, so a long headless run does not
    // grow without end.
    explicit RecordingAudioBackend(std::size_t capacity = 4096) : played_(capacity) {}

    int start(const std::shared_ptr<const AudioClip>& clip, const VoiceInfo& info,
              const VoiceMix& mix) override;
    void update(int handle, const VoiceMix& mix) override;
    void stop(int handle) override;
    bool playing(int handle) const override { return playing_.count(handle) > 0; }

    const PlayedSounds& played() const { return played_; }
    // Sounds started since the recorder was made, also those dropped from
    // played() for space.
    std::uint64_t total_played() const { return total_; }
    void clear() { played_.clear(); }
    // Names of the clips started, oldest first.
    std::vector<std::string> played_clips() const;

    struct Active {
        std::string_view clip;
        VoiceInfo info;
        VoiceMix mix;  // as mixed in the latest frame
    };
    const std::map<int, Active>& active() const { return playing_; }

  private:
    // The kept copy of a name; the views in records point at it.
    std::string_view kept(std::string_view name);
    VoiceInfo kept(const VoiceInfo& info);

    PlayedSounds played_;
    std::map<int, Active> playing_;
    // Entries of stopped voices, taken again by the next ones.
    std::vector<std::map<int, Active>::node_type> spare_entries_;
    std::set<std::string, std::less<>> names_;
    std::uint64_t total_ = 0;
    int next_handle_ = 1;
};

}  // namespace engine
