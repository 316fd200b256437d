// The rate / more-games button, sharing, and the rewarded-video button as
// the result and menu screens use them.
#include <gtest/gtest.h>

#include <set>

#include "ads/promo/links.h"
#include "ads/rate_us_check.h"
#include "ads/reward_video_interface.h"
#include "ads/scripted_adapter.h"
#include "ads/share.h"
#include "platform/services/share_sheet.h"
#include "platform/ui/button.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

using ads_testing::add_scripted;
using ads_testing::ScriptedAdapter;
using kravok::Advertisements;
using kravok::SupportedAdvertisers;
using testing_support::ProgressWorld;
namespace pref = kravok::pref;

// The links table as a scene's links component leaves it. Set once the
// world is made: the links are run-long statics a world's end resets.
void set_store_pages() {
    kravok::links::rate_us_link = "market://details?id=com.kravok.game";
    kravok::links::more_games_link = "market://search?q=pub:Kravok";
}

// The label depends on whether the stored flag is 0: 0 gives the more-games page, while both 1 and
// -1 give the rating page.
TEST(RateUsCheck, TheStoredFlagChoosesTheLabelAndThePage) {
    const struct {
        int stored;
        const char* label;
        const char* page_part;
    } cases[] = {
        {-1, "RATE US", "details?id="},  // the boot's value when direct rating is off
        {1, "RATE US", "details?id="},
        {0, "MORE GAMES", "search?q="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ProgressWorld pw;
        set_store_pages();
        pw.prefs().set_int(pref::yes_no_rate_us, c.stored);
        auto& w = pw.world();
        engine::GameObject& holder = w.create_object("rate button");
        auto& button = holder.add_component<engine::Button>();
        // This listener stands for an action set up in the scene. It fails the test if it still
        // runs, and the count of one below shows that the component replaced it instead of adding
        // a second.
        button.add_on_click([] { FAIL() << "the scene's own action must be replaced"; });
        engine::GameObject& label_object = w.create_object("label", &holder.transform());
        auto& label = label_object.add_component<engine::Text>();
        holder.add_component<kravok::rate_us_check>();
        // The label and the listener are in place once the first frame has run, so the checks have
        // to wait for it.
        w.run_frames(1);
        EXPECT_EQ(label.text(), c.label);
        ASSERT_EQ(button.on_click_count(), 1u);
        button.click();
        ASSERT_EQ(pw.phone().opened_urls().size(), 1u);
        EXPECT_NE(pw.phone().opened_urls()[0].find(c.page_part), std::string::npos)
            << pw.phone().opened_urls()[0];
    }
}

// The click reads the flag again: an answer given since decides the page.
TEST(RateUsCheck, AChangedFlagDecidesAtTheClick) {
    ProgressWorld pw;
    set_store_pages();
    pw.prefs().set_int(pref::yes_no_rate_us, 0);
    auto& holder = pw.world().create_object("rate button");
    auto& check = holder.add_component<kravok::rate_us_check>();
    pw.world().run_frames(1);
    // The flag changes after the component has set itself up with 0, so a value remembered from
    // then would open the search page instead.
    pw.prefs().set_int(pref::yes_no_rate_us, 1);
    check.call_listner();
    ASSERT_EQ(pw.phone().opened_urls().size(), 1u);
    EXPECT_NE(pw.phone().opened_urls()[0].find("details?id="), std::string::npos);
}

TEST(Share, TheTextWithTheStorePageGoesToTheShareSheet) {
    ProgressWorld pw;
    set_store_pages();
    // The sheet service records what is shared, which lets the test read the title, subject and
    // text back.
    auto& sheet = pw.world().add_service<engine::ShareSheet>();
    auto& share = pw.world().create_object("share").add_component<kravok::Share>();
    share.share_game();
    ASSERT_EQ(sheet.shared().size(), 1u);
    const engine::SharedText& shared = sheet.shared()[0];
    EXPECT_EQ(shared.title, "Kravok");
    EXPECT_EQ(shared.subject, "Real awesome game");
    EXPECT_EQ(shared.text, "Try this game as a challenge market://details?id=com.kravok.game");
    EXPECT_TRUE(sheet.notice_showing(pw.world()));
    // The extra tenth of a second carries the clock past the end of the notice, so the check
    // doesn't fall on the boundary itself.
    pw.world().run_seconds(static_cast<float>(engine::ShareSheet::kNoticeSeconds) + 0.1f);
    EXPECT_FALSE(sheet.notice_showing(pw.world()));
}

TEST(Share, GoToPortraitSharesInPortraitAndTurnsBack) {
    ProgressWorld pw;
    auto& sheet = pw.world().add_service<engine::ShareSheet>();
    auto& share = pw.world().create_object("share").add_component<kravok::Share>();
    // The call itself shares nothing yet. The share comes one frame later, when the phone is
    // already in portrait, and within three more frames the orientation is landscape left.
    share.go_to_portrait();
    EXPECT_TRUE(sheet.shared().empty());
    pw.world().run_frames(1);
    EXPECT_EQ(sheet.shared().size(), 1u);
    EXPECT_EQ(pw.phone().orientation(), engine::ScreenOrientation::Portrait);
    pw.world().run_frames(3);
    EXPECT_EQ(pw.phone().orientation(), engine::ScreenOrientation::LandscapeLeft);
}

// The in-level screen's doubling, as the result panel answers it.
class DoublingScreen : public engine::Component {
  public:
    int doubled = 0;
    void reward_video_add_coins() { ++doubled; }
    static void register_messages(engine::MessageTable& t) {
        // The method is registered under its text name, so the button can reach this screen by
        // message without knowing its type. A renamed message would leave the doubled count at 0.
        t.on("reward_video_add_coins", &DoublingScreen::reward_video_add_coins);
    }
};

// Sets up a rewarded-video button with one scripted ad network, a reward panel and a coins label.
// A test presses the button and then plays the network's part by calling pending_video with
// whether the video was watched to the end.
struct RewardWorld {
    ProgressWorld pw;
    ScriptedAdapter* network = nullptr;
    kravok::reward_video_interface* button = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Text* coins = nullptr;

    explicit RewardWorld(bool video_ready = true) {
        auto& w = pw.world();
        network = &add_scripted(Advertisements::Instance(w), SupportedAdvertisers::Vanta);
        // Readiness is set before the button exists, because the button hides itself when no video
        // is ready.
        network->rewarded = video_ready;
        panel = &w.create_object("reward panel");
        // The panel starts hidden, so finding it active later proves that the reward opened it.
        panel->set_active(false);
        coins = &w.create_object("coins").add_component<engine::Text>();
        button = &w.create_object("reward button").add_component<kravok::reward_video_interface>();
        button->panel_to_enable_for_reward = panel;
        button->coins_text = coins;
        w.run_frames(1);
    }
    // Reads 0 while no coins have been stored, which the tests that set no starting amount rely
    // on.
    int coins_stored() { return pw.prefs().get_int(pref::total_coins); }
};

TEST(RewardVideoInterface, PaysOnlyForAVideoWatchedToTheEndAndOnlyOnce) {
    RewardWorld r;
    r.button->is_any_panel_to_enable = true;
    r.pw.prefs().set_int(pref::total_coins, 50);
    r.button->double_coins_pressed();
    ASSERT_TRUE(r.network->pending_video);
    // A skipped video changes neither the coins nor the panel, and the button can be pressed again
    // afterwards.
    r.network->pending_video(false, "Vanta");  // skipped
    EXPECT_EQ(r.coins_stored(), 50);
    EXPECT_FALSE(r.panel->active_self());
    r.button->double_coins_pressed();
    r.network->pending_video(true, "Vanta");
    // The finished video pays 10 on top of the stored 50. The label shows the 10 just won, not the
    // new total of 60.
    EXPECT_EQ(r.coins_stored(), 60);
    EXPECT_TRUE(r.panel->active_self());
    EXPECT_EQ(r.coins->text(), "10");
    r.button->panel_close_button();
    EXPECT_FALSE(r.panel->active_self());
    // Closing the panel hides the button along with it, so the same reward isn't offered again.
    EXPECT_FALSE(r.button->game_object().active_self());
}

TEST(RewardVideoInterface, ARandomRewardPaysFromStartUpToButNotIncludingEnd) {
    RewardWorld r;
    r.button->is_any_panel_to_enable = true;
    r.button->random_coins_or_not = true;
    std::set<int> seen;
    // Calling CompleteMethod directly skips the press and the network, so each pass is one
    // finished video. If the ten amounts are equally likely, the chance that 200 draws miss a
    // given one is 0.9 to the power 200, below one in a billion.
    for (int i = 0; i < 200; ++i) {
        const int before = r.coins_stored();
        r.button->CompleteMethod(true, "Vanta");
        seen.insert(r.coins_stored() - before);
    }
    // The set is sorted, so its ends are the smallest and largest payment. A random reward can be
    // 0, and 10 is never paid.
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 9);
}

TEST(RewardVideoInterface, TheDoublingButtonHidesAndAsksTheInLevelScreen) {
    RewardWorld r;
    auto& screen_object = r.pw.world().create_object("IngameGui");
    // The tag and the object's name differ in the case of one letter, so one can't be used in
    // place of the other.
    screen_object.set_tag("Ingamegui");
    auto& screen = screen_object.add_component<DoublingScreen>();
    r.button->is_double_coins = true;
    r.button->double_coins_pressed();
    // In doubling mode the button hides on the press, before the video ends. The result must still
    // reach it while it is inactive.
    EXPECT_FALSE(r.button->game_object().active_self());
    r.network->pending_video(true, "Vanta");
    EXPECT_EQ(screen.doubled, 1);
    EXPECT_EQ(r.coins_stored(), 0);  // the screen pays, not the button
}

TEST(RewardVideoInterface, TheButtonShowsOnlyWhileAVideoIsReady) {
    RewardWorld r(false);
    // No video was ready during the first frame, so the button has already switched itself off.
    EXPECT_FALSE(r.button->game_object().active_self());
    r.network->rewarded = true;
    // Waking the button makes it look again; it stays on because the network now has a video.
    r.button->game_object().set_active(true);
    EXPECT_TRUE(r.button->game_object().active_self());
}

}  // namespace
