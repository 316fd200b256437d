#pragma once
// The legacy clip player: plays one clip at a time by name on the object it
// sits on and the objects under it, or cross-fades to another, with no state
// machine. Small effects use it (a panel that fades in, a flash that plays
// once and hides itself after the clip's length).
//
//   auto& anim = panel.add_component<engine::ClipPlayer>();
//   anim.add_clips(engine::clip_library_asset(world, "anim/ui_clips.json"));
//   anim.cross_fade("fired_anim_1");
//   float wait = anim.clip_length("fired_anim_1").value_or(0);
//
// A looping clip plays until another starts or stop(); a clip that does not
// loop holds its last frame and then counts as stopped. Its events call the
// named operations on the components of this object, as the animator's do.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_service.h"
#include "platform/anim/clip.h"
#include "platform/anim/playhead.h"
#include "platform/anim/pose.h"

namespace engine {

class ClipPlayer : public AnimationPlayer {
  public:
    // Played when the component becomes active, if set.
    std::string play_automatically;
    float speed = 1;

    // The library's clips become playable by name (a later clip of the same
    // name wins).
    void add_clips(std::shared_ptr<const ClipLibrary> library);
    bool has_clip(std::string_view name) const { return find(name) != nullptr; }
    // The clip's length in seconds; nullopt when there is no such clip.
    std::optional<float> clip_length(std::string_view name) const;

    // Start a clip from its beginning; false (logged) for an unknown name.
    bool play(std::string_view name);
    // Blend from the pose now into the clip over `fade_length` seconds.
    bool cross_fade(std::string_view name, float fade_length = 0.3f);
    // Stops where it is; the pose stays.
    void stop();

    bool is_playing() const { return playing_; }
    bool is_playing(std::string_view name) const {
        return playing_ && clip_ && clip_->name == name;
    }
    // The clip playing or last played; "" before any.
    std::string_view current_clip() const {
        return clip_ ? std::string_view(clip_->name) : std::string_view();
    }
    float time() const { return playhead_.time; }

    void advance(float delta) override;
    void awake() override;
    void on_enable() override;

  private:
    const AnimationClip* find(std::string_view name) const;
    void bind();
    bool begin_clip(std::string_view name, float fade);
    void show_pose();

    std::vector<std::shared_ptr<const ClipLibrary>> libraries_;
    const AnimationClip* clip_ = nullptr;
    Playhead playhead_;
    bool playing_ = false;
    float fade_ = 0;
    float fade_elapsed_ = 0;
    std::uint64_t generation_ = 0;
    bool awake_ = false;
    PoseBinding pose_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
