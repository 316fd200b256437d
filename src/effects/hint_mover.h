#pragma once
// A hint that flies to a target object, tumbling as it goes, and is gone
// when it gets there (or when the target is).

#include "platform/core/engine.h"

namespace kravok {

class hint_mover : public engine::Component {
  public:
    static constexpr float kTumbleDegreesPerSecond = 100;

    engine::Ref<engine::GameObject> enemy_player;
    float speed = 25;

    static void register_messages(engine::MessageTable& t);

    void update() override;
    void get_enemy_obj(engine::GameObject* enemy_to_reach);
};

}  // namespace kravok
