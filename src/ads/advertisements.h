#pragma once
// Advertisements: the one entry point of the ad layer, on an object named
// "VozudAdsScripts" that is made on first use and kept across scene loads.
//
//     auto& ads = kravok::Advertisements::Instance(world());
//     ads.SetUserConsent(true);   // "UserConsent" := 1
//     ads.Initialize();           // once; later calls do nothing
//
// This part holds consent and the once-only start-up; choosing and showing
// ads belongs to the adapters of the networks.

#include <memory>
#include <string_view>
#include <vector>

#include "ads/ad_settings.h"
#include "ads/custom_ads.h"
#include "ads/user_consent.h"
#include "platform/core/engine.h"

namespace kravok {

// One created network adapter.
struct Advertiser {
    engine::Ref<engine::Component> advertiserScript;  // implements ICustomAds
};

class Advertisements : public engine::Component {
  public:
    static constexpr const char* kObjectName = "VozudAdsScripts";

    static Advertisements& Instance(engine::World& world);

    // Reads the settings "AdSettingsData" and starts the layer, once. Without
    // the settings it logs the configuration error and stays uninitialised,
    // so a later call tries again.
    void Initialize();
    bool initialized() const { return initialized_; }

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

    // ---- state copied from the settings by Initialize ----
    SupportedMediation bannerMediation = SupportedMediation::OrderMediation;
    SupportedMediation interstitialMediation = SupportedMediation::OrderMediation;
    SupportedMediation rewardedMediation = SupportedMediation::OrderMediation;
    bool debug = false;
    bool canShowAdNetworkBanner = false;
    std::shared_ptr<const AdSettings> adSettings;
    std::vector<Advertiser> allAdvertisers;

  private:
    void write_consent(std::string_view key, bool accept);

    // Per facade, not per process: each world (a test makes many) has its
    // own facade, and the game has exactly one.
    bool initialized_ = false;
    static inline engine::Ref<Advertisements> instance_;
};

}  // namespace kravok
