// The facade's requests: interstitials, rewarded videos and banners, each
// sent to the adapter that mediation picks.
#include "ads/ad_mediation.h"
#include "ads/advertisements.h"
#include "ads/screen_writer.h"

namespace kravok {
namespace {

// Returns the first entry for the network, or nullptr when the list has none. The pointer leads
// into the list itself, so callers use it at once and don't keep it: rebuilding the per-type lists
// would leave it dangling.
const Advertiser* entry_of(const std::vector<Advertiser>& list, SupportedAdvertisers advertiser) {
    for (const Advertiser& a : list) {
        if (a.advertiser == advertiser) return &a;
    }
    return nullptr;
}

}  // namespace

// OrderMediation goes by the fixed order; every other kind takes the weighted draw. The random
// source and the log are handed in as callbacks, so the choosing code needs neither the world nor
// this facade.
const Advertiser* Advertisements::choose(const std::vector<Advertiser>& list, SupportedAdTypes type,
                                         SupportedMediation kind) {
    if (kind == SupportedMediation::OrderMediation) return choose_by_order(list, type);
    return choose_by_weight(
        list, type, [this](int total) { return world().random().range(0, total); },
        [this](const std::string& note) { DebugLog(note); });
}

// ---- interstitials ----

bool Advertisements::IsInterstitialAvailable() {
    for (const Advertiser& a : interstitialAdvertisers) {
        if (has_ad(a, SupportedAdTypes::Interstitial)) return true;
    }
    return false;
}

bool Advertisements::IsSelectedAdvertiserAdAvailable(SupportedAdvertisers advertiser) {
    const Advertiser* a = entry_of(interstitialAdvertisers, advertiser);
    // The null test comes first because a network that isn't in the interstitial list has no entry
    // to ask.
    return a && has_ad(*a, SupportedAdTypes::Interstitial);
}

bool Advertisements::show_house_ad_instead() {
    // One loaded interstitial in any network is enough to keep the house ad back. True means the
    // event was raised and the request is finished; false tells the caller to go on, also when
    // nothing is loaded and the phone is offline.
    if (IsInterstitialAvailable() || !is_internet_avail()) return false;
    On_Show_Custom_Interstitial.raise();
    return true;
}

void Advertisements::ShowCustomInterstitial() {
    if (On_Show_Custom_Interstitial.has_subscribers()) On_Show_Custom_Interstitial.raise();
}

template <class Closed>
void Advertisements::show_interstitial_by_mediation(Closed closed) {
    // When the house ad takes over, `closed` is dropped without being called, so a caller must not
    // wait for it to go on with the game.
    if (show_house_ad_instead()) return;
    const Advertiser* a =
        choose(interstitialAdvertisers, SupportedAdTypes::Interstitial, interstitialMediation);
    // Offline with nothing loaded ends here: the house-ad rule declined and mediation has nothing
    // to pick.
    if (!a) return;
    DebugLog(std::string("Interstitial loaded from ") + a->name());
    a->script()->ShowInterstitial(std::move(closed));
}

void Advertisements::ShowInterstitial() {
    // The empty action is given its type by name because the template deduces Closed from it, and
    // that type selects the adapter's overload.
    show_interstitial_by_mediation(InterstitialClosed{});
}

void Advertisements::ShowInterstitial(InterstitialClosed closed) {
    show_interstitial_by_mediation(std::move(closed));
}

void Advertisements::ShowInterstitial(InterstitialClosedWithAdvertiser closed) {
    show_interstitial_by_mediation(std::move(closed));
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser, InterstitialClosed closed) {
    // This asks about all networks, not just `advertiser`. If the named one is empty but another
    // has an ad loaded, the request passes this line and ends in mediation below.
    if (show_house_ad_instead()) return;
    const Advertiser* a = entry_of(interstitialAdvertisers, advertiser);
    if (a && has_ad(*a, SupportedAdTypes::Interstitial)) {
        a->script()->ShowInterstitial(std::move(closed));
        return;
    }
    // `closed` is still intact here, since the branch that moves it away returns.
    show_interstitial_by_mediation(std::move(closed));
}

void Advertisements::ShowOnlySelectedAdvertiserAd(SupportedAdvertisers advertiser,
                                                  bool can_show_custom_inst,
                                                  InterstitialClosed closed) {
    // With the flag false, the other networks' state plays no part and the named network is asked
    // straight away.
    if (can_show_custom_inst && show_house_ad_instead()) return;
    const Advertiser* a = entry_of(interstitialAdvertisers, advertiser);
    if (a && has_ad(*a, SupportedAdTypes::Interstitial)) {
        a->script()->ShowInterstitial(std::move(closed));
        return;
    }
    // Raised without the online check that show_house_ad_instead makes, so an offline request
    // whose network is empty ends here too. `closed` is not called on this path.
    On_Show_Custom_Interstitial.raise();
}

// ---- rewarded videos ----

bool Advertisements::IsRewardVideoAvailable() {
    for (const Advertiser& a : rewardedAdvertisers) {
        if (has_ad(a, SupportedAdTypes::Rewarded)) return true;
    }
    return false;
}

template <class Complete>
void Advertisements::show_rewarded_by_mediation(Complete complete) {
    const Advertiser* a =
        choose(rewardedAdvertisers, SupportedAdTypes::Rewarded, rewardedMediation);
    // With no video loaded the request ends silently. Callers that must tell the player so should
    // ask IsRewardVideoAvailable first.
    if (!a) return;
    DebugLog(std::string("Rewarded video loaded from ") + a->name());
    a->script()->ShowRewardVideo(std::move(complete));
}

void Advertisements::ShowRewardedVideo(RewardedComplete CompleteMethod) {
    show_rewarded_by_mediation(std::move(CompleteMethod));
}

void Advertisements::ShowRewardedVideo(RewardedCompleteWithAdvertiser CompleteMethod) {
    show_rewarded_by_mediation(std::move(CompleteMethod));
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser,
                                       RewardedComplete CompleteMethod) {
    const Advertiser* a = entry_of(rewardedAdvertisers, advertiser);
    if (a && has_ad(*a, SupportedAdTypes::Rewarded)) {
        DebugLog(std::string("Rewarded Video from ") + a->name() + " is available");
        a->script()->ShowRewardVideo(std::move(CompleteMethod));
        return;
    }
    DebugLog(std::string("Rewarded Video from ") + to_string(advertiser) + " is NOT available");
    // A named network without a video is a preference, not a condition: mediation may serve the
    // request from another one, and `CompleteMethod` is then called by that adapter.
    show_rewarded_by_mediation(std::move(CompleteMethod));
}

// ---- banners ----

bool Advertisements::IsBannerAvailable() {
    for (const Advertiser& a : bannerAdvertisers) {
        if (has_ad(a, SupportedAdTypes::Banner)) return true;
    }
    return false;
}

void Advertisements::reset_banner_usage() {
    for (const Advertiser& a : bannerAdvertisers) {
        // script() gives nullptr once an adapter's component is gone, so each entry is tested
        // before use.
        if (ICustomAds* ads = a.script()) ads->ResetBannerUsage();
    }
    // Every new request gets a full budget. With three banner adapters that all fail, the count
    // goes 3, 2, 1, 0 and the next load_banner gives up instead of starting a fourth load.
    banner_loads_left_ = static_cast<int>(bannerAdvertisers.size());
}

void Advertisements::ShowBanner(BannerPosition position, BannerType bannerType) {
    reset_banner_usage();
    // Clears what an earlier HideBanner left behind; otherwise the first failed load would stop
    // the search for another network.
    hideBanners = false;
    load_banner(nullptr, position, bannerType);
}

void Advertisements::ShowBanner(SupportedAdvertisers advertiser, BannerPosition position,
                                BannerType bannerType) {
    reset_banner_usage();
    load_banner(&advertiser, position, bannerType);
}

// Makes one attempt. A null `advertiser` means mediation picks, and a failed attempt comes back
// through BannerDisplayedResult, which calls this again with null. The pointer is read before the
// function returns and isn't captured by `display`, so the caller's parameter may go out of scope
// while the banner loads.
void Advertisements::load_banner(const SupportedAdvertisers* advertiser, BannerPosition position,
                                 BannerType bannerType) {
    auto display = [this](bool shown, BannerPosition p, BannerType t) {
        BannerDisplayedResult(shown, p, t);
    };
    if (advertiser) {
        const Advertiser* a = entry_of(bannerAdvertisers, *advertiser);
        if (a && canShowAdNetworkBanner && banner_loads_left_ > 0) {
            DebugLog(std::string("Specific banner loaded from ") + a->name());
            // Counted before the call, because an adapter may report failure before ShowBanner
            // returns. That re-enters load_banner, which must already see the smaller budget.
            --banner_loads_left_;
            a->script()->ShowBanner(position, bannerType, display);
            return;
        }
        DebugLog(std::string(to_string(*advertiser)) + " has no banner ads");
    }
    const Advertiser* a = choose(bannerAdvertisers, SupportedAdTypes::Banner, bannerMediation);
    if (a && canShowAdNetworkBanner && banner_loads_left_ > 0) {
        DebugLog(std::string("Banner loaded from ") + a->name());
        --banner_loads_left_;
        a->script()->ShowBanner(position, bannerType, display);
        return;
    }
    // Reached when mediation finds no banner, when canShowAdNetworkBanner is off or when the
    // budget is spent. No further attempt follows for this request.
    isBannerOnScreen = false;
    DebugLog("No Banners Available");
}

void Advertisements::BannerDisplayedResult(bool succesfullyDisplayed, BannerPosition position,
                                           BannerType bannerType) {
    if (succesfullyDisplayed) {
        isBannerOnScreen = true;
        DebugLog("Banner is on screen");
        return;
    }
    if (debug) {
        engine::log_info("Banner failed to load -> trying another advertiser");
        ScreenWriter::Write(world(), std::string("Banner failed to load -> trying another "
                                                 "advertiser hideBanners=") +
                                         (hideBanners ? "True" : "False"));
    }
    // HideBanner may have been called while the banner was loading. The retry then stops here, so
    // that no banner turns up after the game asked for none. The position and type come back with
    // the result, so the next network gets the same request.
    if (!hideBanners) {
        load_banner(nullptr, position, bannerType);
        return;
    }
    engine::log_info("Stop Loading Banners");
    ScreenWriter::Write(world(), "Stop Loading Banners");
}

void Advertisements::HideBanner() {
    if (debug) {
        engine::log_info("Hide Banners");
        ScreenWriter::Write(world(), "Hide banners");
    }
    // Set before the adapters are told, so a load that fails from now on doesn't start another
    // one.
    hideBanners = true;
    // Goes through allAdvertisers rather than the banner list, so an adapter that isn't in the
    // banner list at present is told as well.
    for (const Advertiser& a : allAdvertisers) {
        if (ICustomAds* ads = a.script()) ads->HideBanner();
    }
    isBannerOnScreen = false;
}

}  // namespace kravok
