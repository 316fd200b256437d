#pragma once
// Hit points of a unit or an object. Every change of any unit's hit points
// raises the shared onHealthChange event (the health bars listen to it);
// a subtraction that leaves 0 sends "Death" to the own object, every time,
// so receivers must ignore repeats.

#include "platform/core/engine.h"

namespace kravok {

class HealthSystem : public engine::Component {
  public:
    // (percentage in [0, 1], the object that carries the health component)
    using OnHealthChange = engine::Event<float, engine::Ref<engine::GameObject>>;

    bool is_player = false;
    int MaxHp = 20;
    int CurrentHp = 20;
    bool invulnerable = false;
    static OnHealthChange onHealthChange;
    // The level being played, copied from game_data at start.
    int level_no = 0;
    // An enemy's hit points when his level gives them (a boss); 0: the
    // level number's value below.
    int levelMaxHp = 0;

    // Enemy hit points by level: 10 below level 5, 13 to level 8, 16 to
    // level 10, 22 to level 15, 30 from level 16 on.
    static int EnemyHpForLevel(int level_no);

    void start() override;

    void SubstractHealth(int damage);
    void AddHealth(int amount);
    void SendUpdateEvent();
    bool isDead() const { return CurrentHp == 0; }
};

}  // namespace kravok
