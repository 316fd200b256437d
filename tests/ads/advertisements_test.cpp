// The ad facade's consent and its once-only start.
#include "ads/advertisements.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

using kravok::Advertisements;
using kravok::UserConsent;
using testing_support::ProgressWorld;
namespace pref = kravok::pref;

// Records what the facade hands an adapter.
class RecordingAdapter : public engine::Component, public kravok::ICustomAds {
  public:
    std::vector<std::pair<UserConsent, UserConsent>> updates;
    void UpdateConsent(UserConsent consent, UserConsent ccpa) override {
        updates.emplace_back(consent, ccpa);
    }
};

TEST(Advertisements, ConsentIsStoredAndReadBack) {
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
             a.SetUserConsent(false);
             a.SetUserConsent(true);
         },
         true, UserConsent::Accept, UserConsent::Unset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld pw;
        Advertisements& ads = Advertisements::Instance(pw.world());
        c.act(ads);
        EXPECT_EQ(ads.UserConsentWasSet(), c.was_set);
        EXPECT_EQ(ads.GetConsent(pref::UserConsent), c.gdpr);
        EXPECT_EQ(ads.GetConsent(pref::CcpaConsent), c.ccpa);
    }
}

// A number some other program left there is no answer, never an accept.
TEST(Advertisements, AStoredNumberOutsideTheAnswersIsUnset) {
    for (int stored : {0, 3, -1, 1000}) {
        ProgressWorld pw;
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
    w.run_frames(1);
    Advertisements& ads = Advertisements::Instance(w);
    EXPECT_EQ(ads.name(), "VozudAdsScripts");
    EXPECT_EQ(&Advertisements::Instance(w), &ads);
    w.scenes().load("a");
    w.run_frames(1);
    EXPECT_EQ(&Advertisements::Instance(w), &ads);
    EXPECT_EQ(w.find_objects_of_type<Advertisements>().size(), 1u);
}

TEST(Advertisements, InitializeRunsOnceAndWaitsForItsSettings) {
    ProgressWorld pw({.ad_settings = false});
    auto& w = pw.world();
    Advertisements& ads = Advertisements::Instance(w);
    engine::LogCapture log;
    ads.Initialize();
    EXPECT_FALSE(ads.initialized());
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Tallo Ads Plugin is not properly configured"), 1);

    kravok::AdSettings settings;
    settings.debugMode = true;
    settings.canShowBanner = true;
    settings.interstitialMediation = kravok::SupportedMediation::PercentMediation;
    w.resources().add_asset<kravok::AdSettings>(kravok::kAdSettingsResource, [settings] {
        return std::make_shared<const kravok::AdSettings>(settings);
    });
    ads.SetUserConsent(true);
    ads.Initialize();
    ads.Initialize();
    EXPECT_TRUE(ads.initialized());
    EXPECT_TRUE(ads.debug);
    EXPECT_TRUE(ads.canShowAdNetworkBanner);
    EXPECT_EQ(ads.interstitialMediation, kravok::SupportedMediation::PercentMediation);
    EXPECT_EQ(log.count("User GDPR consent is set to: Accept"), 1);
    EXPECT_EQ(log.count("User CCPA consent is set to: Unset"), 1);
}

TEST(Advertisements, ChangedConsentReachesTheNetworksOnlyOnceStarted) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    auto& adapter = ads.game_object().add_component<RecordingAdapter>();
    ads.allAdvertisers.push_back({&adapter});
    ads.SetUserConsent(false);
    EXPECT_TRUE(adapter.updates.empty());
    ads.Initialize();
    ads.SetUserConsent(true);
    ads.SetCCPAConsent(false);
    ASSERT_EQ(adapter.updates.size(), 2u);
    EXPECT_EQ(adapter.updates[0], std::make_pair(UserConsent::Accept, UserConsent::Unset));
    EXPECT_EQ(adapter.updates[1], std::make_pair(UserConsent::Accept, UserConsent::Deny));
}

}  // namespace
