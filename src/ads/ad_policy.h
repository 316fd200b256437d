#pragma once
// The one policy by which the makers' screens (the in-level screen, the
// main menu and its header bar) show interstitials.
//
//     kravok::show_ad_without_date_checker(world());                     // pause, results
//     kravok::show_ad_with_date_checker(world(), preloadingscene::ignore_country);  // menus
//
// The gated form shows nothing before the release date (read_date) or to a
// player whose stored country ("which_country") is "Pakistan", unless the
// boot's testing switch ignores the country; the ungated form always asks.
// `ad_is` may name a network ("vanta", "chartboost", "admob", "facebook",
// "heyzap", "applovin"; exact and case-sensitive) to take it from; any other
// name, or none, lets the facade's mediation choose (with the house ad
// when no network has one loaded).

#include <string_view>

namespace engine {
class World;
}

namespace kravok {

// The country the gated ads are never shown in.
inline constexpr std::string_view kAdFreeCountry = "Pakistan";

// Whether the gated form would show an ad now.
bool gated_ads_allowed(engine::World& world, bool ignore_country);

void show_ad_with_date_checker(engine::World& world, bool ignore_country,
                               std::string_view ad_is = {});
void show_ad_without_date_checker(engine::World& world, std::string_view ad_is = {});

}  // namespace kravok
