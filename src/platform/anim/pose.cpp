/*
 * Turns clip tracks into values on live objects. Binding gives each distinct target and property
 * that resolves one slot, an index shared by the channel, target, rest, value and snapshot arrays.
 * Sampling and blending then work on the value array alone, and the objects change only when the
 * pose is applied or the binding is undone. Binding must come first, because sampling finds a
 * clip's slots by the clip's address.
 */
#include "platform/anim/pose.h"

#include <map>
#include <utility>

#include "platform/anim/animatable.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace engine {

void PoseBinding::bind(GameObject& root, std::span<const AnimationClip* const> clips,
                       std::string_view owner) {
    // Must run before any channel is read: it puts the old channels back to rest, so the new rest
    // values are not taken from a half-played pose.
    unbind();
    // Clips that animate the same property of the same target share a slot, which is what lets one
    // clip fade into another. A failed key is kept as -1, so later tracks with that key are
    // dropped without a second warning.
    std::map<std::pair<std::string, std::string>, int> by_key;
    for (const AnimationClip* clip : clips) {
        if (!clip || tracks_.count(clip)) continue;
        std::vector<int>& slots = tracks_[clip];
        for (const Track& track : clip->tracks) {
            auto key = std::make_pair(track.target, std::string(track.property_name()));
            auto found = by_key.find(key);
            if (found != by_key.end()) {
                slots.push_back(found->second);
                continue;
            }
            int slot = -1;
            Transform* t = find_animation_target(root.transform(), track.target);
            Channel c;
            if (!t) {
                log_warning(std::string(owner) + ": clip '" + clip->name + "' animates '" +
                            track.target + "', which is not under '" + root.name() + "'");
            } else if (bind_target(c, *t, track, *clip, owner)) {
                rest_.push_back(read(c));
                slot = static_cast<int>(channels_.size());
                channels_.push_back(std::move(c));
            }
            by_key.emplace(std::move(key), slot);
            // Unbound tracks get an entry too, keeping this list parallel to the clip's tracks, as
            // sampling relies on.
            slots.push_back(slot);
        }
    }
    values_.resize(channels_.size());
    reset();
    // The snapshot starts as the rest pose, so a blend before the first take_snapshot mixes from
    // rest with matching sizes.
    snapshot_ = values_;
    world_ = &root.world();
    resolve_targets();
    bound_ = true;
}

// Fills in the channel and returns whether it can be used; the caller discards it on false. For a
// custom property the first component that knows the name decides: if its size differs from the
// track's, the search ends there.
bool PoseBinding::bind_target(Channel& c, Transform& t, const Track& track,
                              const AnimationClip& clip, std::string_view owner) {
    c.target = &t.game_object();
    c.property = track.property;
    if (track.property != TrackProperty::Custom) return true;
    for (Animatable* a : t.game_object().get_components<Animatable>()) {
        int id = a->find_animated_property(track.custom_property);
        if (id < 0) continue;
        if (a->animated_property_size(id) != track.components) {
            log_warning(std::string(owner) + ": clip '" + clip.name + "' gives '" +
                        track.custom_property + "' of '" + track.target + "' " +
                        std::to_string(track.components) + " values where it takes " +
                        std::to_string(a->animated_property_size(id)));
            return false;
        }
        // The cast gives a Component that a Ref can follow, since the Animatable pointer alone
        // cannot tell when its object is gone.
        c.custom = dynamic_cast<Component*>(a);
        c.animatable = a;
        c.custom_id = id;
        return c.custom != nullptr;
    }
    log_warning(std::string(owner) + ": clip '" + clip.name + "' animates '" +
                track.custom_property + "' of '" + track.target + "', which nothing there offers");
    return false;
}

void PoseBinding::unbind() {
    if (bound_) {
        for (std::size_t i = 0; i < channels_.size(); ++i) write(channels_[i], rest_[i]);
    }
    channels_.clear();
    targets_.clear();
    rest_.clear();
    values_.clear();
    snapshot_.clear();
    tracks_.clear();
    bound_ = false;
}

void PoseBinding::reset() {
    values_ = rest_;
}

// Channels the clip does not animate keep their current values, so call reset first if they should
// be at rest. A clip that was not bound changes nothing.
void PoseBinding::sample(const AnimationClip& clip, float time) {
    auto it = tracks_.find(&clip);
    if (it == tracks_.end()) return;
    const std::vector<int>& slots = it->second;
    for (std::size_t i = 0; i < clip.tracks.size() && i < slots.size(); ++i) {
        if (slots[i] >= 0) values_[slots[i]] = clip.tracks[i].sample(time);
    }
}

// At a weight of 1 or more the values stay as they are; below 0 counts as 0 and gives the
// snapshot.
void PoseBinding::blend_from_snapshot(float weight) {
    if (weight >= 1 || snapshot_.size() != values_.size()) return;
    float w = weight < 0 ? 0 : weight;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const AnimValue& a = snapshot_[i];
        AnimValue& b = values_[i];
        if (targets_[i].property == TrackProperty::Rotation) {
            b = AnimValue::of(blend_rotations(a.quat(), b.quat(), w));
        } else {
            // With a snapshot of 2, a value of 10 and a weight of 0.25 this gives 2 + 8 * 0.25 =
            // 4.
            for (int k = 0; k < 4; ++k) b.v[k] = a.v[k] + (b.v[k] - a.v[k]) * w;
        }
    }
}

void PoseBinding::resolve_targets() {
    targets_.resize(channels_.size());
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        GameObject* o = c.property == TrackProperty::Custom ? nullptr : c.target.get();
        targets_[i] = {o ? &o->transform() : nullptr, c.property};
    }
    resolved_at_ = world_->structure_version();
}

void PoseBinding::apply() {
    if (targets_.empty()) return;
    // Has to precede the loop: the cached transforms are raw pointers, and a changed version is
    // the only sign here that one may no longer be valid.
    if (resolved_at_ != world_->structure_version()) resolve_targets();
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Target& target = targets_[i];
        const AnimValue& v = values_[i];
        switch (target.property) {
            case TrackProperty::Rotation:
                if (target.transform) target.transform->set_local_rotation(v.quat());
                break;
            case TrackProperty::Position:
                if (target.transform) target.transform->set_local_position(v.vec3());
                break;
            case TrackProperty::Scale:
                if (target.transform) target.transform->set_local_scale(v.vec3());
                break;
            case TrackProperty::Custom:
                write(channels_[i], v);
                break;
        }
    }
}

AnimValue PoseBinding::read(const Channel& c) const {
    GameObject* o = c.target.get();
    if (!o) return {};
    Transform& t = o->transform();
    switch (c.property) {
        case TrackProperty::Rotation:
            return AnimValue::of(t.local_rotation());
        case TrackProperty::Position:
            return AnimValue::of(t.local_position());
        case TrackProperty::Scale:
            return AnimValue::of(t.local_scale());
        case TrackProperty::Custom:
            return c.custom ? c.animatable->animated_property(c.custom_id) : AnimValue{};
    }
    return {};
}

// Serves every property kind when unbinding, but only custom ones from apply, which sets
// transforms through its cached pointers.
void PoseBinding::write(Channel& c, const AnimValue& v) {
    GameObject* o = c.target.get();
    if (!o) return;
    Transform& t = o->transform();
    switch (c.property) {
        case TrackProperty::Rotation:
            t.set_local_rotation(v.quat());  // which normalises it
            break;
        case TrackProperty::Position:
            t.set_local_position(v.vec3());
            break;
        case TrackProperty::Scale:
            t.set_local_scale(v.vec3());
            break;
        case TrackProperty::Custom:
            if (c.custom) c.animatable->set_animated_property(c.custom_id, v);
            break;
    }
}

}  // namespace engine
