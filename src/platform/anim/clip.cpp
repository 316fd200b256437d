/*
 * Evaluates animation data: the value of a track at a time, the object a track drives, and the
 * events a playhead move passes. Keys and events are searched by bisection, so both lists must be
 * sorted by time. The functions hand back values, pointers or index ranges and leave applying them
 * to the caller.
 */
#include "platform/anim/clip.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace engine {
namespace {

// Rotations are blended as quaternions; the rest go float by float, so 2 and 6 at 0.25 give 3.
AnimValue mix(const Track& track, const AnimValue& a, const AnimValue& b, float t) {
    if (track.property == TrackProperty::Rotation)
        return AnimValue::of(blend_rotations(a.quat(), b.quat(), t));
    AnimValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
    return out;
}

// Direct children are checked before deeper ones, so a near match wins over a deeper one in an
// earlier branch. The starting object itself is not tested.
Transform* find_by_name(Transform& t, std::string_view name) {
    for (Transform* child : t.children()) {
        if (child->game_object().name() == name) return child;
    }
    for (Transform* child : t.children()) {
        if (Transform* found = find_by_name(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

AnimValue Track::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave time strictly between the first and last key, so both neighbours
    // exist. With keys at 0, 1 and 2, time 1 picks the pair 1 and 2 with f at 0.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float f = span > 0 ? (time - a.time) / span : 1.0f;
    switch (interpolation) {
        case Interpolation::Step:
            return a.value;
        case Interpolation::Smooth:
            f = smoothstep(f);
            break;
        case Interpolation::Linear:
            break;
    }
    return mix(*this, a.value, b.value, f);
}

std::string_view Track::property_name() const {
    switch (property) {
        case TrackProperty::Rotation:
            return "rotation";
        case TrackProperty::Position:
            return "position";
        case TrackProperty::Scale:
            return "scale";
        case TrackProperty::Custom:
            return custom_property;
    }
    return {};
}

ClipLibrary::ClipLibrary(std::vector<AnimationClip> clips, std::string source)
    : clips_(std::move(clips)), source_(std::move(source)) {
    // emplace leaves an existing entry alone, so the first clip of a repeated name is the one
    // found.
    for (std::size_t i = 0; i < clips_.size(); ++i) index_.emplace(clips_[i].name, i);
}

const AnimationClip* ClipLibrary::find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &clips_[it->second];
}

Transform* find_animation_target(Transform& root, std::string_view target) {
    if (target.empty()) return &root;
    if (target.find('/') != std::string_view::npos) return root.find(target);
    return find_by_name(root, target);
}

// The starting time is included and the end left out, so an event at 0.5 is missed by a move from
// 0.3 to 0.5 and caught by the next one from 0.5 on.
EventSpan passed_events(const AnimationClip& clip, float from, float to, bool reaches_end) {
    const auto& events = clip.events;
    EventSpan span;
    if (from == to || events.empty()) return span;
    auto before = [](const ClipEvent& e, float t) { return e.time < t; };
    auto after = [](float t, const ClipEvent& e) { return t < e.time; };
    if (to > from) {
        // from <= time < to, or time <= to when the move reaches the end.
        auto first = std::lower_bound(events.begin(), events.end(), from, before);
        auto last = reaches_end ? std::upper_bound(events.begin(), events.end(), to, after)
                                : std::lower_bound(events.begin(), events.end(), to, before);
        span.first = static_cast<int>(first - events.begin());
        span.end = std::max(span.first, static_cast<int>(last - events.begin()));
        span.step = 1;
    } else {
        // to < time <= from going backwards, or to <= time at the start.
        auto hi = std::upper_bound(events.begin(), events.end(), from, after);
        auto lo = reaches_end ? std::lower_bound(events.begin(), events.end(), to, before)
                              : std::upper_bound(events.begin(), events.end(), to, after);
        // With events at 0.2, 0.5 and 0.8, a move from 0.8 to 0.2 gives first 2 and end 0,
        // visiting 2 and 1; with reaches_end set, end is -1 and event 0 is passed too.
        int first = static_cast<int>(hi - events.begin()) - 1;
        int end = static_cast<int>(lo - events.begin()) - 1;
        span.first = first;
        span.end = std::min(first, end);
        span.step = -1;
    }
    return span;
}

}  // namespace engine
