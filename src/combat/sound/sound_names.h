#pragma once
// The sound names the fight plays. Every one has an entry in the effects
// player's table (assets/sound_table.json) with a synthesised clip; content
// that sets a hitSFX or a voice picks from these.

namespace kravok::sound {

// Played by name by the combat code itself.
inline constexpr const char* FootStep = "FootStep";
inline constexpr const char* Drop = "Drop";
inline constexpr const char* DefendHit = "DefendHit";
inline constexpr const char* EnemyDeath = "EnemyDeath";
inline constexpr const char* EnemyGroundPunchHit = "EnemyGroundPunchHit";
inline constexpr const char* ButtonStart = "ButtonStart";
inline constexpr const char* Music = "Music";

// For attack records, weapons, pickups and voices in content.
inline constexpr const char* PunchHit = "PunchHit";
inline constexpr const char* KickHit = "KickHit";
inline constexpr const char* HeavyHit = "HeavyHit";
inline constexpr const char* WeaponHit = "WeaponHit";
inline constexpr const char* BottleBreak = "BottleBreak";
inline constexpr const char* Swing = "Swing";
inline constexpr const char* HeavySwing = "HeavySwing";
inline constexpr const char* Throw = "Throw";
inline constexpr const char* ProjectileHit = "ProjectileHit";
inline constexpr const char* CrateBreak = "CrateBreak";
inline constexpr const char* Pickup = "Pickup";
inline constexpr const char* HealthPickup = "HealthPickup";
inline constexpr const char* JumpVoice = "JumpVoice";
inline constexpr const char* JumpLandVoice = "JumpLandVoice";
inline constexpr const char* HitVoice = "HitVoice";
inline constexpr const char* KnockDownVoice = "KnockDownVoice";
inline constexpr const char* DeathVoice = "DeathVoice";
inline constexpr const char* EnemyHitVoice = "EnemyHitVoice";
inline constexpr const char* EnemyAttackVoice = "EnemyAttackVoice";
inline constexpr const char* Spawn = "Spawn";
inline constexpr const char* Victory = "Victory";

}  // namespace kravok::sound
