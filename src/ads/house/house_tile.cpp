/*
 * Keeps a tile's slots and changes the one on show. Entries are copied from the promo client only
 * when copy_received_entries is called, while rotate draws a random slot at a fixed interval until
 * its owner stops it. The drawn number stays in rand, which open_link uses to find the store link.
 */
#include "ads/house/house_tile.h"

#include <algorithm>

#include "ads/house/house_ads.h"
#include "ads/promo/get_data_from_server.h"
#include "ads/promo/promo_text.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace kravok {

void HouseTile::open_link() {
    if (rand >= 0 && rand < static_cast<int>(games_links.size()))
        open_house_link(world(), games_links[rand]);
}

void HouseTile::find_client() {
    server_script = find_promo_client(world());
}

void HouseTile::copy_received_entries() {
    Get_Data_From_Server* client = server_script.get();
    if (!client) return;
    // The shortest of these four lists sets the limit: with 4 client images and 6 elements in the
    // others, last is 3 and slots 1 to 3 are considered. An empty list gives -1 and the loop does
    // not run.
    const int last = std::min({static_cast<int>(client->native_images.size()) - 1,
                               static_cast<int>(game_images.size()) - 1,
                               static_cast<int>(client->native_links.size()) - 1,
                               static_cast<int>(client->native_names.size()) - 1});
    for (int i = 1; i <= last; ++i) {
        // A skipped slot keeps its present entry, so an icon that has not arrived leaves no gap in
        // the tile.
        if (!client->native_images[i]) continue;
        if (promotes_app(client->native_links[i], client->my_package_id)) continue;
        game_images[i] = client->native_images[i];
        games_links[i] = client->native_links[i];
        game_names[i] = client->native_names[i];
    }
}

bool HouseTile::show_random_slot() {
    // The upper bound is exclusive, so this draws 1 to 5. Draws are independent, and the same slot
    // can come up twice running.
    rand = world().random().range(1, kSlots + 1);
    if (!icon || !game_name) return false;
    if (rand >= static_cast<int>(game_images.size()) || rand >= static_cast<int>(game_names.size()))
        return true;  // a slot list cut short shows nothing new
    icon->texture = game_images[rand];
    game_name->set_text(game_names[rand]);
    return true;
}

engine::Sequence HouseTile::rotate() {
    for (;;) {
        // A missing widget does not end the loop: the complaint repeats at each turn, and widgets
        // assigned later are picked up.
        if (!show_random_slot())
            house_ad_complaint(world(), "Icon or game name " + name() + " is not assigned");
        co_await engine::wait_seconds(kRotationSeconds);
    }
}

}  // namespace kravok
