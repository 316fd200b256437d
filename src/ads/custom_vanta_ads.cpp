/*
 * Connects the ad facade to one ad network's SDK. Initialisation copies the placement ids, passes
 * on the consent, registers this component as a listener and starts the SDK. A full-screen show
 * stores the caller's action, counts the ad and asks the SDK to show it; on_ad_finish later
 * matches the placement and runs the stored action. Banners take their own path, load then show,
 * and report through banner_result. The SDK service may be absent, in which case nothing is ever
 * ready and the show requests do nothing.
 */
#include "ads/custom_vanta_ads.h"

#include "ads/advertisements.h"
#include "ads/analytics_events.h"
#include "ads/promo/get_data_from_server.h"

namespace kravok {

// May be null, so callers test it, except where ready() has just returned true, which already
// proves that the service is there.
engine::TestAdNetwork* CustomVantaAds::network() const {
    return world().service<engine::TestAdNetwork>();
}

void CustomVantaAds::log_debug(std::string_view message) const {
    if (debug) engine::log_info(message);
}

void CustomVantaAds::InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                                   const std::vector<PlatformSettings>& platformSettings) {
    debug = Advertisements::Instance(world()).debug;
    for (const PlatformSettings& p : platformSettings) {
        // The first Android entry wins and the rest are ignored. With no such entry the id fields
        // keep the values they had.
        if (p.platform != SupportedPlatforms::Android) continue;
        vantaAdsId = p.appId.id;
        bannerPlacement = p.idBanner.id;
        videoAdPlacement = p.idInterstitial.id;
        rewardedVideoAdPlacement = p.idRewarded.id;
        break;
    }
    log_debug("Initialization Started");
    log_debug("App id: " + vantaAdsId);
    log_debug("Banner placement: " + bannerPlacement);
    log_debug("Interstitial placement: " + videoAdPlacement);
    log_debug("Rewarded placement: " + rewardedVideoAdPlacement);
    // Consent goes in before initialize, so the network has the player's choice from its start.
    set_privacy(consent, ccpaConsent);
    engine::TestAdNetwork* sdk = network();
    if (!sdk) {
        engine::log_warning("Vanta: no ad network in this run; no ads will load");
        return;
    }
    // Registered before initialize, so that events raised during the start already reach this
    // component. on_destroy undoes it.
    sdk->add_listener(this);
    sdk->initialize(vantaAdsId, false);
}

// Sends each consent under its own key, and only when the player has chosen: Unset sends nothing,
// so "not asked yet" isn't reported to the network as a refusal.
void CustomVantaAds::set_privacy(UserConsent consent, UserConsent ccpaConsent) {
    engine::TestAdNetwork* sdk = network();
    if (!sdk) return;
    if (consent != UserConsent::Unset) {
        sdk->set_metadata("gdpr", "consent", consent == UserConsent::Accept ? "true" : "false");
    }
    if (ccpaConsent != UserConsent::Unset) {
        sdk->set_metadata("privacy", "consent",
                          ccpaConsent == UserConsent::Accept ? "true" : "false");
    }
}

void CustomVantaAds::UpdateConsent(UserConsent consent, UserConsent ccpaConsent) {
    set_privacy(consent, ccpaConsent);
    engine::log_info(std::string(" Update consent to ") + to_string(consent));
}

bool CustomVantaAds::ready(const std::string& placement) const {
    engine::TestAdNetwork* sdk = network();
    // An empty placement id counts as not ready and is not passed to the SDK, so an ad type
    // without an id is simply unavailable.
    return sdk && !placement.empty() && sdk->is_ready(placement);
}

bool CustomVantaAds::IsInterstitialAvailable() {
    return ready(videoAdPlacement);
}

bool CustomVantaAds::IsRewardVideoAvailable() {
    return ready(rewardedVideoAdPlacement);
}

bool CustomVantaAds::IsBannerAvailable() {
    return ready(bannerPlacement);
}

void CustomVantaAds::ShowInterstitial(InterstitialClosed closed) {
    // When nothing is ready, `closed` is neither stored nor called.
    if (!IsInterstitialAvailable()) return;
    // Counted when the show is requested, not when the ad finishes, so an ad the player breaks off
    // counts too.
    report_ad("vanta");
    // Stored before show(), because the SDK may report the finish before that call returns; a
    // later store would miss it and wait for the next ad.
    OnInterstitialClosed = std::move(closed);
    network()->show(videoAdPlacement);
}

void CustomVantaAds::ShowInterstitial(InterstitialClosedWithAdvertiser closed) {
    if (!IsInterstitialAvailable()) return;
    report_ad("vanta");
    OnInterstitialClosedWithAdvertiser = std::move(closed);
    network()->show(videoAdPlacement);
}

void CustomVantaAds::ShowRewardVideo(RewardedComplete complete) {
    if (!IsRewardVideoAvailable()) return;
    report_ad("reward");
    OnCompleteMethod = std::move(complete);
    network()->show(rewardedVideoAdPlacement);
}

void CustomVantaAds::ShowRewardVideo(RewardedCompleteWithAdvertiser complete) {
    if (!IsRewardVideoAvailable()) return;
    report_ad("reward");
    OnCompleteMethodWithAdvertiser = std::move(complete);
    network()->show(rewardedVideoAdPlacement);
}

// Both action slots are looked at because either overload of the show method may have filled its
// own. An interstitial's action runs whatever the result was.
void CustomVantaAds::on_ad_finish(std::string_view placement, engine::AdShowResult result) {
    // Each pending action is taken out before it runs, so one ad calls back
    // once, even if the action asks for the next ad.
    if (placement == videoAdPlacement) {
        log_debug(std::string("Interstitial result: ") + engine::to_string(result));
        if (auto closed = std::exchange(OnInterstitialClosed, nullptr)) closed();
        if (auto closed = std::exchange(OnInterstitialClosedWithAdvertiser, nullptr))
            closed(kAdvertiserName);
    } else if (placement == rewardedVideoAdPlacement) {
        log_debug(std::string("Complete method result: ") + engine::to_string(result));
        // Only Finished earns the reward; every other result calls the action with false.
        const bool watched = result == engine::AdShowResult::Finished;
        if (auto complete = std::exchange(OnCompleteMethod, nullptr)) complete(watched);
        if (auto complete = std::exchange(OnCompleteMethodWithAdvertiser, nullptr))
            complete(watched, kAdvertiserName);
    }
}

void CustomVantaAds::on_ad_ready(std::string_view placement) {
    log_debug("Ad ready: " + std::string(placement));
}

void CustomVantaAds::on_ad_start(std::string_view placement) {
    log_debug("Ad started: " + std::string(placement));
}

void CustomVantaAds::on_ad_error(std::string_view message) {
    log_debug("Ad error: " + std::string(message));
}

void CustomVantaAds::ShowBanner(BannerPosition bannerPosition, BannerType type,
                                BannerDisplayResult displayResult) {
    if (!IsBannerAvailable()) return;
    position = bannerPosition;
    bannerType = type;
    DisplayResult = std::move(displayResult);
    // Marked before the outcome is known, so a banner that fails to load counts as used until the
    // next ResetBannerUsage.
    bannerUsed = true;
    engine::TestAdNetwork* sdk = network();
    sdk->banner_set_position(position == BannerPosition::BOTTOM ? engine::BannerAnchor::BottomCenter
                                                                : engine::BannerAnchor::TopCenter);
    // The SDK may call back after this component is gone, so the callbacks hold a Ref and look it
    // up each time instead of capturing `this`. The network is looked up again for the same
    // reason.
    engine::Ref<CustomVantaAds> self(this);
    sdk->banner_load(
        bannerPlacement,
        [self] {
            CustomVantaAds* me = self.get();
            if (!me || !me->network()) return;
            me->network()->banner_show(
                me->bannerPlacement,
                [self] {
                    if (CustomVantaAds* shown = self.get()) shown->banner_result(true);
                },
                [self] {
                    if (CustomVantaAds* hidden = self.get()) hidden->log_debug("Banner hidden");
                });
        },
        [self](const std::string& error) {
            CustomVantaAds* me = self.get();
            if (!me) return;
            me->log_debug("Banner failed: " + error);
            me->banner_result(false);
            me->HideBanner();
        });
}

void CustomVantaAds::banner_result(bool shown) {
    // The action is taken out before it runs. On failure the facade may ask for another banner
    // from inside it, and a DisplayResult stored by that request must not be wiped afterwards.
    // Position and type go back with the outcome so that the facade can repeat the request
    // elsewhere.
    if (auto result = std::exchange(DisplayResult, nullptr)) result(shown, position, bannerType);
}

void CustomVantaAds::HideBanner() {
    log_debug("Hide Banner");
    if (engine::TestAdNetwork* sdk = network()) sdk->banner_hide(true);
}

void CustomVantaAds::start() {
    // The counter sits on the same tagged object as the cross-promotion client. If that object
    // doesn't exist yet, report_ad searches again at the first show.
    if (engine::GameObject* holder = world().find_with_tag(Get_Data_From_Server::kTag))
        Ads_Count_Analytics_Script = holder->get_component<Ads_Count_Analytics>();
}

void CustomVantaAds::report_ad(const char* kind) {
    if (!Ads_Count_Analytics_Script) {
        if (engine::GameObject* holder = world().find_with_tag(Get_Data_From_Server::kTag))
            Ads_Count_Analytics_Script = holder->get_component<Ads_Count_Analytics>();
    }
    // With no counter found the ad is still shown, just not counted.
    if (Ads_Count_Analytics* counter = Ads_Count_Analytics_Script.get())
        counter->Push_Ad_Data(kind);
}

void CustomVantaAds::on_destroy() {
    // Without this the SDK would keep a pointer to a destroyed listener and call into it at the
    // next ad event.
    if (engine::TestAdNetwork* sdk = network()) sdk->remove_listener(this);
}

}  // namespace kravok
