// The house ads' small parts: the countdown, the panel cycle, the banner
// switch and the banner it drives, the panel handler, the tile and the
// new-games button.
#include <gtest/gtest.h>

#include <set>

#include "ads/advertisements.h"
#include "ads/house/banner_handler_script.h"
#include "ads/house/banner_manager.h"
#include "ads/house/custom_banner_timer.h"
#include "ads/house/more_games.h"
#include "ads/house/native_icon_ad.h"
#include "ads/house/timer_counter.h"
#include "ads/house/top_new_games.h"
#include "ads/promo/links.h"
#include "ads/promo/promo_world.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace {

using kravok::BannerManager;
using kravok::custom_banner_timer;
using testing_support::PromoWorld;

TEST(TimerCounter, CountsFiveToZeroThenHidesAndStartsAgainWhenReopened) {
    testing_support::TestWorld world;
    engine::GameObject& ring = world.create_object("countdown");
    // The ring is inactive while it is assembled, so the countdown has its label before it is
    // first opened.
    ring.set_active(false);
    ring.add_component<engine::Image>();
    auto& label = world.create_object("number").add_component<engine::Text>();
    auto& countdown = ring.add_component<kravok::timer_counter>();
    countdown.counter_text = &label;
    // The second round proves that the countdown resets itself: nothing in the test restores the
    // time between the two openings.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ring.set_active(true);
        std::vector<std::string> shown;
        int frames = 0;
        // The ring switches itself off at zero, which ends the loop. The limit of 480 frames, 8 s
        // at 60 frames a second, keeps a countdown that never hides from hanging the test.
        while (ring.active_self() && frames++ < 60 * 8) {
            world.run_frames(1);
            // Only changes of the text are kept, so some sixty frames showing "5" become one entry
            // and a skipped or repeated number would stand out.
            if (shown.empty() || shown.back() != label.text()) shown.push_back(label.text());
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
        EXPECT_FALSE(ring.active_self());
        // About 300 frames make 5.0 s; the tolerance of 0.1 s allows six frames either way.
        EXPECT_NEAR(frames / 60.0, 5.0, 0.1);
        // The remaining time is back at 5 as soon as the ring has hidden, ready for the next
        // opening.
        EXPECT_FLOAT_EQ(countdown.total_time, 5);
    }
    // Real time: a paused game does not stop it.
    world.time().set_time_scale(0);
    ring.set_active(true);
    // The clock for scaled time stands still here, so only a countdown on unscaled time can finish
    // within 5.2 s.
    world.run_seconds(5.2f);
    EXPECT_FALSE(ring.active_self());
}

TEST(MoreGames, ShowsTheNextPanelAtEachOpeningAndANewGroupStartsAtItsFirst) {
    testing_support::TestWorld world;
    auto make_group = [&] {
        engine::GameObject& group = world.create_object("more_games");
        group.set_active(false);
        auto& cycle = group.add_component<kravok::more_games>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& panel =
                world.create_object("panel" + std::to_string(i), &group.transform());
            cycle.games_panels.push_back(&panel);
        }
        return &cycle;
    };
    // Gives the index of the first active panel, or -1 when none is showing.
    auto shown = [](kravok::more_games& cycle) {
        for (std::size_t i = 0; i < cycle.games_panels.size(); ++i)
            if (cycle.games_panels[i]->active_self()) return static_cast<int>(i);
        return -1;
    };
    // The counter is static and survives its group. It is set before the group is made, so the
    // first opening showing panel 0 and not 2 proves that a new group resets it.
    kravok::more_games::counter = 2;  // left over from another scene
    kravok::more_games* group = make_group();
    std::vector<int> seen;
    for (int opening = 0; opening < 4; ++opening) {
        group->game_object().set_active(true);
        world.run_frames(1);
        seen.push_back(shown(*group));
        group->game_object().set_active(false);
    }
    // Each opening moves on by one panel, and after the third the cycle wraps round to the first.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    // The first group would go on with panel 1 at its next opening; the new one must not pick up
    // where that left off.
    kravok::more_games* another = make_group();
    another->game_object().set_active(true);
    world.run_frames(1);
    EXPECT_EQ(shown(*another), 0);
}

// A house banner as a screen has it: the listening object, the banner
// strip below it with an icon and a name.
custom_banner_timer& make_banner(engine::World& world) {
    engine::GameObject& holder = world.create_object("custom_banner_timer");
    // Inactive until the strip, its icon, its name and the slots are in place, because activation
    // already puts a game on the strip.
    holder.set_active(false);
    auto& banner = holder.add_component<custom_banner_timer>();
    engine::GameObject& strip = world.create_object("banner", &holder.transform());
    banner.banner_obj = &strip;
    banner.icon =
        &world.create_object("icon", &strip.transform()).add_component<engine::RawImage>();
    banner.game_name =
        &world.create_object("name", &strip.transform()).add_component<engine::Text>();
    // Slots count from 1 to 5. Name and link carry the same number, so a test can tell from an
    // opened address which slot was used.
    for (int i = 1; i <= 5; ++i) {
        banner.game_names[i] = "Built-in " + std::to_string(i);
        banner.games_links[i] = "market://details?id=com.builtin.game" + std::to_string(i);
    }
    holder.set_active(true);
    return banner;
}

TEST(BannerManager, MadeOnFirstUseAndKeptAcrossScenes) {
    PromoWorld p;
    BannerManager& made = BannerManager::Instance(p.world());
    EXPECT_EQ(made.name(), "Banner Manager");
    // Comparing addresses shows that the second call found the existing manager and did not make
    // another.
    EXPECT_EQ(&BannerManager::Instance(p.world()), &made);
    p.world().scenes().register_scene({"empty", 5, [](engine::World&) {}, {}});
    p.world().scenes().load("empty");
    // Two frames give the scene change time to take place, including the removal of what belonged
    // to the old scene.
    p.world().run_frames(2);
    EXPECT_EQ(&BannerManager::Instance(p.world()), &made);
    // The lookup by name shows that the object itself is still in the world. The address
    // comparison alone would not, as Instance could have made a new one at the same place.
    EXPECT_NE(p.world().find("Banner Manager"), nullptr);
}

TEST(BannerManager, ANetworkBannerOnScreenHidesTheHouseBannerInThatFrame) {
    PromoWorld p;
    custom_banner_timer& banner = make_banner(p.world());
    auto& ads = kravok::Advertisements::Instance(p.world());
    BannerManager& manager = BannerManager::Instance(p.world());
    // The manager is never handed the banner, so the strip disappearing shows that its request
    // reaches the banner by itself.
    manager.Hide_Banner();
    EXPECT_FALSE(banner.banner_obj->active_self());

    manager.Show_Banner();
    EXPECT_TRUE(banner.banner_obj->active_self());
    // A few frames without a network banner make sure that the house banner is not hidden merely
    // because the manager is running.
    p.world().run_frames(3);
    EXPECT_TRUE(banner.banner_obj->active_self());  // no network banner yet
    // The facade's flag is set directly, which stands for a network banner without needing a
    // network. One frame must be enough for the manager to notice it.
    ads.isBannerOnScreen = true;                    // the network's banner arrives
    p.world().run_frames(1);
    EXPECT_FALSE(banner.banner_obj->active_self());

    // With the network banner up, asking again changes nothing.
    manager.Show_Banner();
    EXPECT_FALSE(banner.banner_obj->active_self());
    // Hiding covers both kinds of banner: besides the house strip, the facade's own on-screen flag
    // is cleared.
    manager.Hide_Banner();
    EXPECT_FALSE(ads.IsBannerOnScreen());
}

TEST(CustomBannerTimer, RotatesOnGameTimeOpensItsSlotAndHidesOffline) {
    PromoWorld p;
    custom_banner_timer& banner = make_banner(p.world());
    EXPECT_EQ(banner.game_object().tag(), "custom_banner_timer");
    EXPECT_TRUE(banner.banner_obj->active_self());
    std::set<std::string> names;
    // Forty steps of 3 s give two minutes of game time. The test asks for four different names,
    // not all five, so that the picking order is left open.
    for (int i = 0; i < 40; ++i) {
        names.insert(banner.game_name->text());
        p.world().run_seconds(3.0f);
    }
    EXPECT_GE(names.size(), 4u);
    const std::string before = banner.game_name->text();
    // A time scale of 0 stops game time, and the rotation with it, although frames go on running
    // for nine seconds.
    p.world().time().set_time_scale(0);  // paused: the tile stays
    p.world().run_seconds(9.0f);
    EXPECT_EQ(banner.game_name->text(), before);

    banner.open_link();
    ASSERT_EQ(p.phone().opened_urls().size(), 1u);
    // The field rand holds the number of the slot on display. With rand at 3, the address must
    // contain com.builtin.game3, so the link opened belongs to the tile the player sees.
    EXPECT_NE(p.phone().opened_urls()[0].find("com.builtin.game" + std::to_string(banner.rand)),
              std::string::npos);

    p.phone().set_internet_reachable(false);
    // Reachability is looked at when the banner is pressed: the strip hides in this call, with no
    // frame in between.
    banner.on_btn_banner();
    EXPECT_FALSE(banner.banner_obj->active_self());
}

TEST(BannerHandlerScript, FindsTheBannerByItsTagAndShowsOrHidesIt) {
    PromoWorld p;
    engine::LogCapture log;
    custom_banner_timer& banner = make_banner(p.world());
    // Hiding comes first because the strip starts out visible; showing it afterwards is then a
    // real change too. In the other order the first round would pass even if the handler did
    // nothing.
    for (bool hide : {true, false}) {
        engine::GameObject& panel = p.world().create_object(hide ? "pause_panel" : "menu_panel");
        panel.set_active(false);
        // The flag has to be set while the panel is inactive, since the handler acts in the moment
        // of activation and no frame is run before the check.
        panel.add_component<kravok::BannerHandlerScript>().hideOnThisPanel = hide;
        panel.set_active(true);
        EXPECT_EQ(banner.banner_obj->active_self(), !hide);
    }
    EXPECT_TRUE(log.contains(
        "Banner Script has not been assigned to pause_panel, trying to get it from tag"));

    // With the banner gone, the search by tag has nothing to find. The handler must log this and
    // carry on without a banner.
    p.world().destroy(&banner.game_object());
    engine::GameObject& orphan = p.world().create_object("orphan_panel");
    orphan.set_active(false);
    orphan.add_component<kravok::BannerHandlerScript>();
    orphan.set_active(true);
    EXPECT_TRUE(log.contains("Could not find custom_banner_timer tag on any gameobject"));
}

TEST(NativeIconAd, TakesTheReceivedGamesButNeverThisOneAndAsksForMore) {
    PromoWorld p;
    p.serve_tree();
    // Entry 2 links to this very app.
    p.server.route("/kravok-studio/tower-siege.html",
                   testing_support::Answer::text("market://details?id=" + p.package_id() + ",Us"));
    auto& client = p.start_client();
    // Waits for the first two entries only. The third is left unfetched on purpose, so that the
    // tile's own request for it can be seen below.
    ASSERT_TRUE(p.run_until([&] { return kravok::Get_Data_From_Server::native_counter == 2; }));

    engine::GameObject& card = p.world().create_object("native_icon_ad");
    card.set_active(false);
    auto& tile = card.add_component<kravok::native_icon_ad>();
    tile.icon =
        &p.world().create_object("icon", &card.transform()).add_component<engine::RawImage>();
    tile.game_name =
        &p.world().create_object("name", &card.transform()).add_component<engine::Text>();
    for (int i = 1; i <= 5; ++i) tile.game_names[i] = "Built-in " + std::to_string(i);
    // Activation is the step that copies the received games into the tile, so everything above
    // must be in place by now.
    card.set_active(true);

    EXPECT_EQ(tile.game_names[1], "Game 1");
    // The tile shares the client's picture; equal pointers show that it was neither copied nor
    // decoded again.
    EXPECT_EQ(tile.game_images[1], client.native_images[1]);
    EXPECT_EQ(tile.game_names[2], "Built-in 2");  // never promotes itself
    // Entry 3 has not arrived yet, and a slot without a download keeps its built-in name.
    EXPECT_EQ(tile.game_names[3], "Built-in 3");
    // Opening asked for one more entry: the third.
    ASSERT_TRUE(p.run_until([&] { return kravok::Get_Data_From_Server::native_counter == 3; }));
    EXPECT_FALSE(tile.game_name->text().empty());

    p.phone().set_internet_reachable(false);
    // The connection is checked on opening, so the card has to be closed and opened again to
    // notice that it went offline; it then switches itself off.
    card.set_active(false);
    card.set_active(true);
    EXPECT_FALSE(card.active_self());
}

TEST(TopNewGames, OpensARandomNewGameOrTheDeveloperPage) {
    struct Case {
        const char* list;
        bool opens_new_game;
    };
    // Each list is served as the picture link file, from which the client also fills its eight
    // new-game slots. One entry therefore fills slot 1 and leaves seven empty.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.new.one", true},
        {"", false},                                     // nothing downloaded
        {"market://details?id=com.kravok.game", false},  // this app: never
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        PromoWorld p;
        // The default links are put into the configuration before the client and the button start,
        // as the developer page the button falls back to is among them.
        kravok::links::adopt_defaults(p.config);
        p.serve_tree({.picture_links = c.list});
        p.start_client();
        p.run_until_idle();
        auto& button = p.world().create_object("new_games").add_component<kravok::Top_new_games>();
        p.world().run_frames(1);
        // One slot of eight holds a link; the others send the player to the
        // makers' developer page.
        for (int press = 0; press < 40; ++press) button.open_top_new_game();
        int new_game = 0, developer = 0;
        for (const std::string& url : p.phone().opened_urls()) {
            new_game += url.find("com.new.one") != std::string::npos;
            developer += url.find("dev?id=Kravok+Games") != std::string::npos;
        }
        // Every press must lead somewhere: one that opened nothing, or an address of neither kind,
        // would make the sum fall short of 40.
        EXPECT_EQ(new_game + developer, 40);
        EXPECT_EQ(new_game > 0, c.opens_new_game);
    }
    // A fresh world that is offline before the button is made; the button's object then hides
    // itself within the first frame.
    PromoWorld offline;
    offline.phone().set_internet_reachable(false);
    engine::GameObject& hidden = offline.world().create_object("new_games");
    hidden.add_component<kravok::Top_new_games>();
    offline.world().run_frames(1);
    EXPECT_FALSE(hidden.active_self());
}

}  // namespace
