// Which adapter mediation picks: by order, by weight, and who takes part.
#include "ads/ad_mediation.h"

#include <gtest/gtest.h>

#include "ads/scripted_adapter.h"
#include "support/progress_world.h"

namespace {

using ads_testing::add_scripted;
using ads_testing::ScriptedAdapter;
using kravok::Advertisements;
using kravok::SupportedAdTypes;
using kravok::SupportedAdvertisers;
using kravok::SupportedMediation;
using testing_support::ProgressWorld;

// Keeps the list's order, so comparing the result checks position as well as membership.
std::vector<std::string> names(const std::vector<kravok::Advertiser>& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a.name());
    return out;
}

// Weights stack into ranges in list order: Admob's 3 covers draws 0 to 2 and Vanta's 1 covers draw
// 3. The four cases are therefore every possible draw from a total of 4.
TEST(AdMediation, WeightsThreeAndOnePickByTheDraw) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    ads.interstitialMediation = SupportedMediation::PercentMediation;
    add_scripted(ads, SupportedAdvertisers::Admob, 1, 3).interstitial = true;
    add_scripted(ads, SupportedAdvertisers::Vanta, 1, 1).interstitial = true;
    ads.ApplySettings();
    const struct {
        int draw;
        const char* picked;
    } cases[] = {{0, "Admob"}, {1, "Admob"}, {2, "Admob"}, {3, "Vanta"}};
    for (const auto& c : cases) {
        // Starts at a value no sum of weights gives, so the check for 4 also proves that the draw
        // function was called.
        int total_seen = -1;
        std::vector<std::string> notes;
        const kravok::Advertiser* chosen = kravok::choose_by_weight(
            ads.GetInterstitialAdvertisers(), SupportedAdTypes::Interstitial,
            [&](int total) {
                total_seen = total;
                return c.draw;
            },
            [&](const std::string& n) { notes.push_back(n); });
        // Stops the test here on null, because the next check dereferences the pointer.
        ASSERT_NE(chosen, nullptr) << c.draw;
        EXPECT_EQ(std::string(chosen->name()), c.picked) << c.draw;
        EXPECT_EQ(total_seen, 4);
        // The notes carry running totals, not each adapter's own weight: Admob ends at 3 and Vanta
        // at 3 + 1 = 4. The last note repeats the number drawn, so draw 2 gives "SHOW AD FROM:
        // Admob weight 2".
        EXPECT_EQ(notes, (std::vector<std::string>{"Admob weight 3", "Vanta weight 4",
                                                   std::string("SHOW AD FROM: ") + c.picked +
                                                       " weight " + std::to_string(c.draw)}));
    }
}

// Only adapters that have an ad are drawn from; none left, nobody is picked.
TEST(AdMediation, WeightedChoiceSkipsAdaptersWithoutAnAd) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    ads.rewardedMediation = SupportedMediation::PercentMediation;
    ScriptedAdapter& heavy = add_scripted(ads, SupportedAdvertisers::Admob, 1, 3);
    ScriptedAdapter& light = add_scripted(ads, SupportedAdvertisers::Vanta, 1, 1);
    light.rewarded = true;
    ads.ApplySettings();
    // Chooses afresh on each call, so changes to the rewarded flags below take effect without
    // applying the settings again. It draws the highest number allowed: with only Vanta's weight
    // of 1 counted, the total is 1 and the draw 0.
    auto pick = [&] {
        return kravok::choose_by_weight(
            ads.GetRewardedAdvertisers(), SupportedAdTypes::Rewarded,
            [](int total) { return total - 1; }, [](const std::string&) {});
    };
    ASSERT_NE(pick(), nullptr);
    EXPECT_EQ(pick()->advertiser, SupportedAdvertisers::Vanta);
    light.rewarded = false;
    heavy.rewarded = false;
    EXPECT_EQ(pick(), nullptr);
}

// Admob has weight 0 and Chartboost order 0, so each is missing from one list and present in the
// other. A zero excludes an adapter only under the mediation kind that uses that number.
TEST(AdMediation, ZeroKeepsAnAdapterOutAndEqualKeysKeepCreationOrder) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    // Creation order is the enumeration order; per type numbers differ.
    auto add = [&](SupportedAdvertisers a, int order, int weight) {
        ScriptedAdapter& s = add_scripted(ads, a);
        // The entry just added is the last one, so back() must be used before another adapter is
        // added. Only the interstitial numbers are set, as both lists below are built for that
        // type.
        ads.allAdvertisers.back().mediationSettings.interstitialSettings.SetOrder(order);
        ads.allAdvertisers.back().mediationSettings.interstitialSettings.SetWeight(weight);
        s.interstitial = true;
    };
    add(SupportedAdvertisers::Admob, 2, 0);
    add(SupportedAdvertisers::Chartboost, 0, 5);
    add(SupportedAdvertisers::Vanta, 1, 2);
    add(SupportedAdvertisers::Facebook, 2, 2);

    const auto by_order = kravok::mediation_list(ads.allAdvertisers, SupportedAdTypes::Interstitial,
                                                 SupportedMediation::OrderMediation);
    // Orders sort upwards: Vanta's 1 comes before the two 2s, and Admob precedes Facebook because
    // it was created first.
    EXPECT_EQ(names(by_order), (std::vector<std::string>{"Vanta", "Admob", "Facebook"}));
    const auto by_weight = kravok::mediation_list(
        ads.allAdvertisers, SupportedAdTypes::Interstitial, SupportedMediation::PercentMediation);
    // Chartboost's 5 leads; Vanta and Facebook tie at 2 and stay in creation order.
    EXPECT_EQ(names(by_weight), (std::vector<std::string>{"Chartboost", "Vanta", "Facebook"}));

    // By order, the first with an ad wins; an order of 0 is never asked.
    EXPECT_EQ(kravok::choose_by_order(by_order, SupportedAdTypes::Interstitial)->advertiser,
              SupportedAdvertisers::Vanta);
    // Leaves an ad only with Chartboost, which by_order does not contain. The list was built
    // before this change, so the null result below shows that availability is checked when
    // choosing, not when listing.
    for (auto& a : ads.allAdvertisers) {
        auto* s = dynamic_cast<ScriptedAdapter*>(a.script());
        s->interstitial = a.advertiser == SupportedAdvertisers::Chartboost;
    }
    EXPECT_EQ(kravok::choose_by_order(by_order, SupportedAdTypes::Interstitial), nullptr);
}

// A used banner counts as no banner, so the next adapter gets its turn.
TEST(AdMediation, AUsedBannerIsNotOffered) {
    ProgressWorld pw;
    Advertisements& ads = Advertisements::Instance(pw.world());
    ScriptedAdapter& first = add_scripted(ads, SupportedAdvertisers::Admob, 1, 1);
    ScriptedAdapter& second = add_scripted(ads, SupportedAdvertisers::Vanta, 2, 1);
    first.banner = second.banner = true;
    // The same list serves both choices, so the different result can come only from banner_used.
    const auto& list = ads.GetBannerAdvertisers();
    EXPECT_EQ(kravok::choose_by_order(list, SupportedAdTypes::Banner)->advertiser,
              SupportedAdvertisers::Admob);
    // The banner flag stays true; being used is enough to pass over Admob at order 1 and reach
    // Vanta at order 2.
    first.banner_used = true;
    EXPECT_EQ(kravok::choose_by_order(list, SupportedAdTypes::Banner)->advertiser,
              SupportedAdvertisers::Vanta);
}

}  // namespace
