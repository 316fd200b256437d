/*
 * Looks up records inside the loaded ad settings by ad type or by advertiser. The searches are
 * linear and the first match wins, so a later duplicate entry has no effect.
 */
#include "ads/ad_settings.h"

namespace kravok {

// None has no numbers of its own and gets the interstitial ones.
const AdTypeSettings& MediationSettings::settings_for(SupportedAdTypes type) const {
    switch (type) {
        case SupportedAdTypes::Banner:
            return bannerSettings;
        case SupportedAdTypes::Rewarded:
            return rewardedSettings;
        case SupportedAdTypes::Interstitial:
        case SupportedAdTypes::None:
            break;
    }
    return interstitialSettings;
}

// The pointer leads into the vector, so it must not outlive these settings or a change to that
// list.
const MediationSettings* AdSettings::GetAdvertiserSettings(SupportedAdvertisers advertiser) const {
    for (const MediationSettings& m : mediationSettings) {
        if (m.advertiser == advertiser) return &m;
    }
    return nullptr;
}

const AdvertiserSettings* AdSettings::advertiser_settings(SupportedAdvertisers advertiser) const {
    for (const AdvertiserSettings& a : advertiserSettings) {
        if (a.advertiser == advertiser) return &a;
    }
    return nullptr;
}

// Returns a copy, which the caller can keep after the settings are gone.
std::vector<PlatformSettings> AdSettings::GetPlaftormSettings(
    SupportedAdvertisers advertiser) const {
    const AdvertiserSettings* a = advertiser_settings(advertiser);
    return a ? a->platformSettings : std::vector<PlatformSettings>{};
}

}  // namespace kravok
