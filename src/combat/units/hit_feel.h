#pragma once
// The numbers that set how a blow feels, the same for the fighter and the
// enemies: how hard the camera shakes, how long a slow motion lasts, how
// far a flinch pushes and how long a knocked-down body slides. The per-unit
// numbers of a hit (recovery, knockdown times and forces) are tunables of
// the units' files; these belong to the game's feel as a whole.

namespace kravok::hit_feel {

// Camera shake when a blow lands on the fighter or on an enemy.
inline constexpr float kBlowShake = 0.1f;
// Camera shake when a knocked-down body lands on the floor.
inline constexpr float kKnockdownLandShake = 0.3f;
// Real seconds of slow motion after a blow marked slowMotionEffect lands.
inline constexpr float kSlowMotionSeconds = 0.2f;
// The push (speed) that slides the fighter back from a blow it takes.
inline constexpr float kFlinchPush = 1.5f;
// A landed body's slide dies away over this many seconds.
inline constexpr float kKnockdownSlideSeconds = 0.5f;

}  // namespace kravok::hit_feel
