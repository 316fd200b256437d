// The ad facade's consent and its once-only start.
#include "ads/advertisements.h"

#include <gtest/gtest.h>

#include "ads/scripted_adapter.h"
#include "platform/core/log.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

using kravok::Advertisements;
using kravok::UserConsent;
using testing_support::ProgressWorld;
namespace pref = kravok::pref;

TEST(Advertisements, ConsentIsStoredAndReadBack) {
    // One action on a fresh facade and what must be readable afterwards. An answer to either
    // question is enough for was_set: the row with only the CCPA answer expects true while the
    // GDPR answer is still Unset.
    struct Case {
        const char* name;
        std::function<void(Advertisements&)> act;
        bool was_set;
        UserConsent gdpr;
        UserConsent ccpa;
    };
    const std::vector<Case> cases = {
        {"nothing yet", [](Advertisements&) {}, false, UserConsent::Unset, UserConsent::Unset},
        {"accepted", [](Advertisements& a) { a.SetUserConsent(true); }, true, UserConsent::Accept,
         UserConsent::Unset},
        {"declined", [](Advertisements& a) { a.SetUserConsent(false); }, true, UserConsent::Deny,
         UserConsent::Unset},
        {"ccpa only", [](Advertisements& a) { a.SetCCPAConsent(false); }, true, UserConsent::Unset,
         UserConsent::Deny},
        {"declined then accepted",
         [](Advertisements& a) {
             // Both answers go to the same stored value, so the later one replaces the earlier.
             a.SetUserConsent(false);
             a.SetUserConsent(true);
         },
         true, UserConsent::Accept, UserConsent::Unset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, because the answers are kept in the preferences and would
        // otherwise carry over to the next one.
        ProgressWorld pw;
        Advertisements& ads = Advertisements::Instance(pw.world());
        c.act(ads);
        EXPECT_EQ(ads.UserConsentWasSet(), c.was_set);
        // The same method reads both answers; the preference key passed in decides which.
        EXPECT_EQ(ads.GetConsent(pref::UserConsent), c.gdpr);
        EXPECT_EQ(ads.GetConsent(pref::CcpaConsent), c.ccpa);
    }
}

// A number some other program left there is no answer, never an accept.
TEST(Advertisements, AStoredNumberOutsideTheAnswersIsUnset) {
    for (int stored : {0, 3, -1, 1000}) {
        ProgressWorld pw;
        // Written straight to the preferences before the facade exists, past SetUserConsent, which
        // could store only a real answer. Reading must check the number and not just cast it to
        // the enumeration.
        pw.prefs().set_int(pref::UserConsent, stored);
        EXPECT_EQ(Advertisements::Instance(pw.world()).GetConsent(pref::UserConsent),
                  UserConsent::Unset)
            << stored;
    }
}

TEST(Advertisements, InstanceIsOneObjectThatSurvivesSceneLoads) {
    ProgressWorld pw;
    auto& w = pw.world();
    w.scenes().register_scene({"a", 0, [](engine::World&) {}, {}});
    w.scenes().load("a");
    // The first scene has to be in place before the facade is created, so that the second load
    // below is a real change of scene for it.
    w.run_frames(1);
    Advertisements& ads = Advertisements::Instance(w);
    EXPECT_EQ(ads.name(), "VozudAdsScripts");
    EXPECT_EQ(&Advertisements::Instance(w), &ads);
    w.scenes().load("a");
    w.run_frames(1);
    // Comparing addresses shows that the object lived through the load and was not destroyed and
    // made again.
    EXPECT_EQ(&Advertisements::Instance(w), &ads);
    // The address check alone would miss a second copy lying beside the first, so the instances
    // are counted as well.
    EXPECT_EQ(w.find_objects_of_type<Advertisements>().size(), 1u);
}

TEST(Advertisements, InitializeRunsOnceAndWaitsForItsSettings) {
    // The world normally supplies ad settings; leaving them out makes the first start fail.
    ProgressWorld pw({.ad_settings = false});
    auto& w = pw.world();
    Advertisements& ads = Advertisements::Instance(w);
    engine::LogCapture log;
    ads.Initialize();
    // A failed start does not use up the single one allowed. The facade stays uninitialized, and a
    // later call looks for the settings again.
    EXPECT_FALSE(ads.initialized());
    EXPECT_EQ(log.count(engine::LogLevel::Error,
                        "Ads are not properly configured: the ad settings AdSettingsData "
                        "(assets/AdSettingsData.json) are missing or broken"),
              1);

    kravok::AdSettings settings;
    settings.debugMode = true;
    settings.canShowBanner = true;
    settings.interstitialMediation = kravok::SupportedMediation::PercentMediation;
    w.resources().add_asset<kravok::AdSettings>(kravok::kAdSettingsResource, [settings] {
        return std::make_shared<const kravok::AdSettings>(settings);
    });
    // The answer is given before the start, so the start itself logs Accept for GDPR, while CCPA
    // is still Unset.
    ads.SetUserConsent(true);
    ads.Initialize();
    // The repeated call must do nothing. The log capture spans all three calls, so a second real
    // start would raise the consent messages below to two.
    ads.Initialize();
    EXPECT_TRUE(ads.initialized());
    // The start copies these values from the settings into the facade's own fields, which are what
    // its requests go by.
    EXPECT_TRUE(ads.debug);
    EXPECT_TRUE(ads.canShowAdNetworkBanner);
    EXPECT_EQ(ads.interstitialMediation, kravok::SupportedMediation::PercentMediation);
    EXPECT_EQ(log.count("User GDPR consent is set to: Accept"), 1);
    EXPECT_EQ(log.count("User CCPA consent is set to: Unset"), 1);
}

TEST(Advertisements, ChangedConsentReachesTheNetworksOnlyOnceStarted) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    auto& adapter = ads_testing::add_scripted(ads, kravok::SupportedAdvertisers::Admob);
    ads.SetUserConsent(false);
    // Before the start an answer is only stored; the adapter hears nothing yet.
    EXPECT_TRUE(adapter.consents.empty());
    ads.Initialize();
    // Initialize started the adapter with the stored answer.
    ASSERT_EQ(adapter.consents.size(), 1u);
    // Each pair holds the GDPR answer first and the CCPA answer second.
    EXPECT_EQ(adapter.consents[0], std::make_pair(UserConsent::Deny, UserConsent::Unset));
    ads.SetUserConsent(true);
    ads.SetCCPAConsent(false);
    ASSERT_EQ(adapter.consents.size(), 3u);
    EXPECT_EQ(adapter.consents[1], std::make_pair(UserConsent::Accept, UserConsent::Unset));
    // A change to one answer sends both again: the CCPA call repeats Accept for GDPR next to the
    // new Deny. The three entries are therefore the start and the two later changes.
    EXPECT_EQ(adapter.consents[2], std::make_pair(UserConsent::Accept, UserConsent::Deny));
}

// Settings listing networks out of order: the adapters are made in the
// enumeration's order, only for networks whose SDK is on, and one without a
// mediation entry is a configuration error that leaves it out.
TEST(Advertisements, InitializeMakesTheSwitchedOnAdaptersInEnumerationOrder) {
    using kravok::SupportedAdvertisers;
    ProgressWorld pw;
    kravok::AdSettings settings;
    // Only the network and its switch are set; the other fields keep their defaults.
    auto sdk = [](SupportedAdvertisers a, bool on) {
        kravok::AdvertiserSettings s;
        s.advertiser = a;
        s.useSDK = on;
        return s;
    };
    settings.advertiserSettings = {
        sdk(SupportedAdvertisers::IronSource, true), sdk(SupportedAdvertisers::Chartboost, true),
        sdk(SupportedAdvertisers::Vungle, false), sdk(SupportedAdvertisers::Admob, true)};
    // The two lists disagree on purpose. Vungle has an entry here but its SDK is off, and Admob is
    // on but has no entry, so neither gets an adapter. IronSource and Chartboost pass both
    // conditions.
    settings.mediationSettings = {ads_testing::mediation(SupportedAdvertisers::IronSource, 1, 1),
                                  ads_testing::mediation(SupportedAdvertisers::Vungle, 1, 1),
                                  ads_testing::mediation(SupportedAdvertisers::Chartboost, 2, 1)};
    pw.world().resources().add_asset<kravok::AdSettings>(kravok::kAdSettingsResource, [settings] {
        return std::make_shared<const kravok::AdSettings>(settings);
    });
    engine::LogCapture log;
    Advertisements& ads = Advertisements::Instance(pw.world());
    // No adapter is added by hand in this test, so whatever the facade holds afterwards was made
    // by this call.
    ads.Initialize();

    std::vector<std::string> made;
    for (const kravok::Advertiser& a : ads.GetAllAdvertisers()) made.push_back(a.name());
    // The settings list IronSource first, yet Chartboost is made first, which shows that the
    // list's own order is not used.
    EXPECT_EQ(made, (std::vector<std::string>{"Chartboost", "IronSource"}));
    EXPECT_EQ(
        log.count(engine::LogLevel::Error, "Admob is switched on but has no mediationSettings"), 1);
    // Stubs have nothing to show; the lists still follow the orders.
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    EXPECT_FALSE(ads.IsRewardVideoAvailable());
    EXPECT_FALSE(ads.IsBannerAvailable());
    ASSERT_EQ(ads.GetInterstitialAdvertisers().size(), 2u);
    // The request list follows the mediation order and not the order of creation: IronSource has
    // order 1 and Chartboost 2, the reverse of how they were made.
    EXPECT_EQ(ads.GetInterstitialAdvertisers()[0].advertiser, SupportedAdvertisers::IronSource);
}

}  // namespace
