// Reachability from a real check: a TCP connection to the probe address,
// made in the background and taken in a later poll, at most every interval.
#include "platform/services/reachability.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/services/platform_services.h"
#include "support/test_world.h"

namespace {

using engine::Reachability;
using engine::ReachabilityOptions;

// A loopback port that accepts connections while alive.
struct LoopbackListener {
    // Owned by this struct and closed in its destructor. A copy would close the same descriptor
    // twice.
    int fd = -1;
    int port = 0;
    LoopbackListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the system for any free port. Tests
        // running side by side therefore don't compete for a fixed one.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        // Reads the address back to learn which port was given; it arrives in network byte order.
        // Nothing here calls `accept`: the system completes connections into the listen queue by
        // itself, which is enough for a probe to succeed.
        socklen_t length = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
        port = ntohs(a.sin_port);
    }
    ~LoopbackListener() { ::close(fd); }
};

// Polls until the probe in flight has answered (bounded by the connect timeout).
void poll_until_answered(Reachability& r, double now) {
    // At least 400 * 5 ms = 2 s, longer than the one-second connect timeout set in the first test.
    // Running out is not reported here; the caller's checks show it.
    for (int i = 0; i < 400; ++i) {
        // `now` is the same in each round, so real time passes while the probe's own clock stands
        // still and no further interval comes due.
        r.poll(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        r.poll(now);
        if (!r.probe_in_flight()) return;
    }
}

TEST(Reachability, AnswersFromAConnectionToTheProbeAddress) {
    LoopbackListener open_port;
    int closed_port = 0;
    {
        // Takes a port the system considered free and closes it at the end of the block, which
        // leaves a port number with no listener behind it.
        LoopbackListener gone;
        closed_port = gone.port;
    }
    const struct {
        const char* name;
        int port;
        bool reachable;
    } cases[] = {{"listening", open_port.port, true}, {"nobody there", closed_port, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reachability r(
            {.probe_address = "127.0.0.1:" + std::to_string(c.port), .connect_timeout_seconds = 1});
        // The first poll starts a probe without waiting for any interval; its answer is taken by a
        // later poll.
        r.poll(0);
        poll_until_answered(r, 0);
        EXPECT_EQ(r.reachable(), c.reachable);
        EXPECT_EQ(r.probes_started(), 1);
    }
}

TEST(Reachability, ProbesAtMostOnceAnIntervalAndNeverWhenForcedOffline) {
    LoopbackListener port;
    Reachability r({.probe_address = "127.0.0.1:" + std::to_string(port.port)});
    r.poll(0);
    poll_until_answered(r, 0);
    // The probe was started at 0 and the default interval is 30 seconds, so 29.9 is still too
    // early and 30.0 is due.
    for (double t : {1.0, 10.0, 29.9}) r.poll(t);
    EXPECT_EQ(r.probes_started(), 1);
    r.poll(30.0);
    EXPECT_EQ(r.probes_started(), 2);
    poll_until_answered(r, 30.0);

    // Uses the port that is still listening, so the unreachable answer can come only from the
    // setting. The polls are 31 seconds apart, enough for a probe each time if one were allowed.
    Reachability off(
        {.probe_address = "127.0.0.1:" + std::to_string(port.port), .forced_offline = true});
    for (double t : {0.0, 31.0, 62.0}) off.poll(t);
    EXPECT_FALSE(off.reachable());
    EXPECT_EQ(off.probes_started(), 0);
}

TEST(Reachability, ForcedOfflineWinsOverEverythingInThePlatformServices) {
    testing_support::TestWorld world;
    engine::PlatformServicesOptions options;
    options.reachability.forced_offline = true;
    auto& phone = world.add_service<engine::PlatformServices>(world, options);
    // A pinned answer normally decides, but the forced-offline option ranks above it.
    phone.set_internet_reachable(true);
    EXPECT_FALSE(phone.internet_reachable());
}

TEST(Reachability, HostAndPortAreSplitOrRefused) {
    const struct {
        const char* address;
        bool ok;
        const char* host;
        const char* port;
    } cases[] = {
        {"example.org:80", true, "example.org", "80"},
        {"[::1]:443", true, "::1", "443"},
        {"example.org", false, "", ""},
        {":80", false, "", ""},
        {"example.org:", false, "", ""},
        {"example.org:8o", false, "", ""},
        {"example.org:123456", false, "", ""},
        {"[]:80", false, "", ""},
    };
    // Brackets around an IPv6 host are removed from the result. A port needs to be present, all
    // digits and within range, so the letter in "8o" and the six digits of 123456 are refused, as
    // is an empty host, bracketed or not.
    for (const auto& c : cases) {
        std::string host, port;
        EXPECT_EQ(engine::split_host_port(c.address, host, port), c.ok) << c.address;
        if (c.ok) {
            EXPECT_EQ(host, c.host);
            EXPECT_EQ(port, c.port);
        }
    }
}

TEST(Reachability, AnAddressToProbeComesFromAServersUrl) {
    const struct {
        const char* url;
        const char* probe;  // "" for none
    } cases[] = {
        {"http://127.0.0.1:8000/promo/", "127.0.0.1:8000"},
        {"https://promo.example/global/", "promo.example:443"},
        {"http://user@promo.example", "promo.example:80"},
        {"http://[::1]:9/x", "[::1]:9"},
        {"http://[::1]/x", "[::1]:80"},
        {"file:///tmp/tree", ""},
        {"http:///x", ""},
        {"", ""},
    };
    // A port missing from the URL follows from the scheme, 80 for http and 443 for https, and a
    // user name is dropped. IPv6 brackets stay, unlike in the split above, so the result is still
    // in host:port form.
    for (const auto& c : cases) {
        auto probe = engine::probe_address_of_url(c.url);
        // An absent result is compared as an empty string, which is how the table writes "none".
        EXPECT_EQ(probe.value_or(""), c.probe) << c.url;
    }
}

}  // namespace
