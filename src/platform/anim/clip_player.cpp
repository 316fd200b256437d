/*
 * Runs one clip at a time and writes its pose to the objects through pose_. play and cross_fade
 * both go through begin_clip, which sets the clip, the playhead and the fade; advance then moves
 * the playhead, sends the events it passes and shows the new pose. generation_ goes up with every
 * start and stop, which lets advance notice that an event's operation has changed what is playing.
 */
#include "platform/anim/clip_player.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

void ClipPlayer::awake() {
    awake_ = true;
    bind();
}

void ClipPlayer::on_enable() {
    AnimationPlayer::on_enable();
    if (!play_automatically.empty()) play(play_automatically);
}

void ClipPlayer::add_clips(std::shared_ptr<const ClipLibrary> library) {
    if (!library) return;
    libraries_.push_back(std::move(library));
    if (awake_) bind();
}

const AnimationClip* ClipPlayer::find(std::string_view n) const {
    for (auto it = libraries_.rbegin(); it != libraries_.rend(); ++it) {
        if (const AnimationClip* c = (*it)->find(n)) return c;
    }
    return nullptr;
}

std::optional<float> ClipPlayer::clip_length(std::string_view n) const {
    const AnimationClip* c = find(n);
    if (!c) return std::nullopt;
    return c->length;
}

void ClipPlayer::bind() {
    std::vector<const AnimationClip*> clips;
    for (const auto& library : libraries_) {
        for (const AnimationClip& c : library->clips()) clips.push_back(&c);
    }
    pose_.bind(game_object(), clips, "clip player on '" + name() + "'");
    if (clip_) show_pose();
}

bool ClipPlayer::play(std::string_view n) {
    return begin_clip(n, 0);
}

bool ClipPlayer::cross_fade(std::string_view n, float fade_length) {
    return begin_clip(n, std::isfinite(fade_length) && fade_length > 0 ? fade_length : 0);
}

bool ClipPlayer::begin_clip(std::string_view n, float fade) {
    const AnimationClip* c = find(n);
    if (!c) {
        if (warned_.emplace(n).second) {
            log_warning("clip player on '" + name() + "': no clip named '" + std::string(n) + "'");
        }
        return false;
    }
    if (!pose_.bound()) bind();
    // Captures the pose on show, a half-done fade included, while clip_ and the fade fields still
    // describe it: 0.1 s into a fade of 0.4 s the old snapshot is blended at 0.25 before the new
    // one is taken.
    if (fade > 0 && clip_) {
        pose_.reset();
        pose_.sample(*clip_, playhead_.time);
        if (fade_ > 0 && fade_elapsed_ < fade_) pose_.blend_from_snapshot(fade_elapsed_ / fade_);
        pose_.take_snapshot();
    }
    // The first clip has no pose to come from, so it starts without a fade.
    fade_ = clip_ ? fade : 0;
    fade_elapsed_ = 0;
    clip_ = c;
    playhead_.time = speed < 0 ? c->length : 0;
    playing_ = true;
    ++generation_;
    show_pose();
    return true;
}

void ClipPlayer::stop() {
    playing_ = false;
    ++generation_;
}

void ClipPlayer::advance(float delta) {
    if (!playing_ || !clip_) return;
    const float move = delta * speed;
    if (!std::isfinite(move) || move == 0) return;
    const AnimationClip& clip = *clip_;
    const std::uint64_t generation = generation_;
    Ref<ClipPlayer> self(this);
    bool kept = playhead_.move(clip, clip.loop, move, [&](const ClipEvent& e) {
        if (!game_object().send_message(e.function, e.argument) &&
            warned_.insert("event:" + e.function).second) {
            log_warning("clip player on '" + name() +
                        "': no component answers the animation event '" + e.function + "'");
        }
        // False once an event's operation has started or stopped a clip or destroyed this player;
        // self is tested first because generation_ is gone with the player.
        return self && generation == generation_;
    });
    if (!kept) return;
    // The fade runs on the unscaled delta: 0.1 at speed 2 moves the clip by 0.2 but the fade by
    // 0.1.
    fade_elapsed_ += delta;
    if (!clip.loop && (move > 0 ? playhead_.time >= clip.length : playhead_.time <= 0))
        playing_ = false;
    show_pose();
}

void ClipPlayer::show_pose() {
    pose_.reset();
    if (clip_) pose_.sample(*clip_, playhead_.time);
    if (fade_ > 0 && fade_elapsed_ < fade_) pose_.blend_from_snapshot(fade_elapsed_ / fade_);
    pose_.apply();
}

}  // namespace engine
