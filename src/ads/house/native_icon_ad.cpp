#include "ads/house/native_icon_ad.h"

#include "ads/house/house_ads.h"
#include "ads/promo/get_data_from_server.h"
#include "ads/promo/promo_config.h"

namespace kravok {

void native_icon_ad::on_enable() {
    if (!house_ads_online(world())) {
        game_object().set_active(false);
        return;
    }
    find_client();
    copy_received_entries();
    if (Get_Data_From_Server* client = server_script.get())
        client->CallToDownloadNativeLinksAndNativeImages(1);
    // Sequences end when the tile closes, so each opening starts afresh.
    start_sequence(rotate());
}

void native_icon_ad::open_sponsored_link() {
    open_house_link(world(), promo_config(world())->ad_network_privacy_page);
}

}  // namespace kravok
