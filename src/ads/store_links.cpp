#include "ads/store_links.h"

#include "platform/core/world.h"
#include "platform/services/platform_services.h"

namespace kravok {
namespace {

std::string package_id(engine::World& world) {
    const auto* phone = world.service<engine::PlatformServices>();
    return phone ? phone->package_id() : std::string();
}

}  // namespace

// Until the cross-promotion links table takes these over, the pages follow
// from the app's own package identifier.
std::string rate_us_page(engine::World& world) {
    return "market://details?id=" + package_id(world);
}

std::string more_games_page(engine::World& world) {
    return "market://search?q=pub:Kravok&c=apps&id=" + package_id(world);
}

}  // namespace kravok
