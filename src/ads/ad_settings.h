#pragma once
// The ad layer's settings, the resource "AdSettingsData": mediation kinds per
// ad type, debug mode, network banners, the external settings file.

#include <string>

namespace kravok {

enum class SupportedMediation { OrderMediation = 0, PercentMediation = 1 };

struct AdSettings {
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
};

// The name the settings are registered under.
inline constexpr const char* kAdSettingsResource = "AdSettingsData";

}  // namespace kravok
