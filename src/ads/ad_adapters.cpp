/*
 * Turns an advertiser number into the concrete adapter class and attaches it to the given object.
 * The facade's create_adapters calls it while walking the settings and keeps the returned pointer
 * in its advertiser entry.
 */
#include "ads/ad_adapters.h"

#include "ads/custom_vanta_ads.h"
#include "ads/stub_ads.h"
#include "platform/core/game_object.h"

namespace kravok {

// Nothing here looks for an adapter added earlier; the caller's loop asks at most once per
// network.
engine::Component* add_adapter(engine::GameObject& holder, SupportedAdvertisers advertiser) {
    switch (advertiser) {
        case SupportedAdvertisers::Admob:
            return &holder.add_component<CustomAdmob>();
        case SupportedAdvertisers::Vungle:
            return &holder.add_component<CustomVungle>();
        case SupportedAdvertisers::AdColony:
            return &holder.add_component<CustomAdColony>();
        case SupportedAdvertisers::Chartboost:
            return &holder.add_component<CustomChartboost>();
        case SupportedAdvertisers::Vanta:
            return &holder.add_component<CustomVantaAds>();
        case SupportedAdvertisers::Heyzap:
            return &holder.add_component<CustomHeyzap>();
        case SupportedAdvertisers::AppLovin:
            return &holder.add_component<CustomAppLovin>();
        case SupportedAdvertisers::Facebook:
            return &holder.add_component<CustomFacebook>();
        case SupportedAdvertisers::MoPub:
            return &holder.add_component<CustomMoPub>();
        case SupportedAdvertisers::IronSource:
            return &holder.add_component<CustomIronSource>();
    }
    // Reached only by a number outside the cases above; the caller then logs a warning and leaves
    // that network out.
    return nullptr;
}

}  // namespace kravok
