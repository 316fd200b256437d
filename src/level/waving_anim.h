#pragma once
// The fighter's victory, on each fighter template: when the level is won
// ("game_end") the victory music plays, the fighter stops (movement,
// combat and health off, body kinematic), takes its win pose facing the
// camera, and the main camera slowly zooms in on it.

#include "platform/core/engine.h"

namespace kravok {

class waving_anim : public engine::Component {
  public:
    // The field of view the zoom eases toward, and where it stops.
    static constexpr float kZoomTowards = 9;
    static constexpr float kZoomStopsAt = 10;
    // The zoom aims at this height over the fighter's feet, turning this
    // share of the way a second.
    static constexpr float kAimHeight = 1.0f;
    static constexpr float kAimRate = 4.0f;
    // Camera limits wide enough to be none.
    static constexpr float kUnlimited = 1e6f;

    // The fighter's model, turned toward the camera rig ("MC_gb").
    engine::Ref<engine::GameObject> chil_obj;
    // The victory zoom runs.
    bool win = false;

    static void register_messages(engine::MessageTable& t);

    void game_end();
    void update() override;

  private:
    void face_camera_rig();
};

}  // namespace kravok
