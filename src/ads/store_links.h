#pragma once
// The two store pages the rate, more-games and share features lead to: the
// app's own page (rate) and the makers' more-games page.

#include <string>

namespace engine {
class World;
}

namespace kravok {

// This app's store page.
std::string rate_us_page(engine::World& world);
// The makers' page of their other games.
std::string more_games_page(engine::World& world);

}  // namespace kravok
