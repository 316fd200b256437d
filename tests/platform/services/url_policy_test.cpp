/*
 * Checks, one table row at a time, how a link's text is sorted into a kind and which address a
 * desktop would open for it. Both tables feed the same test body, which asks check_url for the
 * kind and desktop_url for the page. The two answers must agree with the row independently, so a
 * link can't be refused by one and still opened by the other.
 */
#include "platform/services/url_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct UrlCase {
    // A std::string rather than a C string, because the rows include a link with a NUL byte inside
    // it and one of 20 + 2048 = 2068 characters.
    std::string url;
    UrlKind kind;
    std::string desktop;  // what a desktop opens; empty: nothing
};

class UrlPolicy : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlPolicy, KindAndDesktopPage) {
    const UrlCase& c = GetParam();
    EXPECT_EQ(check_url(c.url).kind, c.kind) << c.url;
    std::optional<std::string> desktop = desktop_url(c.url);
    // The reason is looked at just for refused rows; its wording is free, but it may not be empty.
    if (c.kind == UrlKind::Refused) {
        EXPECT_FALSE(check_url(c.url).reason.empty()) << c.url;
    }
    // An empty expectation means no value at all, not an optional holding empty text.
    if (c.desktop.empty()) {
        EXPECT_FALSE(desktop.has_value()) << c.url;
    } else {
        // ASSERT ends the test here, since reading an empty optional on the next line would be
        // undefined.
        ASSERT_TRUE(desktop.has_value()) << c.url;
        EXPECT_EQ(*desktop, c.desktop);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllowedLinks, UrlPolicy,
    ::testing::Values(
        UrlCase{"https://example.org/privacy", UrlKind::Web, "https://example.org/privacy"},
        UrlCase{"http://example.org", UrlKind::Web, "http://example.org"},
        UrlCase{"HTTPS://Example.org/a?b=c#d", UrlKind::Web, "HTTPS://Example.org/a?b=c#d"},
        UrlCase{"https://[::1]:8080/x", UrlKind::Web, "https://[::1]:8080/x"},
        UrlCase{"market://details?id=com.maker.game", UrlKind::PlayStore,
                "https://play.google.com/store/apps/details?id=com.maker.game"},
        UrlCase{"market://dev?id=123", UrlKind::PlayStore,
                "https://play.google.com/store/apps/dev?id=123"},
        UrlCase{"market://search?q=pub:Maker", UrlKind::PlayStore,
                "https://play.google.com/store/search?q=pub:Maker"},
        UrlCase{"amzn://apps/android?p=com.maker.game", UrlKind::AmazonStore,
                "https://www.amazon.com/gp/mas/dl/android?p=com.maker.game"},
        UrlCase{"amzn://apps/android?p=com.maker.game&showAll=1", UrlKind::AmazonStore,
                "https://www.amazon.com/gp/mas/dl/android?p=com.maker.game&showAll=1"},
        UrlCase{"itms-apps://itunes.apple.com/app/id123456", UrlKind::AppleStore,
                "https://itunes.apple.com/app/id123456"}));

// Links come from the makers' server as text: anything that is not a web or
// store page must stay in the game.
INSTANTIATE_TEST_SUITE_P(
    RefusedLinks, UrlPolicy,
    ::testing::Values(
        UrlCase{"", UrlKind::Refused, ""}, UrlCase{"file:///etc/passwd", UrlKind::Refused, ""},
        UrlCase{"javascript:alert(1)", UrlKind::Refused, ""},
        UrlCase{"intent://scan/#Intent;scheme=zxing;end", UrlKind::Refused, ""},
        UrlCase{"mailto:someone@example.org", UrlKind::Refused, ""},
        UrlCase{"data:text/html,hi", UrlKind::Refused, ""},
        UrlCase{"/usr/bin/xterm", UrlKind::Refused, ""},
        UrlCase{"-e https://example.org", UrlKind::Refused, ""},
        UrlCase{"example.org/page", UrlKind::Refused, ""}, UrlCase{"https:", UrlKind::Refused, ""},
        UrlCase{"https:///path", UrlKind::Refused, ""},
        UrlCase{"https://user@/path", UrlKind::Refused, ""},
        UrlCase{"http:example.org", UrlKind::Refused, ""},
        UrlCase{"https://example.org/a b", UrlKind::Refused, ""},
        UrlCase{"https://example.org/\n--flag", UrlKind::Refused, ""},
        UrlCase{std::string("https://example.org/\0x", 22), UrlKind::Refused, ""},
        UrlCase{"https://example.org/\x7f", UrlKind::Refused, ""},
        UrlCase{"market:", UrlKind::Refused, ""}, UrlCase{"market://", UrlKind::Refused, ""},
        UrlCase{"1https://example.org", UrlKind::Refused, ""},
        UrlCase{":https//example.org", UrlKind::Refused, ""},
        UrlCase{"ht*tp://example.org", UrlKind::Refused, ""},
        UrlCase{"https://example.org/" + std::string(2048, 'a'), UrlKind::Refused, ""}));

}  // namespace
}  // namespace engine
