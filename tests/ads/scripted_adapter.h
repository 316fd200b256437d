/*
 * Plays the part of an ad network whose answers a test sets in advance. Availability checks return
 * plain flags, while show, hide and consent calls leave counts or stored values to check
 * afterwards. Interstitials close inside the call, a reward video waits in pending_video until the
 * test finishes it, and a banner request ends as banner_outcome says. add_scripted hangs an
 * adapter on the facade's own game object and returns it, so the test can change its flags at any
 * later point.
 */
#pragma once
// An ad network adapter whose answers a test sets: what it has loaded, and
// how its banner requests end. It records every request it gets.

#include <string>
#include <vector>

#include "ads/advertisements.h"
#include "ads/custom_ads.h"
#include "platform/core/component.h"

namespace ads_testing {

using kravok::SupportedAdvertisers;

enum class BannerOutcome { Shown, Failed, Pending };

class ScriptedAdapter : public engine::Component, public kravok::ICustomAds {
  public:
    bool interstitial = false;
    bool rewarded = false;
    bool banner = false;
    BannerOutcome banner_outcome = BannerOutcome::Shown;
    bool banner_used = false;
    // Copied into banner_used on each banner request, so with false BannerAlreadyUsed() says no
    // even straight after one.
    bool marks_banner_used = true;  // false: a faulty adapter

    int interstitials_shown = 0;
    int videos_shown = 0;
    int banner_requests = 0;
    int banner_hides = 0;
    // One entry for each InitializeAds or UpdateConsent call, in call order: consent first, ccpa
    // second.
    std::vector<std::pair<kravok::UserConsent, kravok::UserConsent>> consents;
    // Kept only for a Pending request and called by the test, not by the adapter. A second pending
    // request replaces the first callback.
    kravok::BannerDisplayResult pending_banner;
    kravok::RewardedCompleteWithAdvertiser pending_video;

    void InitializeAds(kravok::UserConsent consent, kravok::UserConsent ccpa,
                       const std::vector<kravok::PlatformSettings>&) override {
        consents.emplace_back(consent, ccpa);
    }
    bool IsRewardVideoAvailable() override { return rewarded; }
    void ShowRewardVideo(kravok::RewardedComplete complete) override {
        ++videos_shown;
        // Wrapped so that both overloads end in pending_video; the advertiser's name is dropped.
        // The callback is captured by copy because it runs after this call has returned.
        pending_video = [complete](bool done, const std::string&) { complete(done); };
    }
    void ShowRewardVideo(kravok::RewardedCompleteWithAdvertiser complete) override {
        ++videos_shown;
        pending_video = std::move(complete);
    }
    bool IsInterstitialAvailable() override { return interstitial; }
    void ShowInterstitial(kravok::InterstitialClosed closed) override {
        ++interstitials_shown;
        if (closed) closed();
    }
    void ShowInterstitial(kravok::InterstitialClosedWithAdvertiser closed) override {
        ++interstitials_shown;
        if (closed) closed("Scripted");
    }
    bool IsBannerAvailable() override { return banner; }
    void ShowBanner(kravok::BannerPosition position, kravok::BannerType type,
                    kravok::BannerDisplayResult result) override {
        ++banner_requests;
        // Set before the result is reported, so a callback that asks BannerAlreadyUsed() gets the
        // new answer.
        banner_used = marks_banner_used;
        if (banner_outcome == BannerOutcome::Pending) {
            pending_banner = std::move(result);
            return;
        }
        result(banner_outcome == BannerOutcome::Shown, position, type);
    }
    void HideBanner() override { ++banner_hides; }
    bool BannerAlreadyUsed() override { return banner_used; }
    void ResetBannerUsage() override { banner_used = false; }
    void UpdateConsent(kravok::UserConsent consent, kravok::UserConsent ccpa) override {
        consents.emplace_back(consent, ccpa);
    }
};

// Mediation numbers for one ad type: the same order and weight for all three.
inline kravok::MediationSettings mediation(SupportedAdvertisers advertiser, int order, int weight) {
    kravok::MediationSettings m(advertiser);
    for (kravok::AdTypeSettings* s :
         {&m.bannerSettings, &m.interstitialSettings, &m.rewardedSettings}) {
        s->SetOrder(order);
        s->SetWeight(weight);
    }
    return m;
}

// Adds a scripted adapter for `advertiser` to the facade, as Initialize
// would, and rebuilds the per-type lists.
inline ScriptedAdapter& add_scripted(kravok::Advertisements& ads, SupportedAdvertisers advertiser,
                                     int order = 1, int weight = 1) {
    auto& adapter = ads.game_object().add_component<ScriptedAdapter>();
    // The entry has to be in the list before ApplySettings rebuilds the per-type lists from it.
    ads.allAdvertisers.push_back({&adapter, advertiser, mediation(advertiser, order, weight), {}});
    ads.ApplySettings();
    return adapter;
}

}  // namespace ads_testing
