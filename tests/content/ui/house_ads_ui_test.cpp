// The house ads in the shipped main menu, fed by the sample cross-promotion
// server on loopback, as a player with --promo-root pointed at it meets them.
#include "content/ui/house_ads_ui.h"

#include <gtest/gtest.h>

#include "ads/advertisements.h"
#include "ads/house/custom_banner_timer.h"
#include "ads/house/custom_interstitial.h"
#include "ads/house/native_icon_ad.h"
#include "ads/promo/get_data_from_server.h"
#include "ads/promo/promo_world.h"
#include "ads/read_date.h"
#include "boot/preloadingscene.h"
#include "content/game_content.h"
#include "content/promo/sample_promo_tree.h"
#include "platform/prefs/temp_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "progress/preference_keys.h"

namespace {

using kravok::Get_Data_From_Server;
using testing_support::PromoWorld;

// SetUp only writes the sample tree and starts serving it. Loading the game is left to boot() or
// to the test itself, so a test can pick the first picture or cut the connection before any scene
// starts.
class HouseAdsInTheMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(content::make_sample_promo_tree(KRAVOK_SOURCE_DIR "/scripts/promo-server",
                                                    tree_.path(), &error))
            << error;
        p_.server.serve_folder(tree_.path());
    }
    // Boots the game with its servers pointed at the sample server and
    // waits for the menu and the start-up downloads.
    void boot(int first_picture) {
        // Tries seeds from 1 upwards until a fresh generator's first range(1, 9) gives
        // first_picture, then seeds the world with the same number. This works as long as start-up
        // makes that same draw before any other from the world's generator. first_picture must be
        // a value the range can return, or the search does not end.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if (probe.range(1, 9) == first_picture) {
                p_.world().random().set_seed(seed);
                break;
            }
        }
        content::register_game(p_.world(),
                               {.promo = {p_.server.url("/"), p_.server.url("/geo.json")}});
        p_.world().scenes().load(content::start_scene_name());
        ASSERT_TRUE(p_.run_until([&] { return p_.world().scenes().active_name() == "main_menu"; }));
        // The scene becomes active before its downloads are in, so the menu's name alone is not
        // enough to wait for; the idle run after this lets the remaining requests finish.
        ASSERT_TRUE(p_.run_until([] { return Get_Data_From_Server::native_counter >= 2; }));
        p_.run_until_idle();
    }
    template <class T>
    T* find() {
        return p_.world().find_object_of_type<T>();
    }

    // Declared before p_ and so destroyed after it: the folder outlives the server that reads from
    // it.
    testing_support::TempFolder tree_;
    PromoWorld p_;
};

TEST_F(HouseAdsInTheMenu, TheInterstitialShowsTheDownloadedPictureAndOpensItsStorePage) {
    boot(2);
    auto* client = find<Get_Data_From_Server>();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(p_.prefs().get_string(kravok::pref::which_country), "Germany");
    auto* house = find<kravok::Custom_Interstitial>();
    ASSERT_NE(house, nullptr);

    kravok::Advertisements::Instance(p_.world()).ShowCustomInterstitial();
    p_.world().run_frames(1);
    ASSERT_TRUE(house->inst_bg->game_object().active_in_hierarchy());
    // Slot 1 holds the picture drawn at start-up, whatever its number on the server, so boot(2)
    // puts picture 2 at index 1.
    EXPECT_EQ(house->inst_bg->texture, client->Inst_images[1]);  // picture 2 of the server
    EXPECT_EQ(house->links[1], "market://details?id=com.kravokstudio.towersiegewinter");

    engine::GameObject* install = p_.world().find("INSTALL Button");
    ASSERT_NE(install, nullptr);
    // One click has three effects checked below: the market: link is opened in its https form,
    // exactly one address is opened, and the interstitial closes.
    install->get_component<engine::Button>()->click();
    ASSERT_EQ(p_.phone().opened_urls().size(), 1u);
    EXPECT_EQ(p_.phone().opened_urls()[0],
              "https://play.google.com/store/apps/details?id=com.kravokstudio.towersiegewinter");
    EXPECT_FALSE(house->inst_bg->game_object().active_self());
    // The show asked for the next picture.
    p_.run_until_idle();
    EXPECT_EQ(p_.server.requests("/inst/3.jpg"), 1);
    EXPECT_EQ(kravok::Get_Data_From_Server::inst_counter, 2);
}

TEST_F(HouseAdsInTheMenu, ThePictureBesideThisAppsOwnLinkIsNeverShown) {
    boot(5);  // the sample's picture 5 goes with this app's own store link
    auto* house = find<kravok::Custom_Interstitial>();
    kravok::Advertisements::Instance(p_.world()).ShowCustomInterstitial();
    // Picture 5 has been downloaded into slot 1, so the check is that the interstitial passes it
    // over, not that it failed to arrive.
    EXPECT_NE(house->inst_bg->texture, find<Get_Data_From_Server>()->Inst_images[1]);
    EXPECT_NE(house->links[1].find("com.kravokstudio"), std::string::npos);  // the built-in game
}

TEST_F(HouseAdsInTheMenu, TheTileAndBannerTakeTheDownloadedGamesWhenTheyOpen) {
    boot(1);
    auto* tile = find<kravok::native_icon_ad>();
    auto* banner = find<kravok::custom_banner_timer>();
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->banner_obj->active_in_hierarchy());
    // Reopened (the menu shown again), both copy what has arrived.
    for (engine::Component* c :
         {static_cast<engine::Component*>(tile), static_cast<engine::Component*>(banner)}) {
        // Switching the object off and on counts as a new opening. Both were first opened with the
        // menu, before the downloads had finished.
        c->game_object().set_active(false);
        c->game_object().set_active(true);
    }
    auto* client = find<Get_Data_From_Server>();
    EXPECT_EQ(tile->game_names[1], "Neon Racer");
    EXPECT_EQ(tile->game_images[1], client->native_images[1]);
    EXPECT_EQ(banner->game_names[2], "Tower Siege");
}

TEST_F(HouseAdsInTheMenu, OfflineEveryHouseAdHides) {
    // Has to come before the scene loads. boot() is not used here because it waits for downloads
    // that cannot arrive offline.
    p_.phone().set_internet_reachable(false);
    content::register_game(p_.world(), {.promo = {p_.server.url("/"), p_.server.url("/geo.json")}});
    p_.world().scenes().load(content::start_scene_name());
    ASSERT_TRUE(p_.run_until([&] { return p_.world().scenes().active_name() == "main_menu"; }));
    p_.world().run_frames(2);
    // The server is still running, so a count of zero shows that the game asked for nothing, not
    // that its requests failed.
    EXPECT_EQ(p_.server.total_requests(), 0);
    EXPECT_EQ(p_.prefs().get_string(kravok::pref::which_country), "Pakistan");
    EXPECT_EQ(find<kravok::native_icon_ad>(), nullptr);  // hid itself
    auto* banner = p_.world().find_object_of_type<kravok::custom_banner_timer>();
    // Unlike the tile, the banner's component is still found; what goes off is the banner_obj it
    // controls.
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->banner_obj->active_self());
    EXPECT_EQ(p_.world().find("NEW GAMES Button"), nullptr);
    kravok::Advertisements::Instance(p_.world()).ShowCustomInterstitial();
    EXPECT_FALSE(find<kravok::Custom_Interstitial>()->inst_bg->game_object().active_self());
}

}  // namespace
