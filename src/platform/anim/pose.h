#pragma once
// The link between clip tracks and the objects they move: one channel per
// animated (target, property) under a root object, with the rest value it
// had when bound. A player samples clips into the channels, blends with a
// snapshot during cross-fades and applies the result.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace engine {

class Animatable;

class PoseBinding {
  public:
    // Binds every track of `clips` under `root`; tracks whose target or
    // property is missing are logged once and left out. Rebinding first puts
    // the old channels back to rest.
    void bind(GameObject& root, std::span<const AnimationClip* const> clips,
              std::string_view owner);
    void unbind();
    bool bound() const { return bound_; }
    std::size_t channel_count() const { return channels_.size(); }

    // values := the rest pose.
    void reset();
    // Overwrites the channels `clip` animates with its values at `time`.
    void sample(const AnimationClip& clip, float time);
    // Keeps the current values to blend from.
    void take_snapshot() { snapshot_ = values_; }
    // values := mix(snapshot, values, weight).
    void blend_from_snapshot(float weight);
    // Writes the values into the objects (skipping those destroyed since).
    void apply();

  private:
    struct Channel {
        Ref<GameObject> target;
        TrackProperty property = TrackProperty::Rotation;
        // Custom properties: the component that offers it; `animatable` is
        // only used while `custom` is alive.
        Ref<Component> custom;
        Animatable* animatable = nullptr;
        int custom_id = -1;
    };
    // What apply writes, packed: the channel's transform (null for custom
    // channels and destroyed targets) and property. Taken from the
    // channels again whenever the world's structure changed (every
    // destruction changes it), so a frame does not read each target's
    // liveness record again.
    struct Target {
        Transform* transform = nullptr;
        TrackProperty property = TrackProperty::Rotation;
    };
    static bool bind_target(Channel& c, Transform& t, const Track& track, const AnimationClip& clip,
                            std::string_view owner);
    AnimValue read(const Channel& c) const;
    void write(Channel& c, const AnimValue& v);
    void resolve_targets();

    std::vector<Channel> channels_;
    std::vector<Target> targets_;    // per channel
    std::uint64_t resolved_at_ = 0;  // the world's structure version then
    const World* world_ = nullptr;
    std::vector<AnimValue> rest_;  // per channel: its value when bound
    std::vector<AnimValue> values_;
    std::vector<AnimValue> snapshot_;
    // Per clip: the channel of each of its tracks, -1 when unbound.
    std::unordered_map<const AnimationClip*, std::vector<int>> tracks_;
    bool bound_ = false;
};

}  // namespace engine
