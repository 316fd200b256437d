#pragma once
// character_selection_player_anim: a fighter model on the selection stage
// drops in at its start point whenever it is shown, falls under physics,
// and lands once: the animator's "land" goes true, one dust effect, one
// landing sound. The ground test runs every physics step: a capsule just
// inside the model's own, on the ground layers.

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/template.h"

namespace engine {
class Animator;
class AudioSource;
class CapsuleCollider;
}  // namespace engine

namespace kravok {

class weapon_selection;

class character_selection_player_anim : public engine::Component {
  public:
    bool isGrounded = false;
    engine::Template DustEffectLand;
    // The model's collider (its own when not set).
    engine::Ref<engine::CapsuleCollider> capsule;
    // The model's animator (found among its children when not set).
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<const engine::AudioClip> land_sound;
    // What counts as ground.
    engine::LayerMask CollisionLayer;
    engine::Ref<engine::AudioSource> AS;
    engine::Ref<weapon_selection> weapon_selection_script;
    // Where the model starts its drop.
    engine::Ref<engine::GameObject> intail_pos;

    void awake() override { drop_in(); }
    void on_enable() override { drop_in(); }
    void start() override { drop_in(); }
    void fixed_update() override;

  private:
    void drop_in();
};

}  // namespace kravok
