/*
 * Passes the menus' requests on to the services and scene objects of the given world. Both page
 * functions go through open_link, which logs and gives up when the link is empty or the world has
 * no platform services. Sharing looks up a Share in the scene on each call, while the banner calls
 * go to the BannerManager instance for that world.
 */
#include "menus/hub/outside_links.h"

#include <string>

#include "ads/house/banner_manager.h"
#include "ads/promo/links.h"
#include "ads/share.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/platform_services.h"

namespace kravok {

namespace {

// A page of the links table; empty until the scene's `links` has run.
void open_link(engine::World& world, const std::string& link, const char* what) {
    auto* phone = world.service<engine::PlatformServices>();
    if (link.empty() || !phone) {
        engine::log_warning(std::string("menus: no ") + what + " page to open");
        return;
    }
    phone->open_url(link);
}

}  // namespace

void open_rate_page(engine::World& world) {
    open_link(world, links::rate_us_link, "rating");
}

void open_more_games_page(engine::World& world) {
    open_link(world, links::more_games_link, "more-games");
}

// True means a Share was found and asked; the outcome of CallShare itself is not looked at.
bool share_the_game(engine::World& world) {
    Share* share = world.find_object_of_type<Share>();
    if (!share) {
        engine::log_warning("menus: no Share in the scene; nothing was shared");
        return false;
    }
    share->CallShare();
    return true;
}

void show_banner(engine::World& world) {
    BannerManager::Instance(world).Show_Banner();
}

void hide_banner(engine::World& world) {
    BannerManager::Instance(world).Hide_Banner();
}

}  // namespace kravok
