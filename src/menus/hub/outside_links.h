#pragma once
// What the menus ask of the ad and cross-promotion layers: the rating and
// more-games pages, sharing, and the banner. The menus call only these, so
// the screens do not change when those layers do.

namespace engine {
class World;
}

namespace kravok {

// Opens this app's store page, where the player rates it.
void open_rate_page(engine::World& world);
// Opens the makers' page of their other games.
void open_more_games_page(engine::World& world);
// Shares the game (on a desktop: the share text goes to the clipboard).
// Returns whether it was shared.
bool share_the_game(engine::World& world);
void show_banner(engine::World& world);
void hide_banner(engine::World& world);

}  // namespace kravok
