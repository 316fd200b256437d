#pragma once
// The fighter's victory, on each fighter template: when the level is won
// ("game_end") the victory music plays, the fighter stops (movement,
// combat and health off, body kinematic), takes its win pose facing the
// camera, and the main camera slowly zooms in on it. The narrowing view
// would cut the raised hands and the head off at the end, so the camera
// backs off along its line of sight as far as the whole figure needs.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math/bounds.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace kravok {

class waving_anim : public engine::Component {
  public:
    // The field of view the zoom eases toward, and where it stops.
    static constexpr float kZoomTowards = 9;
    static constexpr float kZoomStopsAt = 10;
    // The zoom aims at the middle of the drawn figure (at this height over
    // the feet when nothing is drawn), turning this share of the way a
    // second.
    static constexpr float kAimHeight = 1.0f;
    static constexpr float kAimRate = 4.0f;
    // The figure's box spans at most this share of the view's height (and
    // width): the pose stays whole, with a little ground and sky round it.
    static constexpr float kFrameFill = 0.8f;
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
    // Moves the camera (its follow rig, when there is one) back along its
    // view until the box fits; never forward, so a waving arm does not make
    // the view bob.
    void keep_in_frame(engine::Camera& camera, const engine::Bounds& figure);

    std::vector<engine::Renderer*> renderers_;
};

}  // namespace kravok
