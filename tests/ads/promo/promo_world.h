#pragma once
// A running game's cross-promotion set-up for tests: saved progress, the
// phone's services (online), the real HTTP client with limits short enough
// for hostile servers, and a loopback server that the configuration's
// server roots and geolocation address point at. serve_tree() fills the
// server with a small cross-promotion tree whose pictures tell themselves
// apart by their width (picture n is 20 + n pixels wide).

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ads/promo/get_data_from_server.h"
#include "ads/promo/promo_config.h"
#include "platform/net/http_client.h"
#include "platform/render/picture_encode.h"
#include "support/loopback_server.h"
#include "support/progress_world.h"

namespace testing_support {

inline std::string jpeg_of_width(int width, int height = 12) {
    engine::Picture p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.set_pixel(x, y, engine::Color(0.8f, 0.3f, 0.1f));
    auto bytes = engine::encode_jpeg(p);
    return std::string(bytes.begin(), bytes.end());
}

inline kravok::PromoConfig test_promo_config(const std::string& root, const std::string& geo) {
    kravok::PromoConfig c;
    c.local_root = c.global_root = root;
    c.geo_url = geo;
    c.accounts = {{"GLB", kravok::account_type::global_account},
                  {"LOC", kravok::account_type::local_account}};
    c.account = 0;
    c.account_nature = kravok::account_type::global_account;
    c.store.privacy_link = "https://kravok.example/privacy";
    c.store.more_games_link1 = "market://dev?id=Kravok+Games";
    for (int i = 1; i <= kravok::kHouseGames; ++i)
        c.house_games.push_back({"Built-in " + std::to_string(i),
                                 "market://details?id=com.builtin.game" + std::to_string(i),
                                 "runner"});
    return c;
}

struct TreeOptions {
    int pictures = 8;
    std::string picture_links = "L1,L2,L3,L4,L5,L6,L7,L8";  // comma-separated: both lists read it
    std::string native_list =
        "neon-racer-kravok-studio,tower-siege-kravok-studio,"
        "zombie-shelter-kravok-studio";
    std::string geo = R"({"status":"success","country":"Chile","countryCode":"CL"})";
};

class PromoWorld {
  public:
    explicit PromoWorld(engine::HttpLimits limits = quick_limits()) {
        pw_.phone().set_internet_reachable(true);
        engine::HttpOptions options;
        options.limits = limits;
        options.online = [this] { return pw_.phone().internet_reachable(); };
        http_ = &world().add_service<engine::HttpClient>(std::move(options));
        config = test_promo_config(server.url("/"), server.url("/geo.json"));
        world().resources().add_asset<kravok::PromoConfig>(kravok::kPromoConfigResource, [this] {
            return std::make_shared<const kravok::PromoConfig>(config);
        });
    }

    static engine::HttpLimits quick_limits() {
        engine::HttpLimits l;
        l.connect_timeout_seconds = 1;
        l.total_timeout_seconds = 2;
        l.low_speed_seconds = 1;
        return l;
    }

    TestWorld& world() { return pw_.world(); }
    engine::PreferencesStore& prefs() { return pw_.prefs(); }
    engine::PlatformServices& phone() { return pw_.phone(); }
    engine::HttpClient& http() { return *http_; }
    std::string package_id() { return phone().package_id(); }

    void serve_tree(const TreeOptions& t = {}) {
        for (int n = 1; n <= t.pictures; ++n) {
            server.route("/inst/" + std::to_string(n) + ".jpg",
                         testing_support::Answer::text(jpeg_of_width(20 + n)));
            server.route("/potrait/inst/" + std::to_string(n) + ".jpg",
                         testing_support::Answer::text(jpeg_of_width(20 + n, 40)));
        }
        server.route("/inst/inst_links.html", Answer::text(t.picture_links));
        server.route("/potrait/inst/inst_links.html", Answer::text(t.picture_links));
        server.route("/" + package_id() + "/links.html", Answer::text(t.native_list));
        int k = 0;
        for (const char* game : {"neon-racer", "tower-siege", "zombie-shelter"}) {
            ++k;
            const std::string base = std::string("/kravok-studio/") + game;
            server.route(base + ".html",
                         Answer::text("market://details?id=com.kravokstudio." + std::to_string(k) +
                                      ",Game " + std::to_string(k)));
            server.route(base + ".jpg", Answer::text(jpeg_of_width(60 + k)));
        }
        server.route("/geo.json", Answer::text(t.geo));
    }

    // A client on a fresh object, as the boot scene makes it.
    kravok::Get_Data_From_Server& start_client() {
        return world()
            .create_object("Get_Data_From_Server")
            .add_component<kravok::Get_Data_From_Server>();
    }

    // Runs frames (1/60 s of game time each, with a short real pause so the
    // server can answer) until `done` or `wall_seconds` of real time.
    bool run_until(const std::function<bool()>& done, double wall_seconds = 5) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start >
                std::chrono::duration<double>(wall_seconds))
                return false;
            world().run_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool run_until_idle(double wall_seconds = 5) {
        return run_until([this] { return http().in_flight() == 0; }, wall_seconds);
    }

    LoopbackServer server;  // before the world: requests never outlive it
    kravok::PromoConfig config;

  private:
    ProgressWorld pw_;
    engine::HttpClient* http_ = nullptr;
};

}  // namespace testing_support
