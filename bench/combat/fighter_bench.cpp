// One frame of the training arena — logic, physics and animation, no
// drawing — with the fighter attacking the dummy: punch chains, kick
// chains, jump kicks and a block, over and over, as a player would press.
// The arena is the shipped scene with its services created by name.
#include <benchmark/benchmark.h>

#include "combat/input/input_manager.h"
#include "combat/units/health_system.h"
#include "content/game_content.h"
#include "content/scenes/arena_scene.h"
#include "content/units/practice_dummy.h"
#include "level/state/game_manager.h"
#include "platform/anim/animation_service.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"

namespace {

using kravok::INPUTACTION;
using kravok::InputManager;

// Presses through a six-second round: walk up to the dummy, punches,
// kicks, a jump kick, a block, then a step back, and again.
class RoundOfPresses : public engine::Component {
  public:
    engine::Ref<engine::GameObject> dummy;
    void update() override {
        const int f = frame_++ % 360;
        engine::Vec2 stick;
        // The stick's x points against the world's x.
        const float gap = transform().position().x - (dummy ? dummy->transform().position().x : 0);
        if (f < 30 && gap > 1.0f) stick = {1, 0};
        if (f >= 300 && f < 315) stick = {-1, 0};
        InputManager::InputEvent(stick);
        InputManager::defendKeyDown = f >= 250 && f < 290;
        if (f >= 30 && f < 90 && f % 8 == 0) InputManager::CombatInputEvent(INPUTACTION::PUNCH);
        if (f >= 110 && f < 180 && f % 10 == 0) InputManager::CombatInputEvent(INPUTACTION::KICK);
        if (f == 200) InputManager::CombatInputEvent(INPUTACTION::JUMP);
        if (f == 215) InputManager::CombatInputEvent(INPUTACTION::KICK);
    }

  private:
    int frame_ = 0;
};

void BM_ArenaFrameFighterAttacking(benchmark::State& state) {
    engine::set_log_print_level(engine::LogLevel::Error);
    {
        engine::World world(engine::WorldOptions{42, {}});
        world.add_service<engine::Physics>();
        world.add_service<engine::AnimationService>();
        content::register_game(world);
        world.scenes().load(content::kArenaScene);
        world.step(1.0f / 60);
        auto* dummy = world.find_object_of_type<content::PracticeDummy>();
        engine::GameObject* fighter = world.find_with_tag("Player");
        fighter->add_component<RoundOfPresses>().dummy = &dummy->game_object();
        for (int f = 0; f < 60; ++f) world.step(1.0f / 60);

        const int hits_before = dummy->hits;
        for (auto _ : state) world.step(1.0f / 60);
        // Blows that land, to show the frames measured are frames of a fight.
        const double minutes = static_cast<double>(state.iterations()) / 3600.0;
        state.counters["dummy_hits_per_min"] = (dummy->hits - hits_before) / minutes;
    }
}
BENCHMARK(BM_ArenaFrameFighterAttacking)->Unit(benchmark::kMicrosecond);

}  // namespace
