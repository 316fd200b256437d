/*
 * Checks the static link table and the component that opens store pages. The table takes its
 * values in two steps: adopt_defaults() sets the links that hold without a running scene, then a
 * links component overwrites the store pages from the config resource according to its platform.
 * Because the table is static, whatever one step leaves is what the next one starts from.
 */
#include "ads/promo/links.h"

#include <gtest/gtest.h>

#include "ads/promo/open_adv_games.h"
#include "ads/promo/promo_world.h"

namespace {

using kravok::links;

TEST(Links, TheTableFollowsTheStoreAndKeepsItsDefaults) {
    kravok::PromoConfig config = testing_support::test_promo_config("", "");
    config.store.android_app_link = "market://details?id=com.kravok.game";
    config.store.android_more_games = "market://search?q=pub:Kravok";
    config.store.amazon_app_link = "amzn://apps/android?p=com.kravok.game";
    config.store.amazon_more_games = "amzn://apps/android?p=com.kravok.game&showAll=1";
    config.store.fb_link = "market://search?q=pub:Other";
    links::adopt_defaults(config);
    EXPECT_EQ(links::rate_us_link, "");
    EXPECT_EQ(links::more_games_link, "");
    EXPECT_EQ(links::more_games_link1, "market://dev?id=Kravok+Games");
    EXPECT_EQ(links::privacy_link, "https://kravok.example/privacy");

    testing_support::ProgressWorld pw;
    // The config has to be registered before the component is added, since the table is already
    // filled when add_component() returns.
    pw.world().resources().add_asset<kravok::PromoConfig>(kravok::kPromoConfigResource, [config] {
        return std::make_shared<const kravok::PromoConfig>(config);
    });
    auto& table = pw.world().create_object("links").add_component<links>();
    EXPECT_EQ(links::rate_us_link, config.store.android_app_link);
    EXPECT_EQ(links::more_games_link, config.store.android_more_games);
    EXPECT_EQ(links::more_games_link1, config.store.android_more_games);

    table.plate_form = kravok::game_for::amazon;
    // The marker shows that an Amazon fill leaves more_games_link1 alone, whereas the Android fill
    // above replaced its default with the android_more_games page.
    links::more_games_link1 = "kept";
    table.fill();
    EXPECT_EQ(links::rate_us_link, config.store.amazon_app_link);
    EXPECT_EQ(links::more_games_link, config.store.amazon_more_games);
    EXPECT_EQ(links::more_games_link1, "kept");
    EXPECT_EQ(links::fb_link, "market://search?q=pub:Other");
}

TEST(OpenAdvGames, OpensTheStorePageOfAPackageIdAndNothingElse) {
    testing_support::ProgressWorld pw;
    auto& opener = pw.world().create_object("more").add_component<kravok::open_adv_games>();
    EXPECT_TRUE(opener.open_link("com.kravokstudio.towersiege"));
    for (const char* bad : {"", "com.x&referrer=evil", "com x", "../x", "a/b"})
        EXPECT_FALSE(opener.open_link(bad)) << bad;
    // Counting after the refused ids proves that they opened nothing, besides returning false.
    ASSERT_EQ(pw.phone().opened_urls().size(), 1u);
    EXPECT_EQ(pw.phone().opened_urls()[0],
              "https://play.google.com/store/apps/details?id=com.kravokstudio.towersiege");
}

}  // namespace
