#pragma once
// Named physics layers (0..31) and masks of them. The table is the game's
// content; add a layer by naming a free number.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

namespace layer {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Player = 8;
inline constexpr int Enemy = 9;
inline constexpr int DestroyableObject = 10;
inline constexpr int Environment = 11;
inline constexpr int Item = 12;
inline constexpr int Projectile = 13;
}  // namespace layer

// The layer's number, or -1 for an unknown name.
int layer_from_name(std::string_view name);
// The layer's name, or "" for a number that has none.
std::string_view layer_name(int layer);

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask everything() { return {0xffffffffu}; }
    static constexpr LayerMask of(int layer) {
        return {layer >= 0 && layer < 32 ? 1u << layer : 0u};
    }
    // A mask of the named layers; unknown names are logged and left out.
    static LayerMask named(std::initializer_list<std::string_view> names);

    constexpr bool contains(int layer) const {
        return layer >= 0 && layer < 32 && (bits >> layer) & 1u;
    }
    constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
