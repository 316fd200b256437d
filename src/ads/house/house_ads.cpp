/*
 * Small helpers through which the house ads reach the phone's services and the promo client, each
 * coping with a missing service or object.
 */
#include "ads/house/house_ads.h"

#include "ads/promo/get_data_from_server.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/platform_services.h"

namespace kravok {

bool house_ads_online(const engine::World& world) {
    const auto* phone = world.service<engine::PlatformServices>();
    // Without platform services the phone counts as offline, so the house ads hide.
    return phone && phone->internet_reachable();
}

Get_Data_From_Server* find_promo_client(const engine::World& world) {
    engine::GameObject* holder = world.find_with_tag(Get_Data_From_Server::kTag);
    // Null when no object has the tag or the tagged one lacks the component; callers must check.
    return holder ? holder->get_component<Get_Data_From_Server>() : nullptr;
}

bool open_house_link(engine::World& world, std::string_view link) {
    auto* phone = world.service<engine::PlatformServices>();
    return phone && phone->open_url(link);
}

void house_ad_complaint(const engine::World& world, std::string_view message) {
    const auto* phone = world.service<engine::PlatformServices>();
    // With no platform services the build type is unknown, and the message goes out as a plain log
    // line.
    if (phone && phone->development_build()) {
        engine::log_error(message);
    } else {
        engine::log_info(message);
    }
}

}  // namespace kravok
