#pragma once
// native_icon_ad: a small tile with one of the makers' games — its icon and
// name, a new one every 3 seconds — that opens the game's store page when
// tapped. Downloaded games replace the built-in ones as they arrive; each
// time the tile opens it asks the client for one more. Offline it hides.

#include "ads/house/house_tile.h"

namespace kravok {

class native_icon_ad : public HouseTile {
  public:
    // The privacy page of the ad network the game runs (the tile's small
    // "sponsored" mark opens it).
    void open_sponsored_link();

    void on_enable() override;
};

}  // namespace kravok
