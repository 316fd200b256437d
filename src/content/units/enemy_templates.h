#pragma once
// The enemies as templates by name, built from assets/enemies.json:
//   "EnemyBrawler" — a steady puncher who blocks now and then and ends his
//                    chain with an overhead smash;
//   "EnemyKicker"  — quick on his feet, kicks from a longer reach at a fast
//                    rate and, when told to hang back, hovers close;
//   "EnemyHeavy"   — big and slow, blocks often (also mid-swing), and every
//                    blow of his knocks the fighter down.
// Each picks a name from the text resource "EnemyNames.txt" and fights on
// the floor and walls of the layer "Environment".
//
//   content::register_enemy_content(world);
//   world.instantiate("EnemyKicker", {8, 0, 1}, engine::Quat::identity());

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct EnemyTuning;

inline constexpr std::string_view kEnemyNamesResource = "EnemyNames.txt";
inline constexpr std::string_view kEnemyBrawler = "EnemyBrawler";
inline constexpr std::string_view kEnemyKicker = "EnemyKicker";
inline constexpr std::string_view kEnemyHeavy = "EnemyHeavy";

// Registers the names resource, the block flash and one template per
// enemy of the tuning file.
void register_enemy_content(engine::World& world);

// Builds one enemy at the origin (the templates call this).
engine::GameObject& build_enemy(engine::World& world, const EnemyTuning& tuning);

}  // namespace content
