#pragma once
// Advertisements: the one entry point of the ad layer, on an object named
// "VozudAdsScripts" that is made on first use and kept across scene loads.
//
//     auto& ads = kravok::Advertisements::Instance(world());
//     ads.SetUserConsent(true);   // "UserConsent" := 1
//     ads.Initialize();           // once; later calls do nothing
//     ads.ShowInterstitial();     // a network's, or the house ad when none is loaded
//     ads.ShowRewardedVideo([](bool watched, const std::string& network) { ... });
//
// It creates one adapter per network that the settings "AdSettingsData"
// switch on, hands them the player's consent, orders them per ad type by
// the settings' mediation (a fixed order, or a weighted random choice) and
// sends each request to the adapter that mediation picks. When no network
// has an interstitial loaded but the phone is online, an interstitial
// request raises On_Show_Custom_Interstitial instead, and the house ad
// answers it. The external settings file (externalFileUrl) can replace the
// mediation once it has arrived.

#include <string_view>
#include <vector>

#include "ads/ad_settings.h"
#include "ads/advertiser.h"
#include "ads/custom_ads.h"
#include "ads/user_consent.h"
#include "platform/core/engine.h"

namespace kravok {

class Advertisements : public engine::Component {
  public:
    static constexpr const char* kObjectName = "VozudAdsScripts";

    static Advertisements& Instance(engine::World& world);

    // Raised by an interstitial request that no network can serve while
    // the phone is online, and by ShowCustomInterstitial: the house ad shows.
    using Show_Custom_Interstitial = engine::Event<>;
    static Show_Custom_Interstitial On_Show_Custom_Interstitial;

    // Reads the settings "AdSettingsData" and starts the layer, once. Without
    // the settings it logs the configuration error and stays uninitialised,
    // so a later call tries again.
    void Initialize();
    bool initialized() const { return initialized_; }

    // ---- consent ----
    // "UserConsent" (GDPR) := 1 when `accept`, else 2; passed on to the
    // networks at once when initialised.
    void SetUserConsent(bool accept);
    // The same for "CcpaConsent".
    void SetCCPAConsent(bool accept);
    // Whether "UserConsent" or "CcpaConsent" is stored.
    bool UserConsentWasSet() const;
    // The consent stored under `fileName` when any was set, else Unset.
    UserConsent GetConsent(std::string_view fileName) const;
    // Every adapter, in creation order, gets the current consent.
    void UpdateUserConsent();

    // ---- interstitials ----
    // By mediation. With nothing loaded anywhere: the house-ad event when
    // online (the action is then not called), nothing when offline.
    void ShowInterstitial();
    void ShowInterstitial(InterstitialClosed closed);
    void ShowInterstitial(InterstitialClosedWithAdvertiser closed);
    // From `advertiser` when it has one loaded, else by mediation.
    void ShowInterstitial(SupportedAdvertisers advertiser, InterstitialClosed closed = {});
    // Raises On_Show_Custom_Interstitial if anyone listens.
    void ShowCustomInterstitial();
    bool IsInterstitialAvailable();
    bool IsSelectedAdvertiserAdAvailable(SupportedAdvertisers advertiser);
    // Only `advertiser`'s interstitial; the house ad when it has none (with
    // `can_show_custom_inst`, also when no network has one and we are online).
    void ShowOnlySelectedAdvertiserAd(SupportedAdvertisers advertiser, bool can_show_custom_inst,
                                      InterstitialClosed closed = {});

    // ---- rewarded videos: nothing happens, and nobody is called, when none is loaded ----
    void ShowRewardedVideo(RewardedComplete CompleteMethod);
    void ShowRewardedVideo(RewardedCompleteWithAdvertiser CompleteMethod);
    void ShowRewardedVideo(SupportedAdvertisers advertiser, RewardedComplete CompleteMethod);
    bool IsRewardVideoAvailable();

    // ---- banners ----
    void ShowBanner(BannerPosition position, BannerType bannerType);
    void ShowBanner(SupportedAdvertisers advertiser, BannerPosition position,
                    BannerType bannerType);
    void HideBanner();
    bool IsBannerAvailable();
    bool IsBannerOnScreen() const { return isBannerOnScreen; }

    // ---- the lists mediation works on ----
    const std::vector<Advertiser>& GetAllAdvertisers() const { return allAdvertisers; }
    const std::vector<Advertiser>& GetBannerAdvertisers() const { return bannerAdvertisers; }
    const std::vector<Advertiser>& GetInterstitialAdvertisers() const {
        return interstitialAdvertisers;
    }
    const std::vector<Advertiser>& GetRewardedAdvertisers() const { return rewardedAdvertisers; }
    // Rebuilds the three per-type lists from allAdvertisers.
    void ApplySettings();
    // Takes the external file's mediation kinds and entries, then rebuilds
    // the lists. Entries for networks without an adapter are ignored.
    void UpdateSettings(const AdOrder& adOrder);

    // The platform reports the network reachable.
    bool is_internet_avail() const;

    // Writes `message` to the device log and the on-screen log in debug mode.
    void DebugLog(std::string_view message) const;

    // ---- state ----
    std::vector<Advertiser> allAdvertisers;
    std::vector<Advertiser> bannerAdvertisers;
    std::vector<Advertiser> interstitialAdvertisers;
    std::vector<Advertiser> rewardedAdvertisers;
    SupportedMediation bannerMediation = SupportedMediation::OrderMediation;
    SupportedMediation interstitialMediation = SupportedMediation::OrderMediation;
    SupportedMediation rewardedMediation = SupportedMediation::OrderMediation;
    bool isBannerOnScreen = false;
    bool hideBanners = false;
    bool debug = false;
    bool canShowAdNetworkBanner = false;
    std::shared_ptr<const AdSettings> adSettings;

  private:
    void write_consent(std::string_view key, bool accept);
    void create_adapters(const AdSettings& settings);
    // The adapter mediation picks for `type` from `list`, or nullptr.
    const Advertiser* choose(const std::vector<Advertiser>& list, SupportedAdTypes type,
                             SupportedMediation kind);
    // The house-ad rule: nothing loaded and online raises the event.
    bool show_house_ad_instead();
    template <class Closed>
    void show_interstitial_by_mediation(Closed closed);
    template <class Complete>
    void show_rewarded_by_mediation(Complete complete);
    void load_banner(const SupportedAdvertisers* advertiser, BannerPosition position,
                     BannerType bannerType);
    void BannerDisplayedResult(bool succesfullyDisplayed, BannerPosition position,
                               BannerType bannerType);
    void reset_banner_usage();
    void load_external_file();

    // Per facade, not per process: each world (a test makes many) has its
    // own facade, and the game has exactly one.
    bool initialized_ = false;
    // Loads left in the current banner request: one per banner adapter, so
    // an adapter that fails without marking its banner used cannot make
    // the retries go round for ever.
    int banner_loads_left_ = 0;
    static engine::Ref<Advertisements> instance_;
    // A member, so its reset may touch the private static above.
    static const engine::SharedStateReset shared_state_;
};

// The settings file's address is fetched only from these schemes.
bool is_external_settings_address(std::string_view url);

}  // namespace kravok
