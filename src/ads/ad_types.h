#pragma once
// The ad layer's enumerations. Their numbers are what the settings files
// store, so they never change; the names are what the logs show.

#include <functional>
#include <string>

namespace kravok {

enum class SupportedAdvertisers {
    Admob = 0,
    Vungle = 1,
    AdColony = 2,
    Chartboost = 3,
    Vanta = 4,
    Heyzap = 5,
    AppLovin = 6,
    Facebook = 7,
    MoPub = 8,
    IronSource = 9,
};
inline constexpr int kSupportedAdvertiserCount = 10;

enum class SupportedMediation { OrderMediation = 0, PercentMediation = 1 };
enum class SupportedAdTypes { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };
enum class SupportedPlatforms { Android = 0, iOS = 1, Windows = 2 };
enum class BannerPosition { TOP = 0, BOTTOM = 1 };
enum class BannerType { Banner = 0, SmartBanner = 1 };

const char* to_string(SupportedAdvertisers advertiser);
const char* to_string(SupportedMediation mediation);
const char* to_string(SupportedAdTypes type);
const char* to_string(SupportedPlatforms platform);
const char* to_string(BannerPosition position);
const char* to_string(BannerType type);

// What the caller of an ad hears back.
using InterstitialClosed = std::function<void()>;
using InterstitialClosedWithAdvertiser = std::function<void(const std::string& advertiser)>;
// True only when the video was watched to the end.
using RewardedComplete = std::function<void(bool completed)>;
using RewardedCompleteWithAdvertiser =
    std::function<void(bool completed, const std::string& advertiser)>;
using BannerDisplayResult =
    std::function<void(bool succesfullyDisplayed, BannerPosition position, BannerType type)>;

}  // namespace kravok
