/*
 * Gives the ad enumerations their printable names for logs, error messages and the advertiserName
 * field. Each function returns a string literal, so the pointer stays valid for the whole run and
 * must not be freed.
 */
#include "ads/ad_types.h"

namespace kravok {

// The switch has no default case, so compilers that check enum switches can warn when a new
// advertiser lacks a name. MediationSettings takes its advertiserName from here.
const char* to_string(SupportedAdvertisers advertiser) {
    switch (advertiser) {
        case SupportedAdvertisers::Admob:
            return "Admob";
        case SupportedAdvertisers::Vungle:
            return "Vungle";
        case SupportedAdvertisers::AdColony:
            return "AdColony";
        case SupportedAdvertisers::Chartboost:
            return "Chartboost";
        case SupportedAdvertisers::Vanta:
            return "Vanta";
        case SupportedAdvertisers::Heyzap:
            return "Heyzap";
        case SupportedAdvertisers::AppLovin:
            return "AppLovin";
        case SupportedAdvertisers::Facebook:
            return "Facebook";
        case SupportedAdvertisers::MoPub:
            return "MoPub";
        case SupportedAdvertisers::IronSource:
            return "IronSource";
    }
    // Only a number cast from outside the enumeration gets here, for example 10.
    return "Unknown";
}

// Every value other than PercentMediation reads as OrderMediation.
const char* to_string(SupportedMediation mediation) {
    return mediation == SupportedMediation::PercentMediation ? "PercentMediation"
                                                             : "OrderMediation";
}

// The settings reader puts this name into its message when an adType stands under the wrong key.
const char* to_string(SupportedAdTypes type) {
    switch (type) {
        case SupportedAdTypes::None:
            return "None";
        case SupportedAdTypes::Banner:
            return "Banner";
        case SupportedAdTypes::Interstitial:
            return "Interstitial";
        case SupportedAdTypes::Rewarded:
            return "Rewarded";
    }
    return "None";
}

const char* to_string(SupportedPlatforms platform) {
    switch (platform) {
        case SupportedPlatforms::Android:
            return "Android";
        case SupportedPlatforms::iOS:
            return "iOS";
        case SupportedPlatforms::Windows:
            return "Windows";
    }
    // A number outside the enumeration is shown as Android, which is also the default platform in
    // PlatformSettings.
    return "Android";
}

// Every value other than TOP reads as BOTTOM.
const char* to_string(BannerPosition position) {
    return position == BannerPosition::TOP ? "TOP" : "BOTTOM";
}

const char* to_string(BannerType type) {
    return type == BannerType::SmartBanner ? "SmartBanner" : "Banner";
}

}  // namespace kravok
