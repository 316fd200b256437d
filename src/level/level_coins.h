#pragma once
// The coin rule of a won level, as the in-level screen pays it.
//
//     time bonus:  6 when seconds / 10 <= enemies, else 3
//     first clear: 2 x level + 15 instead, when the level is the highest
//                  unlocked one (level >= levels_unlocked), which also
//                  unlocks the next
//
// So a first win of level 3 pays 21, of level 20 pays 55; replaying level
// 1 in 100 seconds against 12 enemies pays 6, in 150 seconds 3.

namespace kravok::level_coins {

inline constexpr int kQuickBonus = 6;
inline constexpr int kSlowBonus = 3;
inline constexpr float kSecondsPerEnemy = 10;
inline constexpr int kFirstClearPerLevel = 2;
inline constexpr int kFirstClearBase = 15;

constexpr int time_bonus(float seconds, int enemies) {
    return seconds / kSecondsPerEnemy <= static_cast<float>(enemies) ? kQuickBonus : kSlowBonus;
}

constexpr bool is_first_clear(int level, int highest_unlocked) {
    return level >= highest_unlocked;
}

constexpr int first_clear(int level) {
    return kFirstClearPerLevel * level + kFirstClearBase;
}

}  // namespace kravok::level_coins
