#pragma once
// A stickman made of limb renderers and a sphere head, for scenes that need
// figures before the animated rig is there (the render demo, benchmarks).
// The bones are child objects, so turning one moves everything below it,
// as the real rig does.

#include "platform/core/component.h"
#include "platform/core/math/color.h"
#include "platform/core/math/vec.h"

namespace engine {

class GameObject;
class Transform;
class World;

struct StandInStickman {
    GameObject* root = nullptr;
    Transform* hips = nullptr;
    Transform* chest = nullptr;
    Transform* upper_arm[2] = {};  // left, right
    Transform* lower_arm[2] = {};
    Transform* upper_leg[2] = {};
    Transform* lower_leg[2] = {};
};

// Stands at `position` (feet on it), facing `facing_degrees` about y.
StandInStickman build_stand_in_stickman(World& world, Vec3 position, Color color,
                                        float facing_degrees = 0, Transform* parent = nullptr);

// Swings the bones of a stand-in stickman in a walking rhythm.
class StandInWalk : public Component {
  public:
    StandInStickman bones;
    float steps_per_second = 1.6f;
    float phase = 0;

    void update() override;
};

}  // namespace engine
