/*
 * Puts one promoted game on a full-screen panel when the ad facade raises its house-ad event.
 * Showing picks a slot, refreshes it from the promo client, hides the banners and then activates
 * the panel. A tap on the picture or the privacy link opens a page and ends in UI_Close_btn, which
 * brings the banners back. The chosen slot number ties the picture on show to the link that
 * open_game uses.
 */
#include "ads/house/custom_interstitial.h"

#include "platform/core/shared_state.h"

#include "ads/advertisements.h"
#include "ads/house/banner_manager.h"
#include "ads/house/house_ads.h"
#include "ads/promo/get_data_from_server.h"
#include "ads/promo/promo_config.h"
#include "ads/promo/promo_text.h"
#include "platform/ui/raw_image.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(Custom_Interstitial::custom_ins_started) Custom_Interstitial::custom_ins_started;
static const engine::SharedStateReset custom_interstitial_shared_state([] {
    Custom_Interstitial::custom_ins_started = false;
});

void Custom_Interstitial::awake() {
    custom_ins_started = false;
    // Hides the panel alone; UI_Close_btn here would also ask for a banner.
    close_btn();
    ads_obj = world().find_with_tag(Get_Data_From_Server::kTag);
}

void Custom_Interstitial::start() {
    random_number_for_links = Get_Data_From_Server::inst_random_no;
    server_obj = find_promo_client(world());
}

void Custom_Interstitial::on_enable() {
    Advertisements::On_Show_Custom_Interstitial.subscribe(this,
                                                          [this] { Show_Custom_Interstitial(); });
    server_obj = find_promo_client(world());
}

void Custom_Interstitial::on_disable() {
    Advertisements::On_Show_Custom_Interstitial.unsubscribe(this);
}

// The panel is the object that carries the background picture, so with inst_bg unset there is
// nothing to show or hide.
engine::GameObject* Custom_Interstitial::panel() const {
    engine::RawImage* picture = inst_bg.get();
    return picture ? &picture->game_object() : nullptr;
}

void Custom_Interstitial::Show_Custom_Interstitial() {
    // Leaving here when offline keeps the banners and custom_ins_started as they were.
    if (!house_ads_online(world())) {
        close_btn();
        return;
    }
    // The countdown switches its own object off when it runs out, so each showing has to switch it
    // on again.
    if (engine::GameObject* timer = TimerImageObj.get()) timer->set_active(true);

    // The newest picture shows; once all have come (the fifth slot does
    // not exist), one of the four at random.
    int n = Get_Data_From_Server::inst_counter;
    // A counter of 3 shows slot 3, a counter of 5 or more draws from slots 1 to 4, and a negative
    // one falls back to slot 0. The result always fits the kSlots elements the lists start with.
    if (n >= kSlots) n = world().random().range(1, kSlots);
    if (n < 0) n = 0;
    random_number_for_links = n;

    if (Get_Data_From_Server* client = server_obj.get()) {
        std::optional<std::string> link = client->get_inst_link(n);
        std::shared_ptr<const engine::Picture> picture = client->get_inst_image(n);
        // Link and picture are replaced together or not at all, so a tap cannot open another
        // game's page. If either is missing, or the link promotes this app, the slot keeps what it
        // held before.
        if (link && picture && !promotes_app(*link, client->my_package_id)) {
            links[n] = *link;
            inst_images[n] = picture;
        }
        // The ad counter on the client's object, when the game has one.
        client->send_message("Push_Ad_Data", std::string("home"));
        client->check_more_inst_images();
    }

    custom_ins_started = true;
    Hide_Banner();
    if (engine::RawImage* picture = inst_bg.get()) {
        picture->texture = inst_images[n];
        picture->game_object().set_active(true);
    }
}

void Custom_Interstitial::open_game() {
    if (random_number_for_links >= 0 && random_number_for_links < static_cast<int>(links.size()))
        open_house_link(world(), links[random_number_for_links]);
    // The ad closes even when there was no valid slot or the link was refused, so the player is
    // never left behind it.
    UI_Close_btn();
}

void Custom_Interstitial::open_privacy() {
    open_house_link(world(), promo_config(world())->ad_network_privacy_page);
    UI_Close_btn();
}

void Custom_Interstitial::UI_Close_btn() {
    // This is the full close: it clears the flag and asks for a banner again, while close_btn only
    // hides the panel.
    custom_ins_started = false;
    Show_Banner();
    close_btn();
}

void Custom_Interstitial::close_btn() {
    if (engine::GameObject* p = panel()) p->set_active(false);
}

void Custom_Interstitial::Show_Banner() {
    BannerManager::Instance(world()).Show_Banner();
}

void Custom_Interstitial::Hide_Banner() {
    BannerManager::Instance(world()).Hide_Banner();
}

}  // namespace kravok
