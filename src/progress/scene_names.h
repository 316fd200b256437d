#pragma once
// The scenes of the game, by the names the code loads them with.

#include <string_view>

namespace kravok::scene {

// The first scene of the app (build index 0); never loaded by name again.
inline constexpr std::string_view boot = "boot";
inline constexpr std::string_view main_menu = "main_menu";
// The one level scene; the level starter fills it with the chosen level.
inline constexpr std::string_view level = "1";

}  // namespace kravok::scene
