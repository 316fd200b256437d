#pragma once
// The ad layer's settings, the resource "AdSettingsData" (read from
// assets/AdSettingsData.json): which networks are on and with which ids,
// how each ad type is mediated between them, debug mode, network banners
// and the address of an external file that can replace the mediation.
//
// Plain records; field names are the files' keys.

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_types.h"

namespace kravok {

// Mediation numbers of one advertiser for one ad type. Order and Weight
// read the Android numbers; setting one writes it for every platform.
struct AdTypeSettings {
    SupportedAdTypes adType = SupportedAdTypes::None;
    int orderAndroid = 0;
    int orderiOS = 0;
    int orderWindows = 0;
    int weightAndroid = 0;
    int weightiOS = 0;
    int weightWindows = 0;

    int Order() const { return orderAndroid; }
    void SetOrder(int order) { orderAndroid = orderiOS = orderWindows = order; }
    int Weight() const { return weightAndroid; }
    void SetWeight(int weight) { weightAndroid = weightiOS = weightWindows = weight; }
};

struct MediationSettings {
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    std::string advertiserName = "Admob";  // to_string(advertiser)
    AdTypeSettings bannerSettings{SupportedAdTypes::Banner};
    AdTypeSettings interstitialSettings{SupportedAdTypes::Interstitial};
    AdTypeSettings rewardedSettings{SupportedAdTypes::Rewarded};

    MediationSettings() = default;
    explicit MediationSettings(SupportedAdvertisers a)
        : advertiser(a), advertiserName(to_string(a)) {}
    SupportedAdvertisers GetAdvertiser() const { return advertiser; }
    const AdTypeSettings& settings_for(SupportedAdTypes type) const;
};

struct AdvertiserId {
    std::string id;
    std::string displayName;
    bool notRequired = false;
};

struct PlatformSettings {
    SupportedPlatforms platform = SupportedPlatforms::Android;
    bool enabled = false;
    AdvertiserId appId;
    AdvertiserId idBanner;
    AdvertiserId idInterstitial;
    AdvertiserId idRewarded;
    bool hasBanner = false;
    bool hasInterstitial = false;
    bool hasRewarded = false;
    bool directedForChildren = false;
};

struct AdvertiserSettings {
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    bool useSDK = false;  // create this advertiser's adapter
    std::string preprocessorDirective;
    std::string sdkLink;
    std::vector<PlatformSettings> platformSettings;
};

struct AdSettings {
    std::vector<MediationSettings> mediationSettings;
    std::vector<AdvertiserSettings> advertiserSettings;
    bool debugMode = false;
    bool canShowBanner = false;
    // Build options; not read while the game runs.
    bool usePlaymaker = false;
    bool useBolt = false;
    bool useGameflow = false;
    SupportedMediation bannerMediation = SupportedMediation::OrderMediation;
    SupportedMediation interstitialMediation = SupportedMediation::OrderMediation;
    SupportedMediation rewardedMediation = SupportedMediation::OrderMediation;
    std::string externalFileUrl = "Paste your external config file url here";

    // The first mediation entry of `advertiser`, if any.
    const MediationSettings* GetAdvertiserSettings(SupportedAdvertisers advertiser) const;
    // The platform list of the first SDK entry of `advertiser` (empty when none).
    std::vector<PlatformSettings> GetPlaftormSettings(SupportedAdvertisers advertiser) const;
    const AdvertiserSettings* advertiser_settings(SupportedAdvertisers advertiser) const;
};

// The external settings file's record: new mediation kinds and entries.
struct AdOrder {
    SupportedMediation bannerMediation = SupportedMediation::OrderMediation;
    SupportedMediation interstitialMediation = SupportedMediation::OrderMediation;
    SupportedMediation rewardedMediation = SupportedMediation::OrderMediation;
    std::vector<MediationSettings> advertisers;
};

// The name the settings are registered under, and their file.
inline constexpr const char* kAdSettingsResource = "AdSettingsData";
inline constexpr const char* kAdSettingsFile = "AdSettingsData.json";

}  // namespace kravok
