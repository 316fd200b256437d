// The Vanta adapter on the test ad network, through the facade as the game
// asks for ads: consent as privacy metadata, interstitials that call back
// once, rewarded videos that pay only when watched, banners, offline.
#include "ads/custom_vanta_ads.h"

#include <gtest/gtest.h>

#include "ads/ad_settings_file.h"
#include "ads/advertisements.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/services/test_ad_network.h"
#include "support/progress_world.h"

namespace {

using engine::AdPlacementKind;
using engine::TestAdNetwork;
using kravok::Advertisements;
using testing_support::ProgressWorld;

// The value in banner_fail reaches the banner's fourth field alone, so a test can make the banner
// fail while the interstitial and the rewarded video still load. 0 lets the banner show; the
// failing-banner test passes 1.0 and gets no banner at all.
engine::TestAdNetworkSettings network_settings(double banner_fail = 0) {
    engine::TestAdNetworkSettings s;
    s.placements = {{"video", AdPlacementKind::Interstitial, 1, 0, false},
                    {"rewardedVideo", AdPlacementKind::Rewarded, 1, 0, false},
                    {"banner", AdPlacementKind::Banner, 1, banner_fail, false}};
    return s;
}

// The shipped ad settings on a test network whose placements load in 1 s.
struct VantaWorld {
    ProgressWorld pw;
    TestAdNetwork* network;
    Advertisements* ads;

    // Brings the facade to the point where a game would first ask for an ad. Reachability is set
    // before the network service exists, and consent is given before Initialize, so both are
    // already in force when the adapter starts the network.
    explicit VantaWorld(bool online = true, double banner_fail = 0, bool debug = false) {
        auto& w = pw.world();
        pw.phone().set_internet_reachable(online);
        // The network has to be registered before the facade is made and initialised, because the
        // adapter under test talks to this service. The pointer is kept for driving the ad's
        // buttons; the world owns the service.
        network = &w.add_service<TestAdNetwork>(network_settings(banner_fail));
        w.resources().set_asset_root(engine::default_asset_folder());
        kravok::register_ad_settings(w.resources());
        ads = &Advertisements::Instance(w);
        ads->SetUserConsent(true);
        ads->Initialize();
        ads->debug = debug;
        // 1.5 s outlasts the 1 s load time of the placements, so when online the tests can show an
        // ad as soon as the constructor returns.
        w.run_seconds(1.5f);
    }
    void watch(double seconds) { pw.world().run_seconds(static_cast<float>(seconds)); }
};

TEST(CustomVantaAds, StartsTheNetworkWithTheAndroidIdsAndTheConsent) {
    VantaWorld v;
    auto* vanta = v.ads->game_object().get_component<kravok::CustomVantaAds>();
    ASSERT_NE(vanta, nullptr);
    EXPECT_EQ(vanta->videoAdPlacement, "video");
    EXPECT_EQ(v.network->app_id(), "kravok-test-app");
    EXPECT_EQ(v.network->metadata("gdpr", "consent"), "true");
    // No CCPA answer has been given yet, so the key must be absent and read as an empty string,
    // not as "false".
    EXPECT_EQ(v.network->metadata("privacy", "consent"), "");
    // Consent changed after the start has to reach the network at once: no frame runs between
    // these setters and the checks.
    v.ads->SetUserConsent(false);
    v.ads->SetCCPAConsent(true);
    EXPECT_EQ(v.network->metadata("gdpr", "consent"), "false");
    EXPECT_EQ(v.network->metadata("privacy", "consent"), "true");
}

TEST(CustomVantaAds, AnInterstitialCallsBackOnceWithTheNetworksName) {
    VantaWorld v;
    ASSERT_TRUE(v.ads->IsInterstitialAvailable());
    std::vector<std::string> closed;
    v.ads->ShowInterstitial([&](const std::string& n) { closed.push_back(n); });
    EXPECT_TRUE(v.network->full_screen_ad_showing());
    v.watch(5.1);
    v.network->press_close();
    // The result of the close press is given half a second of frames to travel back to the
    // facade's caller before it is checked.
    v.watch(0.5);
    EXPECT_EQ(closed, std::vector<std::string>{"Vanta"});
    // Loaded again after a while; a second show calls back its own action only.
    v.watch(1.5);
    // The second show uses the overload whose action takes no name. If the first action were still
    // held, closed would grow to two entries here.
    int plain = 0;
    v.ads->ShowInterstitial([&] { ++plain; });
    v.watch(5.1);
    v.network->press_close();
    v.watch(0.5);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(closed.size(), 1u);
}

TEST(CustomVantaAds, ARewardedVideoPaysOnlyWhenWatchedAndOnlyOnce) {
    VantaWorld v;
    std::vector<std::pair<bool, std::string>> results;
    auto record = [&](bool w, const std::string& n) { results.push_back({w, n}); };
    v.ads->ShowRewardedVideo(record);
    v.watch(2);
    v.network->press_skip();
    v.watch(0.5);
    EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{false, "Vanta"}}));
    // The skipped video must be replaced by a freshly loaded one; 1.5 s covers the 1 s load, and
    // the assertion after it stops the test if nothing is ready.
    v.watch(1.5);
    ASSERT_TRUE(v.ads->IsRewardVideoAvailable());
    v.ads->ShowRewardedVideo(record);
    v.watch(15.1);
    v.network->press_close();
    v.watch(0.5);
    v.network->press_close();  // a second press on nothing
    v.watch(0.5);
    // Three presses give two results: the skip, the close after a full watch, and nothing for the
    // extra press. This one is an assertion that ends the test, because results[1] is read next.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], std::make_pair(true, std::string("Vanta")));
}

TEST(CustomVantaAds, BannersShowAndHideAndAFailedOneEndsTheRetries) {
    {
        VantaWorld v;
        v.ads->ShowBanner(kravok::BannerPosition::TOP, kravok::BannerType::Banner);
        // The banner has had time to load in the constructor, so a fifth of a second is enough for
        // it to appear.
        v.watch(0.2);
        EXPECT_TRUE(v.ads->IsBannerOnScreen());
        EXPECT_TRUE(v.network->banner_visible());
        EXPECT_EQ(v.network->banner_position(), engine::BannerAnchor::TopCenter);
        v.ads->HideBanner();
        EXPECT_FALSE(v.ads->IsBannerOnScreen());
        EXPECT_FALSE(v.network->banner_visible());
    }
    {
        VantaWorld v(true, 1.0, true);
        // The capture starts after the world is built, so the count covers only what ShowBanner
        // causes. Exactly one message means that the failure was reported and the request was not
        // tried over and over.
        engine::LogCapture log;
        v.ads->ShowBanner(kravok::BannerPosition::BOTTOM, kravok::BannerType::Banner);
        v.watch(0.2);
        EXPECT_FALSE(v.ads->IsBannerOnScreen());
        EXPECT_FALSE(v.network->banner_visible());
        EXPECT_EQ(log.count("No Banners Available"), 1);
    }
}

TEST(CustomVantaAds, OfflineNothingIsReadyAndNothingShows) {
    VantaWorld v(false);
    int house_ads = 0;
    // The event is static and shared by the whole test program. The address of v serves as the key
    // under which the same listener is taken off again at the end.
    Advertisements::On_Show_Custom_Interstitial.subscribe(&v, [&] { ++house_ads; });
    v.watch(3);
    EXPECT_FALSE(v.ads->IsInterstitialAvailable());
    EXPECT_FALSE(v.ads->IsRewardVideoAvailable());
    v.ads->ShowInterstitial();
    int called = 0;
    v.ads->ShowRewardedVideo([&](bool) { ++called; });
    v.watch(0.5);
    EXPECT_FALSE(v.network->full_screen_ad_showing());
    // Being offline must not fall back to a house ad either: the facade leaves the event unraised,
    // and the reward callback is not run even with false.
    EXPECT_EQ(house_ads, 0);
    EXPECT_EQ(called, 0);
    // The listener writes to the local house_ads, so leaving it subscribed would let a later raise
    // write to a variable that no longer exists.
    Advertisements::On_Show_Custom_Interstitial.unsubscribe(&v);
}

}  // namespace
