#pragma once
// The cross-promotion set-up of this build, read from assets/promo.json:
// the makers' two server roots, the geolocation service, the makers' store
// accounts, which of them this app belongs to, the release date, the store
// and web pages the game opens, and the built-in house-ad entries that
// show until downloads replace them. --promo-root and --geo-url replace
// the addresses for a run (a staging server, a test, the sample server).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Data;
class World;
}  // namespace engine

namespace kravok {

enum class screen_type : int { landscape = 0, potrait = 1 };
enum class account_type : int { local_account = 0, global_account = 1 };

// One of the makers' store accounts: its short code (the analytics prefix)
// and the server that serves its apps.
struct PromoAccount {
    std::string code;
    account_type server = account_type::global_account;
};

// A game the house ads show before anything has been downloaded: its name,
// its store link, and which of the built-in pictures shows it.
struct HouseGame {
    std::string name;
    std::string link;
    std::string art;
};

// The links table's settings (see links.h).
struct StorePages {
    std::string platform = "android";  // "android" or "amazon"
    std::string android_app_link;
    std::string android_more_games;
    std::string ios_rate_app;
    std::string ios_more_app;
    std::string amazon_app_link;
    std::string amazon_more_games;
    // What the links table holds before any links component runs.
    std::string more_games_link1;
    std::string fb_link;
    std::string privacy_link;
};

struct PromoConfig {
    std::string local_root;   // ends with "/"
    std::string global_root;  // ends with "/"
    std::string geo_url;
    // This app's account (an index into `accounts`), and the server kind
    // and picture set the client starts with.
    int account = 0;
    account_type account_nature = account_type::global_account;
    screen_type screen = screen_type::landscape;
    std::vector<PromoAccount> accounts;
    int release_day = 28;
    int release_month = 5;
    int release_year = 2016;
    StorePages store;
    std::string ad_network_privacy_page;
    std::vector<HouseGame> house_games;

    // The root address for a server kind; empty for any other kind.
    const std::string& root_for(account_type kind) const;
};

// The name the configuration is registered under.
inline constexpr const char* kPromoConfigResource = "PromoConfig";
inline constexpr const char* kPromoConfigFile = "promo.json";
// Accounts the table may hold (the makers have 39).
inline constexpr int kMaxPromoAccounts = 64;
// House-ad entries drawn in code (slots 0 … 4 of the interstitial, 1 … 5 of the tiles).
inline constexpr int kHouseGames = 5;

// Reads the configuration; nullopt with "source: field: what is wrong" in
// *error when the data does not hold a whole, valid one.
std::optional<PromoConfig> read_promo_config(const engine::Data& data, std::string_view source,
                                             std::string* error);

// Points both server roots at `root` and the country lookup at `geo_url`
// (each only when not empty). A root gets its closing "/" when it has none.
void apply_promo_overrides(PromoConfig& config, std::string_view root, std::string_view geo_url);

// The world's configuration (the resource above); an empty one, with no
// addresses, when the world has none.
std::shared_ptr<const PromoConfig> promo_config(engine::World& world);

}  // namespace kravok
