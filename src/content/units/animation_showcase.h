#pragma once
// A model that runs through a list of moves on its own, setting its
// animator's parameters the way the combat code does, so that every state
// and clip can be watched (the "animations" scene). It also answers the
// unit animation events and remembers the last few, so the viewer shows
// that each hit frame, sound and shake fires when it should.

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Text;
}

namespace content {

struct ShowcaseMove {
    std::string label;
    // Seconds (scaled) after the move starts, and what to set then.
    struct Cue {
        float at;
        std::function<void(engine::Animator&)> set;
    };
    std::vector<Cue> cues;
    float length = 1;  // seconds until the next move
};

class AnimationShowcase : public engine::Component {
  public:
    engine::Ref<engine::Animator> animator;
    std::vector<ShowcaseMove> moves;
    // Shows the move, the animator's state and the latest events, if set.
    engine::Ref<engine::Text> label;
    std::string title;

    static void register_messages(engine::MessageTable& t);

    void start() override;
    void update() override;

    int move_index() const { return move_; }
    const std::vector<std::string>& recent_events() const { return events_; }
    int event_count(const std::string& entry) const;

    // The unit animation events, as the unit animator bridge would get them.
    void Check4Hit() { heard("Check4Hit"); }
    void Ready() { heard("Ready"); }
    void PlaySFX(std::string name) { heard("PlaySFX " + name); }
    void CamShake(float intensity);
    void SpawnProjectile(std::string name) { heard("SpawnProjectile " + name); }
    void ShowIngamePanel() { heard("ShowIngamePanel"); }

  private:
    void heard(std::string event);
    void begin(int index);
    void refresh_label();

    int move_ = -1;
    std::size_t next_cue_ = 0;
    double started_ = 0;
    std::vector<std::string> events_;  // all heard, in order
};

// The fighter's and the enemy's tours of their controllers.
std::vector<ShowcaseMove> fighter_showcase_moves();
std::vector<ShowcaseMove> enemy_showcase_moves();

}  // namespace content
