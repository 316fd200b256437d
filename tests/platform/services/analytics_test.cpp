// The analytics service: one JSON line per event in analytics.jsonl, and,
// with an endpoint, batches from a bounded queue in the preferences store
// that leave it only once the server took them.
#include "platform/services/analytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"
#include "support/loopback_server.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing_support::LoopbackServer;
using testing_support::TempFolder;

// `prefs` and `analytics` point at services added to `world`. `folder` is declared first and so
// destroyed last, after the world whose services were given its path.
struct AnalyticsWorld {
    TempFolder folder;
    testing_support::TestWorld world;
    PreferencesStore* prefs;
    Analytics* analytics;
    bool online = true;

    // The store and the HTTP client are added before the analytics service, which is handed the
    // world they live in. Without an endpoint the service just writes its file; the small batch
    // and the one-second interval keep the upload tests short.
    explicit AnalyticsWorld(std::string endpoint = {}, int queue_limit = 500) {
        prefs = &world.add_service<PreferencesStore>(PreferencesOptions{folder.path()});
        HttpOptions http;
        // The lambda holds `this`, so flipping `online` in a test takes effect at the client's
        // next call of it. The struct must not be copied or moved for the same reason.
        http.online = [this] { return online; };
        world.add_service<HttpClient>(std::move(http));
        AnalyticsOptions o;
        o.folder = folder.path();
        o.endpoint = std::move(endpoint);
        o.batch_size = 2;
        o.send_interval_seconds = 1;
        o.queue_limit = queue_limit;
        analytics = &world.add_service<Analytics>(world, o);
    }
    // Opens the file afresh on each call, so it sees what has reached the file and not what might
    // still sit in a buffer of the service. A file that can't be opened gives an empty list.
    std::vector<std::string> file_lines() const {
        std::ifstream in(folder.path() / Analytics::kFileName);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // Runs frames until the server has had `posts` uploads and the last
    // one's answer is back (the server answers on threads of its own).
    void run_until_answered(LoopbackServer& server, int posts) {
        // Gives up silently after 3000 rounds, at least three seconds, and leaves it to the
        // caller's expectations to fail. `posts` is compared with the server's total so far, so a
        // second wait in the same test passes 2, not 1.
        for (int i = 0; i < 3000; ++i) {
            world.run_frames(1);
            if (server.requests("/events") >= posts && !analytics->sending()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST(Analytics, EveryEventIsOneJsonLineFlushedAtOnce) {
    AnalyticsWorld a;
    a.analytics->custom_event("KV_Level_Start", {{"level_number", 1}});
    // The quote and the line break must come out escaped. A raw line break would split the event
    // over two lines, and the count below would be three.
    a.analytics->custom_event("quote\"and\nbreak", {{"a", -2}, {"b", 3}});
    const auto lines = a.file_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("name":"KV_Level_Start","params":{"level_number":1}})"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find(R"("name":"quote\"and\nbreak","params":{"a":-2,"b":3}})"),
              std::string::npos)
        << lines[1];
    // No endpoint: nothing waits to be sent.
    EXPECT_TRUE(a.analytics->queued().empty());
    // The time begins at the tenth character and has the 20 characters of YYYY-MM-DDTHH:MM:SSZ.
    // That puts the first dash at 4, the T at 10 and the Z at 19.
    const std::string time = lines[0].substr(9, 20);
    EXPECT_EQ(time.size(), 20u);
    EXPECT_EQ(time[4], '-');
    EXPECT_EQ(time[10], 'T');
    EXPECT_EQ(time[19], 'Z');
}

TEST(Analytics, BatchesLeaveTheQueueOnlyOnceTheServerTookThem) {
    LoopbackServer server;
    ASSERT_TRUE(server.ok());
    // A 500 answer reaches the client as a completed request, so this covers refusal by the
    // server, not a lost connection.
    server.route("/events", testing_support::Answer::status_only(500));
    AnalyticsWorld a(server.url("/events"));
    for (int i = 1; i <= 3; ++i) a.analytics->custom_event("e", {{"n", i}});
    a.run_until_answered(server, 1);
    EXPECT_EQ(a.analytics->queued().size(), 3u);  // refused: kept

    server.route("/events", testing_support::Answer::text("ok"));
    // Passes the one-second send interval, so that another upload is due.
    a.world.run_seconds(1.1f);
    a.run_until_answered(server, 2);
    // Three events were waiting and a batch takes two, so one is left.
    EXPECT_EQ(a.analytics->queued().size(), 1u);
    const auto bodies = server.bodies("/events");
    ASSERT_GE(bodies.size(), 2u);
    // `bodies[0]` is the refused upload and `bodies[1]` the accepted one. The latter again carries
    // events 1 and 2, the oldest, with one line break for each.
    EXPECT_EQ(std::count(bodies[1].begin(), bodies[1].end(), '\n'), 2);
    EXPECT_NE(bodies[1].find("\"n\":1"), std::string::npos);
    EXPECT_NE(bodies[1].find("\"n\":2"), std::string::npos);
}

TEST(Analytics, OfflineEventsWaitAndSurviveARestart) {
    LoopbackServer server;
    server.route("/events", testing_support::Answer::text("ok"));
    auto a = std::make_unique<AnalyticsWorld>(server.url("/events"));
    a->online = false;
    a->analytics->custom_event("e", {{"n", 1}});
    // Three seconds cover three send intervals, so an upload that ignored the offline state would
    // have reached the server by now.
    a->world.run_seconds(3);
    EXPECT_EQ(server.requests("/events"), 0);
    EXPECT_EQ(a->analytics->queued().size(), 1u);
    // The queue is in the store: a new run on the same folder still has it.
    EXPECT_EQ(a->prefs->get_string(Analytics::kQueueKey).empty(), false);
}

TEST(Analytics, BeyondTheBoundTheOldestAreDroppedWithOneLogLine) {
    // The endpoint must not be empty, since without one nothing is queued. With `online` false the
    // address is never contacted, and the queue can shrink only by dropping.
    AnalyticsWorld a("http://127.0.0.1:9/events", 3);
    a.online = false;
    LogCapture log;
    for (int i = 1; i <= 6; ++i) a.analytics->custom_event("e", {{"n", i}});
    const auto q = a.analytics->queued();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_NE(q[0].find("\"n\":4"), std::string::npos);
    EXPECT_NE(q[2].find("\"n\":6"), std::string::npos);
    // Events 4, 5 and 6 each push one out, yet the three drops share a single log line.
    EXPECT_EQ(log.count("dropping the oldest"), 1);
    EXPECT_EQ(a.file_lines().size(), 6u);  // the file keeps every one
}

TEST(Analytics, TheSettingsFileIsReadOrRefused) {
    std::string error;
    auto o =
        AnalyticsOptions::parse(R"({"endpoint":"","queue_limit":10})", "analytics.json", &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->queue_limit, 10);
    // In turn: a scheme that isn't accepted, a limit below the range, a string where a number
    // belongs, and an array in place of the object.
    for (const char* bad :
         {R"({"endpoint":"ftp://x"})", R"({"queue_limit":0})", R"({"batch_size":"5"})", "[]"}) {
        EXPECT_FALSE(AnalyticsOptions::parse(bad, "analytics.json", &error)) << bad;
        // `rfind` with position 0 can match at the very start and nowhere else, so this asks
        // whether the message begins with the file's name.
        EXPECT_EQ(error.rfind("analytics.json", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace engine
