#pragma once
// The store screen's look (store1 is drawn by the immediate-mode GUI in a
// 1280 x 800 layout): its pictures, styles, captions and the deals of
// assets/shop.json. The main menu's store and the level's store share it.

namespace kravok {
class store1;
}

namespace content {

struct ShopTuning;

void style_store_screen(kravok::store1& st, const ShopTuning& shop);

}  // namespace content
