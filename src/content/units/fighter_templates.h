#pragma once
// The fighters as templates by fighter number, built from
// assets/fighters.json:
//   1 "Fighter1" — the all-rounder, navy: even speed, reach and damage;
//   2 "Fighter2" — light and quick, green: fast short punches, a long chain
//                  window, fewer hit points;
//   3 "Fighter3" — big and slow, rust: long reach, heavy blows that knock
//                  down, a guard that also covers his back.
// Each is tagged "Player" on the layer "Player" and stands on the floor and
// walls of the layer "Environment".
//
//   content::register_fighter_content(world);
//   world.instantiate(content::fighter_template_name(2), {0, 0, 0}, engine::Quat::identity());

#include <string>

#include "content/tuning/fighter_tuning.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// "Fighter1" .. "Fighter3"; fighter numbers outside 1..3 give fighter 1, as
// a stale or damaged selection must still start a level.
std::string fighter_template_name(int fighter_number);

// Registers the three templates, by fighter number, from the tuning file.
// Each build applies the upgrades stored for its fighter (fighter_upgrades.h).
void register_fighter_content(engine::World& world);

// Builds one fighter at the origin (the templates call this).
engine::GameObject& build_fighter(engine::World& world, const FighterTuning& tuning);

}  // namespace content
