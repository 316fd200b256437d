/*
 * Hides its object when the house ads are offline, otherwise finds the promo client once at start.
 * Each press then draws one link from that client; with no client, no link or one that matches
 * this app's own package id, it opens links::more_games_link1.
 */
#include "ads/house/top_new_games.h"

#include "ads/house/house_ads.h"
#include "ads/promo/get_data_from_server.h"
#include "ads/promo/links.h"
#include "ads/promo/promo_text.h"

namespace kravok {

void Top_new_games::start() {
    if (!house_ads_online(world())) {
        game_object().set_active(false);
        return;
    }
    server_script = find_promo_client(world());
}

void Top_new_games::open_top_new_game() {
    if (Get_Data_From_Server* client = server_script.get()) {
        std::optional<std::string> link = client->get_me_random_inst_link();
        if (link && !promotes_app(*link, client->my_package_id)) {
            open_house_link(world(), *link);
            return;
        }
    }
    open_house_link(world(), links::more_games_link1);
}

}  // namespace kravok
