#include "menus/hub/outside_links.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/platform_services.h"

namespace kravok {

// The store page by the app's own package id; the cross-promotion layer's
// link table takes this over once it is in.
void open_rate_page(engine::World& world) {
    if (auto* phone = world.service<engine::PlatformServices>())
        phone->open_url("market://details?id=" + phone->package_id());
}

void open_more_games_page(engine::World&) {
    engine::log_info("menus: the makers' more-games page is not configured yet");
}

bool share_the_game(engine::World&) {
    engine::log_info("menus: sharing is not available yet");
    return false;
}

// No banner network is set up yet (the ad settings keep banners off).
void show_banner(engine::World&) {}
void hide_banner(engine::World&) {}

}  // namespace kravok
