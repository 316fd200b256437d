/*
 * Switches the house banner on and off as BannerManager's two events ask. Enabling subscribes,
 * sets the first state by whether a network banner is on screen, and then takes over the client's
 * downloaded entries. Showing and hiding both go through on_btn_banner and close_btn_banner, which
 * also start and stop the slot rotation.
 */
#include "ads/house/custom_banner_timer.h"

#include "ads/advertisements.h"
#include "ads/house/banner_manager.h"
#include "ads/house/house_ads.h"

namespace kravok {
namespace {

constexpr const char* kRotation = "banner_rotation";

}  // namespace

void custom_banner_timer::awake() {
    game_object().set_tag(kTag);
    on_btn_banner();
}

void custom_banner_timer::on_enable() {
    find_client();
    BannerManager::On_Hide_Custom_Banner.subscribe(this, [this] { close_btn_banner(); });
    BannerManager::On_Show_Custom_Banner.subscribe(this, [this] { on_btn_banner(); });
    if (Advertisements::Instance(world()).IsBannerOnScreen()) {
        close_btn_banner();
    } else {
        on_btn_banner();
    }
    copy_received_entries();
}

void custom_banner_timer::start() {
    if (!house_ads_online(world())) close_btn_banner();
}

void custom_banner_timer::on_disable() {
    // The events are static and outlive this component, while the handlers capture this, so they
    // are dropped here and once more from on_destroy.
    BannerManager::On_Hide_Custom_Banner.unsubscribe(this);
    BannerManager::On_Show_Custom_Banner.unsubscribe(this);
}

void custom_banner_timer::on_destroy() {
    on_disable();
}

void custom_banner_timer::on_btn_banner() {
    // Awake, on_enable and the show event can each call this while a rotation is running. Ending
    // the old one first keeps two loops from changing the tile at once.
    stop_sequence(kRotation);
    if (!house_ads_online(world())) {
        disable_all();
        return;
    }
    if (engine::GameObject* banner = banner_obj.get()) banner->set_active(true);
    start_sequence(rotate(), kRotation);
}

void custom_banner_timer::close_btn_banner() {
    stop_sequence(kRotation);
    disable_all();
}

void custom_banner_timer::disable_all() {
    if (engine::GameObject* banner = banner_obj.get()) {
        banner->set_active(false);
    } else {
        house_ad_complaint(world(), "Banner obj not assigned");
    }
}

}  // namespace kravok
