#pragma once
// The one answer to a purchase the coins do not cover, the same wherever
// it is bought (fighter selection's popup, the store's prompt in the menu
// and in a level): its words, and where they stand, in canvas units
// (1280 x 720) from the box's centre, y up.

#include "platform/core/math/vec.h"

namespace content::not_enough_coins {

inline constexpr const char* kTitle = "NOT ENOUGH COINS";
inline constexpr const char* kHint = "Win levels to earn more.";
inline constexpr const char* kOk = "OK";

inline constexpr engine::Vec2 kBox{560, 320};
inline constexpr engine::Vec2 kHintAt{0, 20};
inline constexpr engine::Vec2 kHintSize{500, 40};
inline constexpr int kHintFont = 26;
inline constexpr engine::Vec2 kOkAt{0, -90};
inline constexpr engine::Vec2 kOkSize{220, 80};
inline constexpr int kOkFont = 28;

}  // namespace content::not_enough_coins
