#pragma once
// ICustomAds: what the ad facade asks of the adapter of one ad network. An
// adapter is a component on the facade's object; it talks to its network's
// SDK and reports back through the actions it is handed.

#include <vector>

#include "ads/ad_settings.h"
#include "ads/ad_types.h"
#include "ads/user_consent.h"

namespace kravok {

class ICustomAds {
  public:
    virtual ~ICustomAds() = default;

    // Starts the network with this platform's ids and the player's consent.
    virtual void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                               const std::vector<PlatformSettings>& platformSettings) = 0;

    virtual bool IsRewardVideoAvailable() = 0;
    // Shows the loaded video; `complete(true)` only when it was
    // watched to the end, else false. The second form also gets the
    // advertiser's name.
    virtual void ShowRewardVideo(RewardedComplete complete) = 0;
    virtual void ShowRewardVideo(RewardedCompleteWithAdvertiser complete) = 0;

    virtual bool IsInterstitialAvailable() = 0;
    // Shows the loaded interstitial; the action runs when it closes.
    virtual void ShowInterstitial(InterstitialClosed closed) = 0;
    virtual void ShowInterstitial(InterstitialClosedWithAdvertiser closed) = 0;

    // A banner can be requested.
    virtual bool IsBannerAvailable() = 0;
    // Requests a banner and marks the banner as used; reports the outcome
    // once through DisplayResult.
    virtual void ShowBanner(BannerPosition position, BannerType bannerType,
                            BannerDisplayResult displayResult) = 0;
    virtual void HideBanner() = 0;
    // A banner was requested since the last reset.
    virtual bool BannerAlreadyUsed() = 0;
    virtual void ResetBannerUsage() = 0;

    // Passes changed consent on to the network.
    virtual void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) = 0;
};

}  // namespace kravok
