#pragma once
// The walk-in of one entry model (a model of a fighter, without the fight
// in it): after 0.6 s it walks to the first point of the path on the
// object tagged "entry_pos", and 4 s after arriving the entry ends: the
// model and the entry's own objects go, and the level starter, the enemy
// spawner and the fighting camera come on. Later path points are walked
// only when an animation event calls next_pt. "skip" ends it at once.

#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"

namespace kravok {

class player_entry : public engine::Component {
  public:
    static constexpr float kStartDelay = 0.6f;
    static constexpr float kWaitAfterArrival = 4.0f;
    // The arrival test runs every this many frames.
    static constexpr int kTestEveryFrames = 5;
    static constexpr float kArrivedWithin = 0.2f;

    std::vector<engine::Ref<engine::GameObject>> obj_to_dis;
    engine::Ref<engine::GameObject> enemy_spawner;
    engine::Ref<engine::GameObject> game_starter;
    engine::Ref<engine::GameObject> game_cam;
    engine::Ref<engine::GameObject> entry_panel;
    std::vector<engine::Vec3> moving_pts;
    float speed = 10;
    int counter = 0;
    int current_pt = 0;
    bool is_moving = false;
    engine::Ref<engine::Animator> animator;
    engine::Vec3 current_target;

    static void register_messages(engine::MessageTable& t);

    void start() override;
    void update() override;

    void make_true();
    void next_pt();
    void skip();
    void Show_Banner();
    void Hide_Banner();

  private:
    void face(engine::Vec3 point);
    engine::Sequence startGame();
    // Ends the walk-in: hides its objects, switches on the level.
    void dis();
};

}  // namespace kravok
