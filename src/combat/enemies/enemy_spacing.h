#pragma once
// How enemies crowding the fighter keep apart. Their bodies collide, but a
// crowd pressed together still reads as one shape; each enemy therefore
// eases away from any other nearer than kSpacingBodies body widths, the
// faster the closer, at most at kSpacingSpeed. The push is added to the
// enemy's own walking, so it never fights the AI for the body, and it is
// sideways to the way to the fighter, never back from him: an enemy behind
// others steps round them instead of being held off.

namespace kravok::enemy_spacing {

// Centre to centre, in body widths (two capsule radii).
inline constexpr float kSpacingBodies = 1.4f;
// Units per second, when two stand in one spot.
inline constexpr float kSpacingSpeed = 1.5f;

}  // namespace kravok::enemy_spacing
