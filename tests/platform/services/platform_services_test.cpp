/*
 * Exercises the service through which game code reaches the platform: links, build flag, date,
 * reachability, screen settings and quitting. Each test builds its own TestWorld and adds a
 * PlatformServices to it, so recorded links and overrides don't carry over. Links are checked
 * through the service's list of opened URLs, and refusals through a LogCapture set up before the
 * call. The date and reachability can be overridden, and passing nullopt hands the answer back to
 * the machine.
 */
#include "platform/services/platform_services.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing_support::TestWorld;

TEST(PlatformServices, RefusedLinkIsLoggedAndNotOpened) {
    TestWorld world;
    auto& services = world.add_service<PlatformServices>(world);
    LogCapture log;
    EXPECT_FALSE(services.open_url("file:///home/player/.ssh/id_rsa"));
    EXPECT_FALSE(services.open_url("javascript:alert(1)"));
    EXPECT_TRUE(services.opened_urls().empty());
    // One warning per refused link, hence two. The level is part of the match, so the same text
    // logged at another level would not count.
    EXPECT_EQ(log.count(LogLevel::Warning, "refused to open link"), 2);
}

TEST(PlatformServices, RefusalLogKeepsControlCharactersOut) {
    TestWorld world;
    auto& services = world.add_service<PlatformServices>(world);
    LogCapture log;
    // The link's text ends up in the log message. Its line break must not, or the rest of the link
    // would read as a log entry of its own.
    EXPECT_FALSE(services.open_url("evil:\nfake log line"));
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].text.find('\n'), std::string::npos);
}

TEST(PlatformServices, StoreLinksAreRecordedAsTheirWebPages) {
    TestWorld world;
    auto& services = world.add_service<PlatformServices>(world);
    EXPECT_TRUE(services.open_url("https://example.org/privacy"));
    // A market link is turned into the store's web address with its id kept, while a plain https
    // link is recorded unchanged. The list keeps the order of the calls.
    EXPECT_TRUE(services.open_url("market://details?id=com.maker.other"));
    ASSERT_EQ(services.opened_urls().size(), 2u);
    EXPECT_EQ(services.opened_urls()[0], "https://example.org/privacy");
    EXPECT_EQ(services.opened_urls()[1],
              "https://play.google.com/store/apps/details?id=com.maker.other");
}

TEST(PlatformServices, StoreLinkWithoutAWebPageIsRefused) {
    TestWorld world;
    auto& services = world.add_service<PlatformServices>(world);
    LogCapture log;
    // The scheme is a store's, but there is nothing on either side of the @, so the link has no
    // host to build a web page from. The refusal is logged with its own reason.
    EXPECT_FALSE(services.open_url("itms-apps://@/x"));
    EXPECT_TRUE(services.opened_urls().empty());
    EXPECT_TRUE(log.contains("no web page for this store link"));
}

TEST(PlatformServices, DevelopmentFlagFollowsTheBuildUntilSet) {
    TestWorld world;
    auto& services = world.add_service<PlatformServices>(world);
    EXPECT_EQ(services.development_build(), static_cast<bool>(KRAVOK_DEVELOPMENT_BUILD_DEFAULT));
    // Setting the opposite of the current value makes the test hold whichever default the build
    // was given.
    services.set_development_build(!services.development_build());
    EXPECT_NE(services.development_build(), static_cast<bool>(KRAVOK_DEVELOPMENT_BUILD_DEFAULT));
}

TEST(PlatformServices, TodayIsTheSystemDateUntilFixed) {
    TestWorld world;
    auto& services = world.add_service<PlatformServices>(world);
    // The real date can't be known here, so just its ranges are checked. It is kept to compare
    // with the answer after the override is lifted.
    UtcDate today = services.utc_today();
    EXPECT_GE(today.year, 2024);
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);
    EXPECT_GE(today.day, 1);
    EXPECT_LE(today.day, 31);

    services.set_utc_today(UtcDate{2016, 5, 28});
    EXPECT_EQ(services.utc_today(), (UtcDate{2016, 5, 28}));
    // Dates are ordered as well as equal, down to the day.
    EXPECT_LT(services.utc_today(), (UtcDate{2016, 5, 29}));
    services.set_utc_today(std::nullopt);
    EXPECT_EQ(services.utc_today(), today);
}

TEST(PlatformServices, ReachabilityCanBePinned) {
    TestWorld world;
    auto& services = world.add_service<PlatformServices>(world);
    // Both values are pinned in turn, so whatever the machine's network is, one of them differs
    // from it.
    services.set_internet_reachable(false);
    EXPECT_FALSE(services.internet_reachable());
    services.set_internet_reachable(true);
    EXPECT_TRUE(services.internet_reachable());
    services.set_internet_reachable(std::nullopt);
    (void)services.internet_reachable();  // the machine's own answer; either is fine
}

TEST(PlatformServices, ScreenSettingsAndPackageId) {
    TestWorld world;
    auto& services = world.add_service<PlatformServices>(world);
    EXPECT_EQ(services.package_id(), KRAVOK_PACKAGE_ID);
    services.lock_portrait();
    EXPECT_EQ(services.orientation(), ScreenOrientation::Portrait);
    services.lock_landscape();
    // The later lock replaces the earlier one, and a landscape lock reports the left-hand
    // orientation.
    EXPECT_EQ(services.orientation(), ScreenOrientation::LandscapeLeft);
    services.keep_screen_awake(true);
    EXPECT_TRUE(services.screen_kept_awake());
}

TEST(PlatformServices, QuitEndsTheRun) {
    TestWorld world;
    auto& services = world.add_service<PlatformServices>(world);
    EXPECT_FALSE(world.quit_requested());
    // Quitting sets a request on the world and returns, which is why the test can go on to read
    // it.
    services.quit();
    EXPECT_TRUE(world.quit_requested());
}

}  // namespace
}  // namespace engine
