/*
 * Turns the opening of a panel into one call on the house banner, which is first looked up by its
 * tag if none was assigned.
 */
#include "ads/house/banner_handler_script.h"

#include "ads/house/custom_banner_timer.h"
#include "ads/house/house_ads.h"

namespace kravok {

void BannerHandlerScript::on_enable() {
    if (!banner_script) {
        engine::log_info("Banner Script has not been assigned to " + name() +
                         ", trying to get it from tag");
        if (engine::GameObject* tagged = world().find_with_tag(custom_banner_timer::kTag)) {
            banner_script = tagged->get_component<custom_banner_timer>();
            if (!banner_script)
                house_ad_complaint(world(),
                                   "Could not find custom_banner_timer script on it's gameobject");
        } else {
            house_ad_complaint(world(), "Could not find custom_banner_timer tag on any gameobject");
        }
    }
    // A lookup that failed leaves the reference empty, so nothing is called now and the next
    // enabling searches again. A banner once found is kept and used directly.
    if (banner_script) SendBannerCall();
}

void BannerHandlerScript::SendBannerCall() {
    custom_banner_timer* banner = banner_script.get();
    if (!banner) return;
    // The flag is read at each call, so changing it takes effect the next time the panel opens.
    if (hideOnThisPanel) {
        banner->close_btn_banner();
    } else {
        banner->on_btn_banner();
    }
}

}  // namespace kravok
