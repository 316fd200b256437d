#pragma once
// CustomVantaAds: the adapter of the Vanta ad network, the one network this
// build shows ads from (through the test ad network of the engine, which
// behaves as the vendor's SDK would). It starts the network with the
// Android ids of the settings and the player's consent, answers
// availability from the placements' readiness, shows interstitials and
// rewarded videos and calls back once each ends, and requests banners.

#include <string>
#include <string_view>

#include "ads/custom_ads.h"
#include "platform/core/engine.h"
#include "platform/services/test_ad_network.h"

namespace kravok {

class Ads_Count_Analytics;

class CustomVantaAds : public engine::Component,
                       public ICustomAds,
                       public engine::AdNetworkListener {
  public:
    static constexpr const char* kAdvertiserName = "Vanta";

    // ---- ICustomAds ----
    void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                       const std::vector<PlatformSettings>& platformSettings) override;
    bool IsRewardVideoAvailable() override;
    void ShowRewardVideo(RewardedComplete complete) override;
    void ShowRewardVideo(RewardedCompleteWithAdvertiser complete) override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(InterstitialClosed closed) override;
    void ShowInterstitial(InterstitialClosedWithAdvertiser closed) override;
    bool IsBannerAvailable() override;
    void ShowBanner(BannerPosition position, BannerType bannerType,
                    BannerDisplayResult displayResult) override;
    void HideBanner() override;
    bool BannerAlreadyUsed() override { return bannerUsed; }
    void ResetBannerUsage() override { bannerUsed = false; }
    void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;

    // ---- the network's listener ----
    void on_ad_ready(std::string_view placement) override;
    void on_ad_start(std::string_view placement) override;
    void on_ad_finish(std::string_view placement, engine::AdShowResult result) override;
    void on_ad_error(std::string_view message) override;

    void start() override;
    void on_destroy() override;

    // ---- state ----
    RewardedComplete OnCompleteMethod;
    RewardedCompleteWithAdvertiser OnCompleteMethodWithAdvertiser;
    InterstitialClosed OnInterstitialClosed;
    InterstitialClosedWithAdvertiser OnInterstitialClosedWithAdvertiser;
    std::string vantaAdsId;
    std::string bannerPlacement;
    std::string videoAdPlacement;  // the interstitial
    std::string rewardedVideoAdPlacement;
    bool debug = false;
    bool bannerUsed = false;
    BannerPosition position = BannerPosition::BOTTOM;
    BannerType bannerType = BannerType::Banner;
    BannerDisplayResult DisplayResult;
    engine::Ref<Ads_Count_Analytics> Ads_Count_Analytics_Script;

  private:
    engine::TestAdNetwork* network() const;
    void set_privacy(UserConsent consent, UserConsent ccpaConsent);
    bool ready(const std::string& placement) const;
    void log_debug(std::string_view message) const;
    void banner_result(bool shown);
    // Counts the ad shown: "vanta" for an interstitial, "reward" for a video.
    void report_ad(const char* kind);
};

}  // namespace kravok
