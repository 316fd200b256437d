// The house interstitial answering the ad facade's house-ad event.
#include "ads/house/custom_interstitial.h"

#include <gtest/gtest.h>

#include "ads/advertisements.h"
#include "ads/house/timer_counter.h"
#include "ads/promo/promo_world.h"
#include "platform/ui/raw_image.h"

namespace {

using kravok::Custom_Interstitial;
using kravok::Get_Data_From_Server;
using testing_support::PromoWorld;

// The interstitial as a screen builds it: the listening holder, the panel
// with the picture, the countdown inside it; built-in pictures in every slot.
struct Interstitial {
    Custom_Interstitial* ad = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* timer = nullptr;
    // A second owner for each picture, so that tests can compare addresses even after a download
    // has replaced the picture in its slot.
    std::vector<std::shared_ptr<const engine::Picture>> built_in;

    explicit Interstitial(engine::World& world) {
        engine::GameObject& holder = world.create_object("Custom_Interstitial");
        // The holder stays inactive until the panel, the countdown and the slots are filled in, so
        // that whatever the component does on activation finds them set.
        holder.set_active(false);
        ad = &holder.add_component<Custom_Interstitial>();
        panel = &world.create_object("inst_bg", &holder.transform());
        ad->inst_bg = &panel->add_component<engine::RawImage>();
        timer = &world.create_object("countdown", &panel->transform());
        timer->add_component<kravok::timer_counter>();
        timer->set_active(false);
        ad->TimerImageObj = timer;
        for (int slot = 0; slot < Custom_Interstitial::kSlots; ++slot) {
            // Widths from 100 up cannot be mistaken for the served pictures, which are 20 + n
            // wide, so a width alone tells where a picture came from.
            built_in.push_back(std::make_shared<engine::Picture>(100 + slot, 10));
            ad->inst_images[slot] = built_in.back();
            ad->links[slot] = "market://details?id=com.builtin.game" + std::to_string(slot);
        }
        holder.set_active(true);
    }
    const engine::Picture* shown() const { return ad->inst_bg->texture.get(); }
};

void raise_house_ad() {
    kravok::Advertisements::On_Show_Custom_Interstitial.raise();
}

TEST(CustomInterstitial, OfflineTheEventShowsNothing) {
    PromoWorld p;
    Interstitial house(p.world());
    p.world().run_frames(1);
    EXPECT_FALSE(house.panel->active_self());  // hidden when made
    p.phone().set_internet_reachable(false);
    // The panel is opened by hand so that finding it closed afterwards proves the event closed it;
    // otherwise it would merely have stayed hidden.
    house.panel->set_active(true);  // left open by something
    raise_house_ad();
    EXPECT_FALSE(house.panel->active_self());
    EXPECT_FALSE(house.timer->active_self());
    EXPECT_FALSE(Custom_Interstitial::custom_ins_started);
}

TEST(CustomInterstitial, BeforeAnyDownloadTheBuiltInSlotZeroShowsAndOpens) {
    PromoWorld p;
    Interstitial house(p.world());
    p.world().run_frames(1);
    raise_house_ad();
    EXPECT_TRUE(house.panel->active_self());
    EXPECT_TRUE(house.timer->active_self());
    EXPECT_TRUE(Custom_Interstitial::custom_ins_started);
    EXPECT_EQ(house.shown(), house.built_in[0].get());

    // Opening the game does three things at once: the market link goes out as its web address, the
    // panel closes and the started flag is cleared.
    house.ad->open_game();
    ASSERT_EQ(p.phone().opened_urls().size(), 1u);
    EXPECT_EQ(p.phone().opened_urls()[0],
              "https://play.google.com/store/apps/details?id=com.builtin.game0");
    EXPECT_FALSE(house.panel->active_self());
    EXPECT_FALSE(Custom_Interstitial::custom_ins_started);

    // The panel must be raised again, since open_game closed it. The count staying at 1 shows that
    // open_privacy opened nothing, yet it still closes the panel.
    raise_house_ad();
    house.ad->open_privacy();
    EXPECT_EQ(p.phone().opened_urls().size(), 1u);  // the test build names no privacy page
    EXPECT_FALSE(house.panel->active_self());
}

TEST(CustomInterstitial, EachShowTakesTheNewestPictureAndAsksForTheNext) {
    PromoWorld p;
    p.serve_tree();
    // Searches for a seed whose first draw from 1 to 8 (the upper bound 9 is excluded) gives 2.
    // The probe is a separate generator, so the world's own one is left at the start of the
    // sequence, and this must happen before the client starts and draws.
    for (std::uint64_t seed = 1;; ++seed) {  // pictures from 2 on
        engine::Random probe(seed);
        if (probe.range(1, 9) == 2) {
            p.world().random().set_seed(seed);
            break;
        }
    }
    p.start_client();
    Interstitial house(p.world());
    // The first picture has to be in before the first show, or the built-in slot 0 would appear.
    p.run_until_idle();
    std::vector<int> widths;
    for (int show = 0; show < 5; ++show) {
        raise_house_ad();
        // The width is read while the ad is up. Closing it and waiting until idle then lets the
        // picture this show asked for arrive before the next round.
        widths.push_back(house.shown()->width);
        house.ad->UI_Close_btn();
        p.run_until_idle();
    }
    // Pictures 2, 3, 4, 5 (20 + n wide), then one of the four at random.
    EXPECT_EQ(std::vector<int>(widths.begin(), widths.begin() + 4),
              (std::vector<int>{22, 23, 24, 25}));
    EXPECT_GE(widths[4], 22);
    EXPECT_LE(widths[4], 25);
    // Slot 1 carries the link of picture 2, the first one downloaded, in place of its built-in
    // link.
    EXPECT_EQ(house.ad->links[1], "L2");
    // Five shows leave the counter at 4: once the four slots are full, no more pictures are
    // counted.
    EXPECT_EQ(Get_Data_From_Server::inst_counter, 4);
}

TEST(CustomInterstitial, ALinkToThisAppIsNeverCopied) {
    PromoWorld p;
    const std::string self = "market://details?id=" + p.package_id();
    // The first two lines of the link list name this app. With the first picture forced to 1, the
    // download for slot 1 comes with the app's own link.
    p.serve_tree({.picture_links = self + "," + self + ",L3,L4,L5,L6,L7,L8"});
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random probe(seed);
        if (probe.range(1, 9) == 1) {
            p.world().random().set_seed(seed);
            break;
        }
    }
    p.start_client();
    Interstitial house(p.world());
    p.run_until_idle();
    raise_house_ad();
    // Picture and link are refused together: slot 1 is still the one shown, but with its built-in
    // picture, so the player never sees an ad whose link belongs to another game.
    EXPECT_EQ(house.shown(), house.built_in[1].get());
    EXPECT_EQ(house.ad->links[1], "market://details?id=com.builtin.game1");
    house.ad->open_game();
    ASSERT_EQ(p.phone().opened_urls().size(), 1u);
    EXPECT_EQ(p.phone().opened_urls()[0].find(p.package_id()), std::string::npos);
}

}  // namespace
