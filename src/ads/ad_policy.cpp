/*
 * Decides whether an interstitial may be shown and passes the request on to the Advertisements
 * facade. The gated form checks the release switch and the stored country, then continues through
 * the ungated form, so both choose the network in the same way.
 */
#include "ads/ad_policy.h"

#include <optional>

#include "ads/ad_types.h"
#include "ads/advertisements.h"
#include "ads/read_date.h"
#include "platform/prefs/preferences_store.h"
#include "progress/preference_keys.h"

namespace kravok {

namespace {

// Only these six spellings pin a network; "Vanta" or "mopub" gives nullopt and so ends in the
// facade's own choice.
std::optional<SupportedAdvertisers> network_named(std::string_view name) {
    if (name == "vanta") return SupportedAdvertisers::Vanta;
    if (name == "chartboost") return SupportedAdvertisers::Chartboost;
    if (name == "admob") return SupportedAdvertisers::Admob;
    if (name == "facebook") return SupportedAdvertisers::Facebook;
    if (name == "heyzap") return SupportedAdvertisers::Heyzap;
    if (name == "applovin") return SupportedAdvertisers::AppLovin;
    return std::nullopt;
}

}  // namespace

bool gated_ads_allowed(engine::World& world, bool ignore_country) {
    // Tested before ignore_country, so the testing switch lifts the country rule but not the
    // release date.
    if (!read_date::dev_release) return false;
    if (ignore_country) return true;
    // The match is exact: a stored country in another spelling or letter case does not hold the
    // ads back.
    return engine::PreferencesStore::of(world).get_string(pref::which_country) != kAdFreeCountry;
}

void show_ad_with_date_checker(engine::World& world, bool ignore_country, std::string_view ad_is) {
    if (!gated_ads_allowed(world, ignore_country)) return;
    show_ad_without_date_checker(world, ad_is);
}

void show_ad_without_date_checker(engine::World& world, std::string_view ad_is) {
    Advertisements& ads = Advertisements::Instance(world);
    if (auto network = network_named(ad_is)) {
        ads.ShowInterstitial(*network);
    } else {
        ads.ShowInterstitial();
    }
}

}  // namespace kravok
