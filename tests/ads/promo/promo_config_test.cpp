/*
 * Checks how the cross-promotion config is read, validated and overridden. Text goes through
 * read(), which parses it and hands the data to read_promo_config(). That text is the shipped
 * file, either as it stands or with one field altered. The override test needs no file and works
 * on a PromoConfig filled in by hand.
 */
#include "ads/promo/promo_config.h"

#include <gtest/gtest.h>

#include "platform/core/data.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"

namespace {

using kravok::PromoConfig;

// Both stages get the same error string, and a failure in either one comes back as nullopt.
std::optional<PromoConfig> read(const std::string& text, std::string* error) {
    auto data = engine::Data::parse(text, error);
    if (!data) return std::nullopt;
    return kravok::read_promo_config(*data, "promo.json", error);
}

std::string shipped_text() {
    engine::Resources resources;
    resources.set_asset_root(engine::default_asset_folder());
    // An unreadable file becomes empty text, so the broken-field test stops at its first find()
    // instead of testing nothing.
    return resources.read_text(kravok::kPromoConfigFile).value_or("");
}

TEST(PromoConfig, TheShippedFileHoldsTheWholeSetUp) {
    std::string error;
    auto config = read(shipped_text(), &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->accounts.size(), 39u);
    int local = 0;
    for (const auto& a : config->accounts) local += a.server == kravok::account_type::local_account;
    EXPECT_EQ(local, 12);
    EXPECT_TRUE(config->global_root.ends_with("/"));
    EXPECT_EQ(config->house_games.size(), static_cast<std::size_t>(kravok::kHouseGames));
    EXPECT_FALSE(config->store.privacy_link.empty());
}

// One broken field at a time, in an otherwise good file.
TEST(PromoConfig, ABrokenFieldIsNamed) {
    const std::string good = shipped_text();
    struct Case {
        const char* from;
        const char* to;
        const char* field;
    };
    // Each replacement keeps the JSON well formed, so the refusal has to come from the field
    // check. The account case sits right on the limit: 39 accounts have indexes 0 to 38, which
    // makes 39 the first one out of range.
    const Case cases[] = {
        {"\"local\": \"https://", "\"local\": \"ftp://", "servers.local"},
        {"\"geolocation\": \"http://", "\"geolocation\": \"javascript:", "geolocation"},
        {"\"account\": 0", "\"account\": 39", "app.account"},
        {"\"screen\": \"landscape\"", "\"screen\": \"sideways\"", "app.screen"},
        {"\"server\": \"global\"", "\"server\": \"elsewhere\"", "server"},
        {"\"code\": \"KRV\"", "\"code\": \"\"", "code"},
        {"\"month\": 1", "\"month\": 13", "release.month"},
        {"\"platform\": \"android\"", "\"platform\": \"ios\"", "store.platform"},
        {"{\"name\": \"Tower Siege\"", "{\"nome\": \"Tower Siege\"", "name"},
    };
    for (const Case& c : cases) {
        std::string text = good;
        std::size_t at = text.find(c.from);
        // Without this guard, a change to the shipped file's wording would make replace() throw on
        // npos instead of naming the stale snippet.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        std::string error;
        EXPECT_FALSE(read(text, &error)) << c.to;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find("promo.json"), std::string::npos) << error;
    }
}

TEST(PromoConfig, OverridesReplaceBothRootsAndTheLookup) {
    PromoConfig c;
    c.local_root = "https://a/";
    c.global_root = "https://b/";
    c.geo_url = "https://geo/";
    kravok::apply_promo_overrides(c, "", "");
    EXPECT_EQ(c.local_root, "https://a/");
    // One override replaces both roots and gains the trailing slash it lacks, while the lookup
    // address is taken exactly as given.
    kravok::apply_promo_overrides(c, "http://127.0.0.1:8080", "http://127.0.0.1:8080/geo.json");
    EXPECT_EQ(c.local_root, "http://127.0.0.1:8080/");
    EXPECT_EQ(c.global_root, "http://127.0.0.1:8080/");
    EXPECT_EQ(c.geo_url, "http://127.0.0.1:8080/geo.json");
    // An account type without a root yields an empty string rather than one of the two roots.
    EXPECT_EQ(c.root_for(static_cast<kravok::account_type>(3)), "");
}

}  // namespace
