// The facade's requests as the game's screens make them: interstitials with
// the house-ad fallback, rewarded videos, banners and their retries.
#include <gtest/gtest.h>

#include "ads/advertisements.h"
#include "ads/scripted_adapter.h"
#include "platform/core/log.h"
#include "support/progress_world.h"

namespace {

using ads_testing::add_scripted;
using ads_testing::BannerOutcome;
using ads_testing::ScriptedAdapter;
using kravok::Advertisements;
using kravok::BannerPosition;
using kravok::BannerType;
using kravok::SupportedAdvertisers;
using testing_support::ProgressWorld;

// Counts house-ad events while alive.
struct HouseAdEvents {
    int raised = 0;
    // The event is a static of the facade class and is shared by the worlds of all tests. This
    // object's address is the subscription key, so it must not be copied or moved while
    // subscribed.
    HouseAdEvents() {
        Advertisements::On_Show_Custom_Interstitial.subscribe(this, [this] { ++raised; });
    }
    // Without this the static event would keep a handler that points at a destroyed counter and
    // would call it in a later test.
    ~HouseAdEvents() { Advertisements::On_Show_Custom_Interstitial.unsubscribe(this); }
};

// One way of asking for an interstitial. The action it passes on holds a reference to the caller's
// count, so that variable must outlive the request.
struct Request {
    const char* name;
    std::function<void(Advertisements&, int& closed)> ask;
};

// The list is built once and lives until the program ends, so the loops may hold references into
// it. The first request has no close action and leaves the count alone; the last names Vanta, so a
// test that uses this list should add that adapter.
const std::vector<Request>& interstitial_requests() {
    static const std::vector<Request> requests = {
        {"by mediation", [](Advertisements& a, int&) { a.ShowInterstitial(); }},
        {"with a close action",
         [](Advertisements& a, int& c) { a.ShowInterstitial([&c] { ++c; }); }},
        {"with the network's name",
         [](Advertisements& a, int& c) { a.ShowInterstitial([&c](const std::string&) { ++c; }); }},
        {"from a named network",
         [](Advertisements& a, int& c) {
             a.ShowInterstitial(SupportedAdvertisers::Vanta, [&c] { ++c; });
         }},
    };
    return requests;
}

TEST(AdvertisementsInterstitial, NothingLoadedRaisesTheHouseAdOnlyWhenOnline) {
    // Four requests, each offline and online, make eight runs. Each has its own world, adapter and
    // event counter, so no count carries over.
    for (bool online : {false, true}) {
        for (const Request& r : interstitial_requests()) {
            SCOPED_TRACE(std::string(r.name) + (online ? ", online" : ", offline"));
            ProgressWorld pw;
            pw.phone().set_internet_reachable(online);
            Advertisements& ads = Advertisements::Instance(pw.world());
            ScriptedAdapter& network = add_scripted(ads, SupportedAdvertisers::Vanta);
            HouseAdEvents events;
            int closed = 0;
            r.ask(ads, closed);
            // The second request shows that the house ad is not a one-off: online the event is
            // raised twice, offline not at all.
            r.ask(ads, closed);
            EXPECT_EQ(events.raised, online ? 2 : 0);
            EXPECT_EQ(network.interstitials_shown, 0);
            // A house ad does not run the close action, so a caller must not wait for it to carry
            // on.
            EXPECT_EQ(closed, 0);
        }
    }
}

TEST(AdvertisementsInterstitial, ALoadedOneIsShownAndItsCloseActionRuns) {
    for (const Request& r : interstitial_requests()) {
        SCOPED_TRACE(r.name);
        ProgressWorld pw;
        pw.phone().set_internet_reachable(true);
        Advertisements& ads = Advertisements::Instance(pw.world());
        // Admob comes first by order but has nothing loaded, so mediation has to pass over it to
        // reach the network with order 2.
        add_scripted(ads, SupportedAdvertisers::Admob, 1);
        ScriptedAdapter& second = add_scripted(ads, SupportedAdvertisers::Vanta, 2);
        second.interstitial = true;
        HouseAdEvents events;
        int closed = 0;
        r.ask(ads, closed);
        EXPECT_EQ(second.interstitials_shown, 1);
        EXPECT_EQ(events.raised, 0);
        // The action has run by the time the request returns, with no frame in between. The
        // request by mediation passes no action, so its count stays 0. Comparing with a
        // std::string compares the text and not the two pointers.
        EXPECT_EQ(closed, r.name == std::string("by mediation") ? 0 : 1);
    }
}

// A named network without an ad hands the request to mediation.
TEST(AdvertisementsInterstitial, ANamedNetworkWithoutAnAdFallsBackToMediation) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    ScriptedAdapter& admob = add_scripted(ads, SupportedAdvertisers::Admob);
    add_scripted(ads, SupportedAdvertisers::Vanta);
    admob.interstitial = true;
    // Vanta is registered but empty, so the request is served by Admob's loaded ad instead.
    ads.ShowInterstitial(SupportedAdvertisers::Vanta);
    EXPECT_EQ(admob.interstitials_shown, 1);
    // Showing an ad does not clear the scripted adapter's flag, so Admob still counts as available
    // afterwards.
    EXPECT_TRUE(ads.IsSelectedAdvertiserAdAvailable(SupportedAdvertisers::Admob));
    EXPECT_FALSE(ads.IsSelectedAdvertiserAdAvailable(SupportedAdvertisers::Vanta));
}

TEST(AdvertisementsInterstitial, OnlySelectedAdvertiserFallsToTheHouseAd) {
    // The second row is the point of the method: Admob has an ad, but only Vanta was asked for, so
    // the house ad is raised and Admob is not used as a substitute. In the rows where Vanta has
    // nothing the house ad comes once, with can_show_custom true or false alike.
    const struct {
        const char* name;
        bool can_show_custom;
        bool vanta_has_one;
        bool admob_has_one;
        int house_ads;
        int vanta_shown;
    } cases[] = {
        {"selected has one", true, true, false, 0, 1},
        {"selected has none, another has", false, false, true, 1, 0},
        {"nothing anywhere, house ads allowed", true, false, false, 1, 0},
        {"nothing anywhere, house ads not asked for", false, false, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld pw;
        pw.phone().set_internet_reachable(true);
        Advertisements& ads = Advertisements::Instance(pw.world());
        add_scripted(ads, SupportedAdvertisers::Admob).interstitial = c.admob_has_one;
        ScriptedAdapter& vanta = add_scripted(ads, SupportedAdvertisers::Vanta);
        vanta.interstitial = c.vanta_has_one;
        HouseAdEvents events;
        ads.ShowOnlySelectedAdvertiserAd(SupportedAdvertisers::Vanta, c.can_show_custom);
        EXPECT_EQ(events.raised, c.house_ads);
        EXPECT_EQ(vanta.interstitials_shown, c.vanta_shown);
    }
}

TEST(AdvertisementsInterstitial, ShowCustomInterstitialRaisesTheEvent) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    ads.ShowCustomInterstitial();  // nobody listens: nothing to do
    HouseAdEvents events;
    ads.ShowCustomInterstitial();
    // Only the second call is counted; the one made before anybody subscribed is not delivered
    // late.
    EXPECT_EQ(events.raised, 1);
}

// A missing video is not reported as a false result: the action is simply not called. A screen
// that must react to having no video has to ask IsRewardVideoAvailable itself.
TEST(AdvertisementsRewarded, NoVideoMeansNoCallAtAll) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    add_scripted(ads, SupportedAdvertisers::Vanta);
    // One counter serves three forms of the request, so a call from any of them would show.
    int calls = 0;
    ads.ShowRewardedVideo([&](bool) { ++calls; });
    ads.ShowRewardedVideo([&](bool, const std::string&) { ++calls; });
    ads.ShowRewardedVideo(SupportedAdvertisers::Vanta, [&](bool) { ++calls; });
    EXPECT_FALSE(ads.IsRewardVideoAvailable());
    EXPECT_EQ(calls, 0);
}

TEST(AdvertisementsRewarded, TheVideoGoesToTheNamedNetworkElseByMediation) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    ScriptedAdapter& admob = add_scripted(ads, SupportedAdvertisers::Admob, 1);
    ScriptedAdapter& vanta = add_scripted(ads, SupportedAdvertisers::Vanta, 2);
    admob.rewarded = vanta.rewarded = true;
    std::vector<std::pair<bool, std::string>> results;
    // Both networks have a video and Admob leads by order, so only the name given here can send
    // the request to Vanta.
    ads.ShowRewardedVideo(SupportedAdvertisers::Vanta, [&](bool w) { results.push_back({w, ""}); });
    EXPECT_EQ(vanta.videos_shown, 1);
    // The adapter holds on to the result action until the test calls it, which stands for the
    // player finishing or leaving the video.
    vanta.pending_video(true, "Vanta");
    // With Vanta emptied, the same named request falls back to mediation and lands on Admob.
    vanta.rewarded = false;
    ads.ShowRewardedVideo(SupportedAdvertisers::Vanta, [&](bool w) { results.push_back({w, ""}); });
    EXPECT_EQ(admob.videos_shown, 1);
    admob.pending_video(false, "Admob");
    ads.ShowRewardedVideo([&](bool w, const std::string& n) { results.push_back({w, n}); });
    admob.pending_video(true, "Admob");
    // The results arrive in the order the videos ended, and a video that earned nothing still
    // calls its action, with false. The first two names are filled in by the test, because that
    // form of the action receives no name.
    EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{
                           {true, ""}, {false, ""}, {true, "Admob"}}));
}

TEST(AdvertisementsBanner, ShownBannerIsOnScreenUntilHidden) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    // These tests never call Initialize, so the switch that normally comes from the settings has
    // to be set by hand.
    ads.canShowAdNetworkBanner = true;
    ScriptedAdapter& vanta = add_scripted(ads, SupportedAdvertisers::Vanta);
    vanta.banner = true;
    ads.ShowBanner(BannerPosition::BOTTOM, BannerType::SmartBanner);
    EXPECT_TRUE(ads.IsBannerOnScreen());
    ads.HideBanner();
    EXPECT_FALSE(ads.IsBannerOnScreen());
    EXPECT_EQ(vanta.banner_hides, 1);
    // A new request resets the used mark and asks again.
    ads.ShowBanner(BannerPosition::TOP, BannerType::Banner);
    // The count covers both requests, one before and one after hiding, so the network was asked
    // again although it had already been used.
    EXPECT_EQ(vanta.banner_requests, 2);
    EXPECT_TRUE(ads.IsBannerOnScreen());
}

TEST(AdvertisementsBanner, BannersOffInTheSettingsRequestNothing) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    ads.debug = true;
    ScriptedAdapter& vanta = add_scripted(ads, SupportedAdvertisers::Vanta);
    // The adapter does have a banner, so the switch left off in the facade is the only thing that
    // stops the request.
    vanta.banner = true;
    engine::LogCapture log;
    ads.ShowBanner(SupportedAdvertisers::Vanta, BannerPosition::TOP, BannerType::Banner);
    EXPECT_EQ(vanta.banner_requests, 0);
    EXPECT_FALSE(ads.IsBannerOnScreen());
    // The named network is turned down first and then the search among the others ends with
    // nothing, which is why both messages appear, once each.
    EXPECT_EQ(log.count("Vanta has no banner ads"), 1);
    EXPECT_EQ(log.count("No Banners Available"), 1);
}

// Three runs come out of the two loops: a lone network that fails, two that both fail, and two
// where the second shows its banner. The scope message adds the number of networks, since the
// first case's name serves for one network and for two.
TEST(AdvertisementsBanner, AFailedBannerTriesTheNextNetworkThenGivesUp) {
    const struct {
        const char* name;
        BannerOutcome second;
        bool on_screen;
        int no_banners;
    } cases[] = {
        {"the only one fails", BannerOutcome::Failed, false, 1},
        {"the second one shows", BannerOutcome::Shown, true, 0},
    };
    for (bool only_one : {true, false}) {
        for (const auto& c : cases) {
            // With a single network there is no second adapter to show a banner, so this
            // combination has no meaning.
            if (only_one && c.second == BannerOutcome::Shown) continue;
            SCOPED_TRACE(std::string(c.name) + (only_one ? ", one network" : ", two networks"));
            ProgressWorld pw;
            Advertisements& ads = Advertisements::Instance(pw.world());
            ads.debug = true;
            ads.canShowAdNetworkBanner = true;
            ScriptedAdapter& first = add_scripted(ads, SupportedAdvertisers::Admob, 1);
            first.banner = true;
            first.banner_outcome = BannerOutcome::Failed;
            // Stays null in the run with one network, so it is tested before each use.
            ScriptedAdapter* second = nullptr;
            if (!only_one) {
                second = &add_scripted(ads, SupportedAdvertisers::Vanta, 2);
                second->banner = true;
                second->banner_outcome = c.second;
            }
            engine::LogCapture log;
            ads.ShowBanner(BannerPosition::BOTTOM, BannerType::Banner);
            // One request for each network: a failed banner moves on to the next and does not come
            // back to the first within the same request.
            EXPECT_EQ(first.banner_requests, 1);
            if (second) {
                EXPECT_EQ(second->banner_requests, 1);
            }
            EXPECT_EQ(ads.IsBannerOnScreen(), c.on_screen);
            EXPECT_EQ(log.count("No Banners Available"), c.no_banners);
            // At least one and not an exact number, because the runs contain one failure or two.
            // The message appears even when no other network is left to try.
            EXPECT_GE(log.count("Banner failed to load -> trying another advertiser"), 1);
        }
    }
}

// An adapter that fails without marking its banner used must not make the
// retries go round for ever: each banner network gets one try per request.
TEST(AdvertisementsBanner, RetriesEndEvenWhenAnAdapterNeverMarksItsBannerUsed) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    ads.canShowAdNetworkBanner = true;
    ScriptedAdapter& forgetful = add_scripted(ads, SupportedAdvertisers::Admob);
    forgetful.banner = true;
    forgetful.banner_outcome = BannerOutcome::Failed;
    forgetful.marks_banner_used = false;
    ads.ShowBanner(BannerPosition::BOTTOM, BannerType::Banner);
    // The adapter leaves no mark, so the facade itself has to remember whom it has tried during
    // this request.
    EXPECT_EQ(forgetful.banner_requests, 1);
    ads.ShowBanner(BannerPosition::BOTTOM, BannerType::Banner);
    // The memory of tried networks lasts for one request only: the second request gives one new
    // try, making two in total.
    EXPECT_EQ(forgetful.banner_requests, 2);
    EXPECT_FALSE(ads.IsBannerOnScreen());
}

TEST(AdvertisementsBanner, HideBannerDuringAPendingRetryStopsLoading) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    ads.canShowAdNetworkBanner = true;
    ScriptedAdapter& first = add_scripted(ads, SupportedAdvertisers::Admob, 1);
    ScriptedAdapter& second = add_scripted(ads, SupportedAdvertisers::Vanta, 2);
    first.banner = second.banner = true;
    // The first network keeps its answer back, which leaves time to hide the banner while the load
    // is still open.
    first.banner_outcome = BannerOutcome::Pending;
    engine::LogCapture log;
    ads.ShowBanner(BannerPosition::TOP, BannerType::Banner);
    ads.HideBanner();
    // Asserted because the next line calls it.
    ASSERT_TRUE(first.pending_banner);
    // The failure arrives after HideBanner. Without a hidden state that outlasts the wait, it
    // would start the usual retry and put a banner on a screen that no longer wants one.
    first.pending_banner(false, BannerPosition::TOP, BannerType::Banner);
    // The second network has a banner ready, so it stays unasked only because of the hide.
    EXPECT_EQ(second.banner_requests, 0);
    EXPECT_FALSE(ads.IsBannerOnScreen());
    // Outside debug mode too: the device log says why loading stopped.
    EXPECT_EQ(log.count("Stop Loading Banners"), 1);
}

}  // namespace
