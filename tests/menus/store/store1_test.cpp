// The store screen, pressed through the immediate-mode GUI as a player
// presses it: deals, the prompt that blocks them, time frozen only by the
// first opening, spending from the balance stored now.
#include "menus/store/store1.h"

#include <gtest/gtest.h>

#include "menus/menu_world.h"
#include "menus/store/nec_selection.h"
#include "menus/store/show_values.h"
#include "menus/store/store_in_menu.h"
#include "platform/ui/text.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;
using engine::Rect;
using engine::Vec2;

// Drives a live store1 component inside a menu world and checks it from two sides: the stored
// preferences and the component's own flags. SetUp puts the buttons at known spots; a test then
// opens the store, runs a frame, taps with press() and reads the outcome back through stored().
// The fixture, with its world and preferences, is built anew for each test, so the starting counts
// are the defaults store1 wrote or values the test set itself.
class Store : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reference layout is 1280 x 720, as the window is.
        holder = &mw.world().create_object("store");
        store = &holder->add_component<kravok::store1>();
        // Three deals to a row, 200 wide and 300 apart, so no two buttons share a point. The first
        // medi pack button spans x 100 to 300 and y 100 to 200, and its tap lands at 200, 150.
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            store->medi_pack_screen_btnR[k] = {100.0f + 300 * i, 100, 200, 100};
            store->air_strike_screen_btnR[k] = {100.0f + 300 * i, 400, 200, 100};
        }
        store->back_btnR = {0, 600, 200, 100};
        store->play_btnR = {1000, 600, 200, 100};
        store->ok_btnR = {500, 500, 200, 100};
    }
    // A tap at a point of the reference layout.
    void press(Rect r) {
        const Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        // Down and up get a frame each, so the GUI meets the press and the release as separate
        // steps. One press therefore costs two frames, and these run even while the time scale is
        // 0.
        mw.input->script().touch_down(0, at);
        mw.world().run_frames(1);
        mw.input->script().touch_up(0);
        mw.world().run_frames(1);
    }
    int stored(std::string_view key) { return mw.prefs().get_int(key); }

    // Owns the world that holder and store point into, so neither pointer is freed here.
    menus_test::MenuWorld mw;
    engine::GameObject* holder = nullptr;
    kravok::store1* store = nullptr;
};

TEST_F(Store, ItsDefaultsFillOnlyWhatIsAbsent) {
    EXPECT_EQ(stored(pref::total_coins), 0);
    EXPECT_EQ(stored(pref::medic_pack_count), 1);
    EXPECT_EQ(stored(pref::air_strike_count), 1);
    // The fallback of 5 tells a stored -1 from an absent key, which would read as 5.
    EXPECT_EQ(mw.prefs().get_int(pref::armour_selected, 5), -1);
    mw.prefs().set_int(pref::medic_pack_count, 7);
    // A second store over the same preferences applies its defaults again; the 7 must survive
    // that.
    mw.world().create_object("second").add_component<kravok::store1>();
    EXPECT_EQ(stored(pref::medic_pack_count), 7);
}

TEST_F(Store, EachDealPaysItsPriceAndAddsItsCountAnExactBalanceLeavesNothing) {
    // The sum of the three prices used below: 2300 - 800 = 1500, - 500 = 1000, - 1000 = 0. The
    // last deal therefore meets a balance equal to its price, which must count as enough.
    mw.prefs().set_int(pref::total_coins, 800 + 500 + 1000);
    mw.prefs().set_int(pref::medic_pack_count, 0);
    mw.prefs().set_int(pref::air_strike_count, 2);
    store->open_store();
    mw.world().run_frames(1);
    press(store->medi_pack_screen_btnR[1]);  // 3 for 800
    EXPECT_EQ(stored(pref::medic_pack_count), 3);
    EXPECT_EQ(stored(pref::total_coins), 1500);
    press(store->air_strike_screen_btnR[0]);  // 1 for 500
    EXPECT_EQ(stored(pref::air_strike_count), 3);
    press(store->medi_pack_screen_btnR[2]);  // 5 for 1000: exactly what is left
    EXPECT_EQ(stored(pref::medic_pack_count), 8);
    EXPECT_EQ(stored(pref::total_coins), 0);
    // The component's own copy has to follow the stored balance after a purchase.
    EXPECT_EQ(store->total_coins, 0);
    EXPECT_FALSE(store->show_not_enough_propmt);
}

TEST_F(Store, ThePromptBlocksEveryDealUntilItsOk) {
    mw.prefs().set_int(pref::total_coins, 600);
    store->open_store();
    mw.world().run_frames(1);
    press(store->medi_pack_screen_btnR[1]);  // 800: too much
    EXPECT_TRUE(store->show_not_enough_propmt);
    EXPECT_EQ(stored(pref::total_coins), 600);
    // This deal costs 500 and 600 are stored, so only the prompt can be what stops it. The same
    // tap after OK goes through and leaves 100.
    press(store->medi_pack_screen_btnR[0]);  // would be affordable, but hidden
    EXPECT_EQ(stored(pref::total_coins), 600);
    EXPECT_EQ(stored(pref::medic_pack_count), 1);
    press(store->ok_btnR);
    EXPECT_FALSE(store->show_not_enough_propmt);
    press(store->medi_pack_screen_btnR[0]);
    EXPECT_EQ(stored(pref::total_coins), 100);
    EXPECT_EQ(stored(pref::medic_pack_count), 2);
}

TEST_F(Store, OnlyTheFirstOpeningFreezesTime) {
    store->open_store();
    mw.world().run_frames(1);
    EXPECT_EQ(mw.world().time().time_scale(), 0);
    press(store->back_btnR);
    EXPECT_EQ(mw.world().time().time_scale(), 1);
    EXPECT_FALSE(store->is_store_selected);
    // The second opening gets two frames, so a freeze applied a frame late would show as well.
    store->open_store();
    mw.world().run_frames(2);
    EXPECT_EQ(mw.world().time().time_scale(), 1);
}

TEST_F(Store, ItSpendsFromTheBalanceStoredNowNotTheOneItSawAtStart) {
    mw.prefs().set_int(pref::total_coins, 2000);
    mw.world().run_frames(1);  // started: 2000 seen
    // Coins are spent elsewhere in the menu while the store is closed.
    mw.prefs().set_int(pref::total_coins, 700);
    // The three possible balances give different results: with the 2000 seen at the start the 1000
    // deal would pass, with the 700 found at this opening the later 500 deal would leave 200, and
    // with the 900 stored at that moment it leaves 400.
    store->open_store();
    mw.world().run_frames(1);
    press(store->medi_pack_screen_btnR[2]);  // 1000: more than there is now
    EXPECT_TRUE(store->show_not_enough_propmt);
    EXPECT_EQ(stored(pref::total_coins), 700);
    press(store->ok_btnR);
    mw.prefs().set_int(pref::total_coins, 900);  // earned meanwhile
    press(store->medi_pack_screen_btnR[0]);
    EXPECT_EQ(stored(pref::total_coins), 400);
}

TEST_F(Store, InTheMenuPlayGoesOnAndClosingRefreshesTheCounters) {
    mw.prefs().set_int(pref::total_coins, 500);
    engine::GameObject& blocker = mw.world().create_object("blocker");
    auto& items = mw.world().create_object("nec").add_component<kravok::nec_selection>();
    auto& link = holder->add_component<kravok::store_in_menu>();
    link.blocker = &blocker;
    link.items = &items;
    // The label starts inactive so that the counter has its type and text before it wakes.
    // Activating it fills in the default count of 1 without a frame being run.
    engine::GameObject& label = mw.inactive("medic_count");
    auto& text = label.add_component<engine::Text>();
    auto& counter = label.add_component<kravok::show_values>();
    counter.type = kravok::value_type::medic;
    counter.text = &text;
    label.set_active(true);
    EXPECT_EQ(text.text(), "1");

    store->open_store();
    mw.world().run_frames(1);
    EXPECT_TRUE(blocker.active_self());
    press(store->medi_pack_screen_btnR[0]);
    EXPECT_EQ(text.text(), "1");  // the store is still up
    press(store->play_btnR);
    EXPECT_FALSE(store->is_store_selected);
    EXPECT_EQ(mw.world().time().time_scale(), 1);
    // One more frame lets the closing reach the linked objects before they are checked.
    mw.world().run_frames(1);
    EXPECT_FALSE(blocker.active_self());
    EXPECT_FALSE(items.game_object().active_self());  // start_play closed the panel
    EXPECT_EQ(text.text(), "2");
}

TEST_F(Store, InsideALevelThereIsNoPlayButtonAndChangesAreAnnounced) {
    // Counts the refresh_values messages that reach the store's own object; the component has to
    // sit on holder to hear them.
    struct Listener : engine::Component {
        int refreshes = 0;
        static void register_messages(engine::MessageTable& t) {
            t.on("refresh_values", &Listener::refresh_values);
        }
        void refresh_values() { ++refreshes; }
    };
    auto& listener = holder->add_component<Listener>();
    // Set before the store is opened, so its first frame already runs in level mode.
    store->is_game_play = true;
    mw.prefs().set_int(pref::total_coins, 5000);
    store->open_store();
    mw.world().run_frames(1);
    // Taken after the opening frame, so a message sent while opening is not mistaken for one
    // caused by the purchase.
    const int before = listener.refreshes;
    // Taps the spot where the play button would be; the store staying selected shows that nothing
    // there reacts.
    press(store->play_btnR);
    EXPECT_TRUE(store->is_store_selected);
    press(store->air_strike_screen_btnR[0]);
    EXPECT_GT(listener.refreshes, before);
}

}  // namespace
