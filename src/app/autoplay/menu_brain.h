#pragma once
// How the bot goes through the screens between fights, as a player who
// wants to get on would: questions answered the quick way (no rating, no
// share), notices closed, the start panel tapped. After each won level it
// goes home to shop: the store (items, then store) for one deal it can pay
// for, play, the highest open level, and in fighter selection one upgrade it can pay for, a look at
// the next fighter with a try to buy it (the game says when the coins are short), then back to a
// fighter it owns and into the level. A lost level is restarted. When the
// selection's highest level is one it has won already, the levels after it
// come only through the result's NEXT: it plays it once more and takes NEXT.

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/bot_eyes.h"

namespace app {

struct MenuView {
    std::string scene;
    std::vector<SeenButton> buttons;  // what a tap would press now
    int coins = 0;                    // the balance the header shows
};

class MenuBrain {
  public:
    // The button to press now, if any.
    std::optional<SeenButton> choose(const MenuView& view);

  private:
    std::optional<SeenButton> in_fighter_selection(const MenuView& view);
    // The store (an immediate-mode screen): the cheapest deal it can pay
    // for, once, then back.
    std::optional<SeenButton> in_store(const MenuView& view);

    // The level last picked in level selection, the last one of those won,
    // and whether the next level lies past the selection's last button.
    int picked_ = 0;
    int won_pick_ = 0;
    bool next_beyond_selection_ = false;
    // Once a round (from the start and after each win): the store, through
    // the main menu's ITEMS, and one deal there when the coins allow.
    bool store_visited_ = false;
    bool bought_deal_ = false;
    // This visit of fighter selection.
    bool upgraded_ = false;
    bool browsed_ = false;
    bool tried_to_buy_ = false;
};

}  // namespace app
