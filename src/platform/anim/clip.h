#pragma once
// Key-frame clips: tracks of values over time for the objects of an animated
// tree, plus events that call named operations at chosen times.
//
// A track addresses its target by `target` (see find_animation_target) and
// a property: the built-in transform properties "rotation" (local, Euler
// degrees in the data, blended as a rotation), "position" and "scale"
// (local), or any other name, which a component on the target answers
// through the Animatable interface (a UI colour's alpha, say). That keeps
// clips for bones and clips for UI effects one format.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/quat.h"
#include "platform/core/message.h"

namespace engine {

class Transform;

enum class TrackProperty { Rotation, Position, Scale, Custom };

enum class Interpolation {
    Linear,
    // Eases in and out between every pair of keys: snappy strikes and
    // settled holds without extra keys.
    Smooth,
    // Holds each key's value until the next key.
    Step,
};

// Up to four floats; a rotation keeps its quaternion in x, y, z, w.
struct AnimValue {
    float v[4] = {0, 0, 0, 0};

    static AnimValue of(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
    static AnimValue of(Quat q) { return {{q.x, q.y, q.z, q.w}}; }
    Vec3 vec3() const { return {v[0], v[1], v[2]}; }
    Quat quat() const { return {v[0], v[1], v[2], v[3]}; }
};

struct Keyframe {
    float time = 0;
    AnimValue value;
};

struct Track {
    std::string target;  // "" is the animated object itself
    TrackProperty property = TrackProperty::Rotation;
    std::string custom_property;  // the name, for TrackProperty::Custom
    int components = 3;           // floats per value (rotation: 4)
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;  // sorted by time, at least one

    // The value at `time` (held before the first and after the last key).
    AnimValue sample(float time) const;
    // "rotation", "position", "scale" or the custom name.
    std::string_view property_name() const;
};

struct ClipEvent {
    float time = 0;
    std::string function;
    MessageArg argument;  // none, string, float or int
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds, > 0
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // sorted by time
};

// The clips of one data file, found by name. Clips never move once the
// library is built, so pointers into it stay valid while it is held.
class ClipLibrary {
  public:
    ClipLibrary() = default;
    // `source` names where the clips came from, for messages.
    explicit ClipLibrary(std::vector<AnimationClip> clips, std::string source = {});

    const AnimationClip* find(std::string_view name) const;
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::string& source() const { return source_; }

  private:
    std::vector<AnimationClip> clips_;
    std::string source_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

// The object a track's target names under `root`: "" is the root itself, a
// path with '/' is followed child by child, and a plain name is searched for
// in the whole tree, depth first (bone names are unique within a rig).
Transform* find_animation_target(Transform& root, std::string_view target);

// The events a playhead passes when it moves from `from` to `to` (clip
// seconds within [0, length], either direction), in the order it meets
// them: for (int i = s.first; i != s.end; i += s.step). Going forward an
// event fires at from <= time < to; backwards at to < time <= from. An event
// exactly at the far end also fires when the move reaches that end
// (`reaches_end`), so a clip's last-frame event is not lost.
struct EventSpan {
    int first = 0;
    int end = 0;
    int step = 1;
    bool empty() const { return first == end; }
};
EventSpan passed_events(const AnimationClip& clip, float from, float to, bool reaches_end);

}  // namespace engine
