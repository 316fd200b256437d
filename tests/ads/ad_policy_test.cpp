// The makers' interstitial policy: the release gate and the stored
// country for the gated form, nothing in the way of the ungated one, and
// the network a caller may name.
#include "ads/ad_policy.h"

#include <gtest/gtest.h>

#include "ads/advertisements.h"
#include "ads/read_date.h"
#include "ads/scripted_adapter.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

using ads_testing::add_scripted;
using ads_testing::ScriptedAdapter;
using kravok::SupportedAdvertisers;

class AdPolicy : public ::testing::Test {
  protected:
    // The flag is static and outlives each case's world, so it is reset here, even after a failed
    // check, to keep one test's release state out of the next.
    void TearDown() override { kravok::read_date::dev_release = false; }
};

struct GateCase {
    bool released;
    const char* country;
    bool ignore_country;
    bool gated_shows;
};

// The gated form shows when the release flag is set and either the country is ignored or it is not
// exactly "Pakistan". Ignoring the country does not lift the release condition, as the case with
// false, "Pakistan", true shows.
TEST_F(AdPolicy, TheGatedFormNeedsTheReleaseAndAnotherCountryTheUngatedFormNothing) {
    const GateCase cases[] = {
        {true, "Germany", false, true},   {true, "", false, true},
        {true, "Pakistan", false, false}, {true, "Pakistan", true, true},
        {false, "Germany", false, false}, {false, "Pakistan", true, false},
        {true, "pakistan", false, true},  // the stored name is matched exactly
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.released ? " released" : " before release") +
                     (c.ignore_country ? " ignoring the country" : ""));
        // A new world for each case gives it its own adapter and preferences, so the counts start
        // over.
        testing_support::ProgressWorld pw;
        kravok::read_date::dev_release = c.released;
        pw.prefs().set_string(kravok::pref::which_country, c.country);
        auto& ads = kravok::Advertisements::Instance(pw.world());
        ScriptedAdapter& network = add_scripted(ads, SupportedAdvertisers::Vanta);
        network.interstitial = true;

        kravok::show_ad_with_date_checker(pw.world(), c.ignore_country);
        EXPECT_EQ(network.interstitials_shown, c.gated_shows ? 1 : 0);
        kravok::show_ad_without_date_checker(pw.world());
        // The counter adds up over both calls: 1 then 2 when the gated form shows, 0 then 1 when
        // it does not. Either way the ungated call adds exactly one.
        EXPECT_EQ(network.interstitials_shown, c.gated_shows ? 2 : 1);
    }
}

TEST_F(AdPolicy, ANamedNetworkIsAskedFirstAnyOtherNameGoesByMediation) {
    struct NameCase {
        const char* name;
        int first_shows;  // the network first in mediation order
        int named_shows;  // the network the name picks, when it does
    };
    // Matching is case-sensitive: "admob" reaches Admob despite its order of 2, while "Admob" is
    // treated as unknown and falls to mediation, where Vanta's order of 1 wins.
    const NameCase cases[] = {
        {"admob", 0, 1}, {"Admob", 1, 0}, {"", 1, 0}, {"vungle", 1, 0}, {"nonsense", 1, 0},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ProgressWorld pw;
        auto& ads = kravok::Advertisements::Instance(pw.world());
        ScriptedAdapter& first = add_scripted(ads, SupportedAdvertisers::Vanta, 1);
        ScriptedAdapter& named = add_scripted(ads, SupportedAdvertisers::Admob, 2);
        // Both networks have an ad, so the name alone decides which one shows.
        first.interstitial = named.interstitial = true;
        kravok::show_ad_without_date_checker(pw.world(), c.name);
        // Checking both counts proves that one network showed and the other stayed silent.
        EXPECT_EQ(first.interstitials_shown, c.first_shows);
        EXPECT_EQ(named.interstitials_shown, c.named_shows);
    }
}

}  // namespace
