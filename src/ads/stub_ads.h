#pragma once
// The adapters of the networks this build has no SDK for. Each has nothing
// to show: every availability answer is false and every other operation
// does nothing, so the facade mediates past them. A network is added by
// giving its adapter real bodies (CustomVantaAds is one that has them).

#include "ads/custom_ads.h"
#include "platform/core/component.h"

namespace kravok {

class StubAds : public engine::Component, public ICustomAds {
  public:
    void InitializeAds(UserConsent, UserConsent, const std::vector<PlatformSettings>&) override {}
    bool IsRewardVideoAvailable() override { return false; }
    void ShowRewardVideo(RewardedComplete) override {}
    void ShowRewardVideo(RewardedCompleteWithAdvertiser) override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(InterstitialClosed) override {}
    void ShowInterstitial(InterstitialClosedWithAdvertiser) override {}
    bool IsBannerAvailable() override { return false; }
    void ShowBanner(BannerPosition, BannerType, BannerDisplayResult) override {}
    void HideBanner() override {}
    bool BannerAlreadyUsed() override { return false; }
    void ResetBannerUsage() override {}
    void UpdateConsent(UserConsent, UserConsent) override {}
};

class CustomAdmob final : public StubAds {};
class CustomVungle final : public StubAds {};
class CustomAdColony final : public StubAds {};
class CustomChartboost final : public StubAds {};
class CustomHeyzap final : public StubAds {};
class CustomAppLovin final : public StubAds {};
class CustomFacebook final : public StubAds {};
class CustomMoPub final : public StubAds {};
class CustomIronSource final : public StubAds {};

}  // namespace kravok
