#pragma once
// The in-level screen's panels around the fight and its end: pause (slides
// in) with the help page, the result panels of a won level (coins, time,
// enemies; next, restart, home) and a lost one (restart, home), which pop
// in, the want-to-rate question, the rate and share prompts, the doubled
// coins and share bonus notices (fading in), and the advertisement panel.
// Every button sends its IngameGui operation to the screen's object.

namespace kravok {
class IngameGui;
}

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace content {

// Builds them under `canvas` and puts them into `gui`'s fields: the two
// halves below, in this order (a background load builds them a frame each).
void build_level_outcome_panels(engine::World& world, engine::Transform& canvas,
                                kravok::IngameGui& gui);
// Pause with the help page, and the fail panel.
void build_level_pause_and_fail_panels(engine::World& world, engine::Transform& canvas,
                                       kravok::IngameGui& gui);
// The won level's result, the advertisement panel, the prompts and notices.
void build_level_result_panels(engine::World& world, engine::Transform& canvas,
                               kravok::IngameGui& gui);

}  // namespace content
