#pragma once
// The fighter's victory, on each fighter template: when the level is won
// ("game_end") the victory music plays, the fighter stops (movement,
// combat and health off, body kinematic), takes its win pose facing the
// camera, and the main camera slowly zooms in.

#include "platform/core/engine.h"

namespace kravok {

class waving_anim : public engine::Component {
  public:
    // The field of view the zoom eases toward, and where it stops.
    static constexpr float kZoomTowards = 9;
    static constexpr float kZoomStopsAt = 10;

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
