#include "ads/promo/open_adv_games.h"

#include <cctype>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/platform_services.h"

namespace kravok {

std::string store_link_for_package(std::string_view pkg_id) {
    // A package id is at most a few dozen characters of [A-Za-z0-9._]; the
    // check keeps anything else (a "&", a second query) out of the link.
    if (pkg_id.empty() || pkg_id.size() > 255) return {};
    for (char ch : pkg_id) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c) && c != '.' && c != '_') return {};
    }
    return "market://details?id=" + std::string(pkg_id);
}

bool open_adv_games::open_link(std::string_view pkg_id) {
    std::string link = store_link_for_package(pkg_id);
    auto* phone = world().service<engine::PlatformServices>();
    if (link.empty() || !phone) {
        engine::log_warning("open_adv_games: not a package id, nothing opened");
        return false;
    }
    return phone->open_url(link);
}

}  // namespace kravok
