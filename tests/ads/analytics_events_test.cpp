// The analytics events of levels and ads, read back from analytics.jsonl as
// the analytics service writes it.
#include "ads/analytics_events.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ads/promo/get_data_from_server.h"
#include "platform/services/analytics.h"
#include "progress/game_data.h"
#include "progress/preference_keys.h"
#include "support/progress_world.h"

namespace {

using kravok::Ads_Count_Analytics;
using testing_support::ProgressWorld;
namespace pref = kravok::pref;

// A fresh install (the boot's counters), the analytics service writing into
// the test's folder, and the cross-promotion client with the account "KV".
struct AnalyticsWorld {
    ProgressWorld pw;
    engine::Analytics* analytics;

    // Passing false leaves out the cross-promotion client, and without it the components send
    // nothing.
    explicit AnalyticsWorld(bool with_server = true) {
        auto& w = pw.world();
        engine::AnalyticsOptions options;
        options.folder = pw.folder().path();
        analytics = &w.add_service<engine::Analytics>(w, options);
        // A counter holds the number of the next event and not how many were sent, so a fresh
        // install begins at 1. After the first event, which reports 1, it stands at 2.
        pw.prefs().set_int(pref::level_start_count, 1);
        for (int n = 1; n <= 5; ++n) pw.prefs().set_int(pref::level_fail_count(n), 1);
        for (auto key : {pref::Admob_ad_count, pref::Vanta_ad_count, pref::Home_ad_count,
                         pref::Reward_ad_count})
            pw.prefs().set_int(key, 1);
        if (with_server) {
            auto& client = w.create_object("ads").add_component<kravok::Get_Data_From_Server>();
            // The account name becomes the prefix of the event names, as in "KV_Level_Start".
            client.account_name_is = "KV";
        }
    }
    // A level scene's start with `level` chosen: the component starts in the next frame.
    template <class C>
    void start_level_component(int level) {
        // The level is set before the component exists, because the component reads it when it
        // starts in the frame below. Each call makes a new object, so repeated calls stand for
        // repeated visits to a level.
        kravok::game_data::Instance(pw.world()).level_no = level;
        pw.world().create_object("analytics").add_component<C>();
        pw.world().run_frames(1);
    }
    // The file is read anew on each call, so events can be checked right after they are sent. A
    // file that does not exist gives an empty list and not an error.
    std::vector<std::string> lines() const {
        std::ifstream in(pw.folder().path() / engine::Analytics::kFileName);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // The lines without their time, as "name params".
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const std::string& l : lines()) {
            // A line without a name would make substr throw, so a badly formed line fails the test
            // instead of being passed over.
            std::size_t name = l.find("\"name\":");
            out.push_back(l.substr(name));
        }
        return out;
    }
};

// Builds the tail of a line as events() cuts it, from the name to the end. The first closing brace
// ends the params and the second ends the whole object, whose opening brace was cut away with the
// time.
std::string event(const std::string& name, const std::string& param, int value) {
    return "\"name\":\"" + name + "\",\"params\":{\"" + param + "\":" + std::to_string(value) +
           "}}";
}

// The counter names the one level whose start is due. It begins at 1: level 1 is reported and
// moves it to 2, level 1 again and level 3 do not match, and level 2 is reported and moves it to
// 3.
TEST(AnalyticsEvents, EachLevelsFirstStartIsReportedOnceAndInOrder) {
    AnalyticsWorld a;
    a.start_level_component<kravok::level_Start_analytics>(1);
    a.start_level_component<kravok::level_Start_analytics>(1);
    EXPECT_EQ(a.pw.prefs().get_int(pref::level_start_count), 2);
    a.start_level_component<kravok::level_Start_analytics>(3);  // level 2 not reported yet
    EXPECT_EQ(a.pw.prefs().get_int(pref::level_start_count), 2);
    a.start_level_component<kravok::level_Start_analytics>(2);
    EXPECT_EQ(a.events(), (std::vector<std::string>{event("KV_Level_Start", "level_number", 1),
                                                    event("KV_Level_Start", "level_number", 2)}));
    EXPECT_EQ(a.pw.prefs().get_int(pref::level_start_count), 3);
    // Each line is one JSON object with its time first.
    EXPECT_EQ(a.lines()[0].rfind("{\"time\":\"", 0), 0u);
    // Only the length of the sample time matters: the Z must follow the seconds directly, with no
    // fraction between them.
    EXPECT_EQ(a.lines()[0].find('Z'), std::string("{\"time\":\"2026-01-31T12:00:00").size());
}

TEST(AnalyticsEvents, FailuresOfTheFirstFiveLevelsAreCounted) {
    AnalyticsWorld a;
    // Level 4's counter goes from 1 to 3 over two failures, which are reported as 1 and 2. Level 6
    // lies past the counted levels and must not even create a key.
    a.start_level_component<kravok::Level_Fail_Analytics>(4);
    a.start_level_component<kravok::Level_Fail_Analytics>(6);
    a.start_level_component<kravok::Level_Fail_Analytics>(4);
    EXPECT_EQ(a.events(), (std::vector<std::string>{event("KV_Level_no_4", "_Fail_count_is", 1),
                                                    event("KV_Level_no_4", "_Fail_count_is", 2)}));
    EXPECT_EQ(a.pw.prefs().get_int(pref::level_fail_count(4)), 3);
    EXPECT_FALSE(a.pw.prefs().has_key(pref::level_fail_count(6)));
}

TEST(AnalyticsEvents, ALevelWonAtTheUnlockFrontIsReported) {
    AnalyticsWorld a;
    // As the won panel starts, the win has already raised the stored unlock:
    // the judgement is on the value from the level's start.
    a.pw.prefs().set_int(pref::levels_unlocked, 4);
    // The value from the level's start is set after the component is added but before the frame in
    // which it starts, so the start already sees it.
    auto won = [&a](int level, int unlocked_at_level_start) {
        kravok::game_data::Instance(a.pw.world()).level_no = level;
        a.pw.world()
            .create_object("won_panel")
            .add_component<kravok::level_complete_analytics>()
            .levels_unlocked_at_level_start = unlocked_at_level_start;
        a.pw.world().run_frames(1);
    };
    won(2, 3);  // replayed: not reported
    // Level 3 equals the unlock at the level's start and is reported. Judged by the stored value,
    // by now 4, it would look like a replay.
    won(3, 3);
    EXPECT_EQ(a.events(),
              (std::vector<std::string>{event("KV_Level_Complete", "level_number", 3)}));
}

TEST(AnalyticsEvents, AdsAreCountedPerKindAndUnknownNamesDoNothing) {
    AnalyticsWorld a;
    auto& counter = a.pw.world().create_object("counter").add_component<Ads_Count_Analytics>();
    a.pw.world().run_frames(1);
    // Names must match exactly, so "Vanta" with a capital is ignored while "vanta" counts. Each
    // kind has its own counter: three rewards are numbered 1 to 3, and the others each start at 1.
    for (const char* ad : {"reward", "reward", "reward", "vanta", "home", "admob", "Vanta", ""})
        counter.Push_Ad_Data(ad);
    EXPECT_EQ(a.events(),
              (std::vector<std::string>{
                  event("KV_For_Reward", "_Ad_count", 1), event("KV_For_Reward", "_Ad_count", 2),
                  event("KV_For_Reward", "_Ad_count", 3), event("KV_For_Vanta", "_Ad_count", 1),
                  event("KV_For_Home", "_Ad_count", 1), event("KV_For_Admob", "_Ad_count", 1)}));
    // Three events from a start of 1 leave the counter at 4, the number the next reward would
    // carry.
    EXPECT_EQ(a.pw.prefs().get_int(pref::Reward_ad_count), 4);
}

TEST(AnalyticsEvents, TheHouseInterstitialsMessageIsCountedAsAHomeAd) {
    AnalyticsWorld a;
    auto& counter = a.pw.world().create_object("counter").add_component<Ads_Count_Analytics>();
    a.pw.world().run_frames(1);
    // The method is reached by its name as text and with a std::string argument, so the compiler
    // would not notice a rename. This call does.
    counter.game_object().send_message("Push_Ad_Data", std::string("home"),
                                       engine::Receiver::Required);
    EXPECT_EQ(a.events(), (std::vector<std::string>{event("KV_For_Home", "_Ad_count", 1)}));
}

TEST(AnalyticsEvents, WithoutTheServerClientNothingIsSentAndNoCounterMoves) {
    AnalyticsWorld a(false);
    a.start_level_component<kravok::level_Start_analytics>(1);
    a.start_level_component<kravok::Level_Fail_Analytics>(1);
    auto& counter = a.pw.world().create_object("counter").add_component<Ads_Count_Analytics>();
    counter.Push_Ad_Data("vanta");
    EXPECT_TRUE(a.lines().empty());
    // The counters must stand still along with the events. If they moved, the first event sent
    // once the client is there would not be number 1, and level 1's start would never be reported.
    EXPECT_EQ(a.pw.prefs().get_int(pref::level_start_count), 1);
    EXPECT_EQ(a.pw.prefs().get_int(pref::level_fail_count(1)), 1);
    EXPECT_EQ(a.pw.prefs().get_int(pref::Vanta_ad_count), 1);
}

}  // namespace
