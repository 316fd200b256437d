/*
 * Runs an HttpClient against a LoopbackServer whose answers are registered by path before any
 * request goes out. A request call only queues work: replies come through callbacks run from
 * poll(), so the tests pump the client, by hand, through poll_until_idle() or through the frames
 * of a TestWorld, and then inspect what the callbacks stored in local variables. The cases cover
 * plain downloads, answers that break a limit, addresses refused unsent, offline mode, file
 * addresses, and how a request ends when it is cancelled or when its owner or client goes away.
 */
#include "platform/net/http_client.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/render/picture_encode.h"
#include "support/loopback_server.h"
#include "support/test_world.h"

namespace {

using engine::HttpClient;
using engine::HttpFailure;
using engine::HttpGet;
using engine::PictureReply;
using engine::TextReply;
using testing_support::Answer;
using testing_support::LoopbackServer;
using Clock = std::chrono::steady_clock;

// Limits small enough that every hostile case ends within a couple of
// seconds; the shipped ones only differ in the numbers.
engine::HttpLimits quick_limits() {
    // The limits are spaced so that the intended one fires first. A transfer under 512 bytes per
    // second for a second ends early, while a faster one can still run into the 2.5 second total.
    engine::HttpLimits l;
    l.connect_timeout_seconds = 1;
    l.total_timeout_seconds = 2.5;
    l.low_speed_bytes_per_second = 512;
    l.low_speed_seconds = 1;
    l.max_text_bytes = 1024;
    l.max_picture_bytes = 64 * 1024;
    return l;
}

// Copies by iterator range, so zero bytes inside an encoded picture survive; building the string
// from a char pointer would stop at the first one.
std::string as_text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

engine::Picture test_card(int w, int h) {
    // Red rises from left to right: with w = 8 it goes 0, 0.125 and so on up to 0.875.
    engine::Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.set_pixel(x, y, engine::Color(x / float(w), 0.5f, 0.2f));
    return p;
}

// Polls until nothing is in flight or `limit` has passed; the real time
// taken, in seconds.
double poll_until_idle(HttpClient& http, double limit = 10) {
    const auto start = Clock::now();
    // Returns without a single poll when nothing is in flight, so even a request refused on its
    // address must count as in flight until its callback has run. Reaching the limit is not
    // reported as a failure here; callers find out by checking their replies or the returned time.
    // A request started inside a callback keeps the loop going.
    while (http.in_flight() > 0 &&
           std::chrono::duration<double>(Clock::now() - start).count() < limit) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(HttpClient, FetchesTextWithTheGamesUserAgent) {
    LoopbackServer server;
    ASSERT_TRUE(server.ok());
    server.route("/hello.txt", Answer::text("one,two\nthree"));
    HttpClient http;
    // Declared after the client, so it is destroyed first. That works because a closing client
    // drops its open requests without calling back, which ClosingTheClientDropsEveryOpenRequest
    // checks.
    std::optional<TextReply> got;
    http.get_text({.url = server.url("/hello.txt")}, [&](const TextReply& r) { got = r; });
    poll_until_idle(http);
    // Stops the test when no reply came, since the lines below dereference the optional.
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->text, "one,two\nthree");
    EXPECT_EQ(server.last_user_agent(), std::string("Kravok/") + KRAVOK_VERSION);
    // Compares what the client says it sends with the header the server actually received.
    EXPECT_EQ(http.user_agent(), server.last_user_agent());
}

TEST(HttpClient, FetchesJpegAndPngPictures) {
    LoopbackServer server;
    server.route("/a.jpg", Answer::text(as_text(engine::encode_jpeg(test_card(64, 32)))));
    server.route("/b.png", Answer::text(as_text(engine::encode_png(test_card(8, 4)))));
    HttpClient http;
    std::vector<PictureReply> got;
    for (const char* path : {"/a.jpg", "/b.png"})
        http.get_picture({.url = server.url(path)},
                         [&](const PictureReply& r) { got.push_back(r); });
    poll_until_idle(http);
    ASSERT_EQ(got.size(), 2u);
    for (const PictureReply& r : got) {
        ASSERT_TRUE(r.ok()) << r.url << ": " << r.error;
        ASSERT_NE(r.picture, nullptr);
        // Both downloads run at once and may finish in either order, so the expected width is
        // picked by the reply's own address, not by its index.
        EXPECT_EQ(r.picture->width, r.url.ends_with(".jpg") ? 64 : 8);
    }
}

// Every hostile answer at once: each must end inside the limits with its
// own failure, and the polls around them must never block.
TEST(HttpClient, HostileServersEndWithinTheLimits) {
    LoopbackServer server;
    const std::string jpeg = as_text(engine::encode_jpeg(test_card(64, 64)));
    // 500 bytes stay under the 1024-byte text cap, so only slowness can end this one. The steady
    // drip sends 5000 bytes and is therefore requested as a picture: as text it would end as
    // TooLarge. To finish within 2.5 seconds it would need 2000 bytes per second.
    server.route("/drip", Answer::drip(std::string(500, 'd'), 50));
    // Fast enough for the low-speed check, too slow for the whole-transfer limit.
    server.route("/steady_drip.jpg", Answer::drip(std::string(5000, 'd'), 1));
    server.route("/endless", Answer::endless());
    // Four times the text cap of 1024 bytes.
    server.route("/over_cap", Answer::sized(4096));
    server.route("/silent", Answer::silent());
    server.route("/loop", Answer::redirect("/loop"));
    // The first address is a permitted one and only the redirect leads to a file, so the scheme
    // has to be checked again on each hop. The reply keeps the 302 that led there.
    server.route("/to_file", Answer::redirect("file:///etc/passwd"));
    server.route("/to_https", Answer::redirect("https://127.0.0.1:1/"));
    server.route("/404", Answer::status_only(404));
    server.route("/500", Answer::status_only(500));
    // The status line arrives before the connection breaks, which is why this case expects a
    // Network failure together with status 200.
    server.route("/cut", Answer::cut_short("0123456789"));
    // From /r1 the hops are /r2, /r3 and /end: three redirects, exactly as many as are allowed, so
    // this chain arrives.
    server.route("/r1", Answer::redirect("/r2"));
    server.route("/r2", Answer::redirect("/r3"));
    server.route("/r3", Answer::redirect("/end"));
    server.route("/end", Answer::text("arrived"));
    server.route("/r0", Answer::redirect("/r1"));  // four redirects: one too many
    // The transfer itself completes, unlike /cut; only decoding can notice that half of the
    // picture is gone, so the failure is BadPicture and not Network.
    server.route("/truncated.jpg", Answer::text(jpeg.substr(0, jpeg.size() / 2)));
    server.route("/page.jpg", Answer::text("<html>not a picture</html>"));
    // Never becomes a whole picture, so the 64 KiB cap has to end the transfer before any
    // decoding: TooLarge, not BadPicture.
    server.route("/endless.jpg", Answer::endless());

    struct Case {
        const char* path;
        bool picture;
        HttpFailure expected;
        // The last status received, 0 if none came. It is not compared for timeouts.
        long status;
    };
    // The path /404.jpg has no route above; the case counts on the server answering 404 to a path
    // it does not know.
    const Case cases[] = {
        {"/drip", false, HttpFailure::Timeout, 200},
        {"/steady_drip.jpg", true, HttpFailure::Timeout, 200},
        {"/endless", false, HttpFailure::TooLarge, 200},
        {"/over_cap", false, HttpFailure::TooLarge, 200},
        {"/silent", false, HttpFailure::Timeout, 0},
        {"/loop", false, HttpFailure::Redirect, 302},
        {"/to_file", false, HttpFailure::Redirect, 302},
        {"/to_https", false, HttpFailure::Redirect, 302},
        {"/404", false, HttpFailure::HttpStatus, 404},
        {"/500", false, HttpFailure::HttpStatus, 500},
        {"/cut", false, HttpFailure::Network, 200},
        {"/r1", false, HttpFailure::None, 200},
        {"/r0", false, HttpFailure::Redirect, 302},
        {"/truncated.jpg", true, HttpFailure::BadPicture, 200},
        {"/page.jpg", true, HttpFailure::BadPicture, 200},
        {"/endless.jpg", true, HttpFailure::TooLarge, 200},
        {"/404.jpg", true, HttpFailure::HttpStatus, 404},
    };
    HttpClient http({.limits = quick_limits()});
    // Holds only the part that text and picture replies share, so one map serves both kinds. The
    // body is lost in that assignment, which is why the text is kept separately in arrived.
    std::map<std::string, engine::HttpReply> got;
    std::string arrived;
    for (const Case& c : cases) {
        HttpGet get{.url = server.url(c.path)};
        if (c.picture) {
            // The path is captured by value: the callback runs from a later poll, when the loop
            // variable is gone, and still has to file its reply under the right key.
            http.get_picture(get, [&, path = std::string(c.path)](const PictureReply& r) {
                EXPECT_EQ(r.ok(), r.picture != nullptr) << path;
                got[path] = r;
            });
        } else {
            http.get_text(get, [&, path = std::string(c.path)](const TextReply& r) {
                // Of the text cases only /r1 is expected to succeed, so this ends up holding the
                // body reached through three redirects.
                if (r.ok()) arrived = r.text;
                got[path] = r;
            });
        }
    }
    double slowest_poll = 0;
    const auto start = Clock::now();
    // Written out instead of calling poll_until_idle() because each poll is timed on its own.
    // Giving up after 10 seconds lets a stuck request fail the 5.5 second check below instead of
    // hanging the run.
    while (http.in_flight() > 0 && Clock::now() - start < std::chrono::seconds(10)) {
        auto before = Clock::now();
        http.poll();
        slowest_poll =
            std::max(slowest_poll, std::chrono::duration<double>(Clock::now() - before).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    // Bounded by the whole-transfer limit, with room for a loaded machine.
    EXPECT_LT(took, quick_limits().total_timeout_seconds + 3);
    // A poll that waited on a server would take a whole limit (a second or
    // more); a busy sanitizer build takes a few milliseconds at worst.
    EXPECT_LT(slowest_poll, 0.25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Checked before indexing, since operator[] on a map would insert a default reply for a
        // path that was never answered.
        ASSERT_TRUE(got.contains(c.path));
        const engine::HttpReply& r = got[c.path];
        EXPECT_EQ(r.failure, c.expected) << engine::to_string(r.failure) << ": " << r.error;
        // A timeout can strike before the headers, as with /silent, or after them, as with /drip,
        // so the status it leaves behind is not pinned down.
        if (c.expected != HttpFailure::Timeout) {
            EXPECT_EQ(r.status, c.status);
        }
        EXPECT_EQ(r.ok(), r.error.empty());
    }
    EXPECT_EQ(arrived, "arrived");
    // The redirect loop stopped after three redirects: the first request and three more.
    EXPECT_EQ(server.requests("/loop"), 4);
    EXPECT_EQ(http.in_flight(), 0u);
}

TEST(HttpClient, RefusedAddressesFailInTheNextPollWithoutARequest) {
    LoopbackServer server;
    HttpClient http;
    const std::string long_path(3000, 'a');
    struct Case {
        std::string url;
        HttpFailure expected;
    };
    // The file address is refused because the request does not set allow_file. The last two point
    // at the running server, so the zero request count at the end shows that they were turned down
    // before anything was sent.
    const Case cases[] = {
        {"", HttpFailure::BadAddress},
        {"ftp://127.0.0.1/x", HttpFailure::BadAddress},
        {"gopher://127.0.0.1/x", HttpFailure::BadAddress},
        {"file:///etc/hostname", HttpFailure::BadAddress},
        {"javascript:alert(1)", HttpFailure::BadAddress},
        {"127.0.0.1/no-scheme", HttpFailure::BadAddress},
        {server.url("/with space"), HttpFailure::BadAddress},
        {server.url("/" + long_path), HttpFailure::BadAddress},
    };
    std::vector<engine::HttpReply> got;
    for (const Case& c : cases)
        http.get_text({.url = c.url}, [&](const TextReply& r) { got.push_back(r); });
    EXPECT_TRUE(got.empty());  // never inside the call
    // One poll has to deliver all eight refusals; no loop is used, so a refusal that needed a
    // second poll would fail the size check.
    http.poll();
    ASSERT_EQ(got.size(), std::size(cases));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].failure, cases[i].expected) << cases[i].url.substr(0, 40);
        EXPECT_FALSE(got[i].error.empty());
    }
    EXPECT_EQ(server.total_requests(), 0);
}

TEST(HttpClient, OfflineFailsAtOnceButAFileAskedForStillReads) {
    LoopbackServer server;
    server.route("/x", Answer::text("x"));
    bool online = false;
    // The client asks this function for the state, and it reads the local by reference, so setting
    // online further down reaches the same client without rebuilding it.
    HttpClient http({.online = [&] { return online; }});
    const auto file = std::filesystem::temp_directory_path() / "kravok-http-offline.json";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the request reads it.
    std::ofstream(file) << "{\"a\":1}";

    std::vector<TextReply> got;
    http.get_text({.url = server.url("/x")}, [&](const TextReply& r) { got.push_back(r); });
    http.get_text({.url = "file://" + file.string(), .allow_file = true},
                  [&](const TextReply& r) { got.push_back(r); });
    poll_until_idle(http);
    // The index checks below rely on the offline refusal being answered before the file is read,
    // which is also the order of the requests.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].failure, HttpFailure::Offline);
    EXPECT_TRUE(got[0].network_error());
    EXPECT_TRUE(got[1].ok()) << got[1].error;
    EXPECT_EQ(got[1].text, "{\"a\":1}");
    EXPECT_EQ(server.total_requests(), 0);

    online = true;
    got.clear();
    http.get_text({.url = server.url("/x")}, [&](const TextReply& r) { got.push_back(r); });
    poll_until_idle(http);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].ok());
    std::filesystem::remove(file);
}

// curl opens a file: address with a blocking open() and reads to the end:
// a FIFO with no writer would stall the frame for good, /dev/zero would
// never end. Both, a directory and a missing file are refused unread; a
// percent-encoded name still reaches the regular file it names.
TEST(HttpClient, AFileAddressReadsOnlyARegularFile) {
    const auto dir = std::filesystem::temp_directory_path() / "kravok-http-file-kinds";
    // The directory name is fixed, so leftovers of an aborted run are removed first; mkfifo would
    // fail on an existing name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "a folder");
    const auto fifo = dir / "settings.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(dir / "a folder" / "ad settings.json") << "{}";
    // A link to the FIFO: the file check has to look at what the link leads to, not at the link's
    // own name or kind.
    std::filesystem::create_symlink(fifo, dir / "link.json");

    const std::string base = "file://" + dir.string();
    const struct {
        std::string url;
        bool ok;
    } cases[] = {
        {base + "/settings.fifo", false}, {base + "/link.json", false},
        {"file:///dev/zero", false},      {base + "/a%20folder", false},
        {base + "/missing.json", false},  {base + "/a%20folder/ad%20settings.json", true},
    };
    HttpClient http;
    std::vector<TextReply> got;
    for (const auto& c : cases)
        http.get_text({.url = c.url, .allow_file = true},
                      [&](const TextReply& r) { got.push_back(r); });
    // The 5 second limit is only looked at between polls, so it could not break out of a poll
    // stuck in a blocking open().
    EXPECT_LT(poll_until_idle(http, 5), 1.0);
    ASSERT_EQ(got.size(), std::size(cases));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].ok(), cases[i].ok) << cases[i].url << ": " << got[i].error;
        if (!cases[i].ok) {
            EXPECT_EQ(got[i].failure, HttpFailure::BadAddress) << cases[i].url;
        }
    }
    // The regular file is the last case, so its reply is expected last.
    EXPECT_EQ(got.back().text, "{}");
    std::filesystem::remove_all(dir);
}

TEST(HttpClient, ARequestEndsWithItsOwnerAndWithACancel) {
    testing_support::TestWorld world;
    LoopbackServer server;
    server.route("/slow", Answer::drip("abcdef", 30));
    // As a service of the world the client is polled by run_frames(), so this test never calls
    // poll() itself.
    auto& http = world.add_service<HttpClient>();
    engine::GameObject& holder = world.create_object("holder");
    // Counts replies of the two requests that are ended early; it must stay 0.
    int called = 0;
    http.get_text({.url = server.url("/slow"), .owner = &holder},
                  [&](const TextReply&) { ++called; });
    const auto cancelled =
        http.get_text({.url = server.url("/slow")}, [&](const TextReply&) { ++called; });
    int finished = 0;
    http.get_text({.url = server.url("/slow")}, [&](const TextReply& r) {
        EXPECT_TRUE(r.ok());
        ++finished;
    });
    EXPECT_EQ(http.in_flight(), 3u);
    // Two frames get the transfers under way, so the destroy and the cancel below act on running
    // requests and not just on queued ones.
    world.run_frames(2);
    world.destroy(&holder);  // its scene torn down
    EXPECT_TRUE(http.cancel(cancelled));
    EXPECT_FALSE(http.cancel(cancelled));
    // No frame runs between the destroy and this check, so the owner's request must have left the
    // count already, along with the cancelled one.
    EXPECT_EQ(http.in_flight(), 1u);
    const auto start = Clock::now();
    while (finished == 0 && Clock::now() - start < std::chrono::seconds(5)) {
        world.run_frames(1);  // the world polls the client at the start of each frame
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(http.in_flight(), 0u);
}

TEST(HttpClient, ClosingTheClientDropsEveryOpenRequest) {
    LoopbackServer server;
    server.route("/silent", Answer::silent());
    int called = 0;
    {
        // The inner block ends the client's life while called still exists, so a callback made
        // during destruction would be counted: 1 + 3 = 4 instead of 1.
        HttpClient http;
        for (int i = 0; i < 3; ++i)
            http.get_text({.url = server.url("/silent")}, [&](const TextReply&) { ++called; });
        http.get_text({.url = "ftp://x/"}, [&](const TextReply&) { ++called; });
        for (int i = 0; i < 5; ++i) http.poll();
    }                      // the game exits
    EXPECT_EQ(called, 1);  // only the refused one, answered in the first poll
}

TEST(HttpClient, ACallbackMayStartAndCancelRequests) {
    LoopbackServer server;
    server.route("/a", Answer::text("a"));
    server.route("/b", Answer::text("b"));
    HttpClient http;
    std::string order;
    // Declared ahead of the first request because that callback captures it by reference. The id
    // is assigned before any poll, and callbacks run only from poll(), so the cancel sees the real
    // value.
    engine::HttpRequestId second = 0;
    http.get_text({.url = "ftp://refused/"}, [&](const TextReply&) {
        order += "refused;";
        EXPECT_TRUE(http.cancel(second));  // answered in this same poll, yet skipped
        http.get_text({.url = server.url("/b")}, [&](const TextReply& r) { order += r.text; });
    });
    // Refused as well, so its answer is due in the same poll as the first one. Were the cancel to
    // come too late, an x would show up in the order.
    second = http.get_text({.url = "ftp://refused-too/"}, [&](const TextReply&) { order += "x"; });
    poll_until_idle(http);
    EXPECT_EQ(order, "refused;b");
}

}  // namespace
