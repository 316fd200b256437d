/*
 * Turns the promo data into a PromoConfig, checking fields as it reads, and hands the registered
 * configuration to the components that need it. The small readers report a bad value through the
 * DataReader and still return something, so their results count only once read_promo_config() has
 * found the reader ok at its end. Overrides are applied afterwards to a finished configuration.
 */
#include "ads/promo/promo_config.h"

#include "platform/core/data.h"
#include "platform/core/world.h"

namespace kravok {
namespace {

bool web_address(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

// Addresses are made by appending folder names directly to a root, so it must end in "/". An empty
// root stays empty rather than becoming "/", which keeps "no server" recognisable.
std::string with_closing_slash(std::string_view root) {
    std::string out(root);
    if (!out.empty() && out.back() != '/') out += '/';
    return out;
}

// An address field: empty, or an http(s) address.
std::string read_address(engine::DataReader& r, std::string_view field) {
    std::string url = r.string(field);
    if (!url.empty() && !web_address(url)) r.fail(field, "must be an http:// or https:// address");
    return url;
}

// After a failure the global kind is returned merely to have a value; the failed reader makes the
// whole configuration be rejected.
account_type read_server_kind(engine::DataReader& r, std::string_view field) {
    std::string kind = r.string(field);
    if (kind == "local") return account_type::local_account;
    if (kind != "global") r.fail(field, "must be \"local\" or \"global\"");
    return account_type::global_account;
}

PromoAccount read_account(engine::DataReader r) {
    PromoAccount a;
    a.code = r.string("code");
    if (a.code.empty() || a.code.size() > 16) r.fail("code", "must be 1 to 16 characters");
    a.server = read_server_kind(r, "server");
    return a;
}

HouseGame read_house_game(engine::DataReader r) {
    // The order follows the members of HouseGame; all three are strings, so a swap would still
    // compile.
    return {r.string("name"), r.string("link"), r.string("art")};
}

StorePages read_store(engine::DataReader r) {
    StorePages s;
    s.platform = r.string("platform");
    if (s.platform != "android" && s.platform != "amazon")
        r.fail("platform", "must be \"android\" or \"amazon\"");
    // The page links are read as plain strings, without the http check of read_address(), so links
    // with another scheme are accepted.
    s.android_app_link = r.string("android_app_link");
    s.android_more_games = r.string("android_more_games");
    s.ios_rate_app = r.string("ios_rate_app");
    s.ios_more_app = r.string("ios_more_app");
    s.amazon_app_link = r.string("amazon_app_link");
    s.amazon_more_games = r.string("amazon_more_games");
    s.more_games_link1 = r.string("more_games_link1");
    s.fb_link = r.string("fb_link");
    s.privacy_link = r.string("privacy_link");
    return s;
}

}  // namespace

// Returns a reference, so the result must not outlive this configuration. The static empty string
// gives other kinds something lasting to refer to.
const std::string& PromoConfig::root_for(account_type kind) const {
    static const std::string none;
    switch (kind) {
        case account_type::local_account:
            return local_root;
        case account_type::global_account:
            return global_root;
    }
    return none;
}

std::optional<PromoConfig> read_promo_config(const engine::Data& data, std::string_view source,
                                             std::string* error) {
    engine::DataReader r(data, std::string(source));
    PromoConfig c;
    engine::DataReader servers = r.object("servers");
    c.local_root = with_closing_slash(read_address(servers, "local"));
    c.global_root = with_closing_slash(read_address(servers, "global"));
    c.geo_url = read_address(r, "geolocation");

    for (engine::DataReader a : r.array("accounts")) {
        c.accounts.push_back(read_account(a));
        // Stops at the first entry that fails. The count below is then not judged, since the table
        // was only partly read.
        if (!r.ok()) break;
    }
    if (r.ok() && (c.accounts.empty() || c.accounts.size() > kMaxPromoAccounts))
        r.fail("accounts", "must hold 1 to " + std::to_string(kMaxPromoAccounts) + " accounts");

    engine::DataReader app = r.object("app");
    // The upper bound is the last index: 39 accounts allow 0 to 38. With no accounts the bound
    // stays at 0 instead of becoming -1. The accounts must therefore be read before this field.
    c.account = app.integer_in("account", 0, std::max(0, static_cast<int>(c.accounts.size()) - 1));
    c.account_nature = read_server_kind(app, "server");
    std::string screen = app.string("screen");
    if (screen == "portrait") {
        c.screen = screen_type::potrait;
    } else if (screen != "landscape") {
        app.fail("screen", "must be \"landscape\" or \"portrait\"");
    }

    engine::DataReader release = r.object("release");
    c.release_day = release.integer_in("day", 1, 31);
    c.release_month = release.integer_in("month", 1, 12);
    c.release_year = release.integer_in("year", 2000, 2100);

    c.store = read_store(r.object("store"));
    c.ad_network_privacy_page = read_address(r, "ad_network_privacy_page");
    for (engine::DataReader g : r.array("house_games")) {
        c.house_games.push_back(read_house_game(g));
        if (!r.ok()) break;
    }
    if (r.ok() && c.house_games.size() != kHouseGames)
        r.fail("house_games", "must hold exactly " + std::to_string(kHouseGames) + " games");

    // One failure anywhere discards everything read so far, so callers never get a half-filled
    // configuration. The error pointer may be null.
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return c;
}

void apply_promo_overrides(PromoConfig& config, std::string_view root, std::string_view geo_url) {
    // One root serves both server kinds, so the account's kind no longer changes which server is
    // used.
    if (!root.empty()) config.local_root = config.global_root = with_closing_slash(root);
    if (!geo_url.empty()) config.geo_url = std::string(geo_url);
}

// The result is never null, so callers can dereference it at once. Worlds without the resource
// share a single empty configuration, made on first need.
std::shared_ptr<const PromoConfig> promo_config(engine::World& world) {
    if (auto config = world.resources().get<PromoConfig>(kPromoConfigResource)) return config;
    static const auto empty = std::make_shared<const PromoConfig>();
    return empty;
}

}  // namespace kravok
