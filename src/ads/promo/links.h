#pragma once
// links: the table of pages the game opens — this app's store page (rate
// us), the makers' more-games pages, the privacy policy, the makers' other
// developer page. Each scene that needs the table has one; when it is
// created and when it starts it fills the static results from its store
// settings, which come from assets/promo.json.

#include <string>

#include "platform/core/component.h"

namespace kravok {

struct PromoConfig;

enum class game_for : int { android = 0, amazon = 1 };

class links : public engine::Component {
  public:
    game_for plate_form = game_for::android;
    std::string android_app_link;
    std::string android_more_games;
    std::string ios_rate_app;
    std::string ios_more_app;
    std::string amazon_app_link;
    std::string amazon_more_games;

    static std::string rate_us_link;
    static std::string more_games_link;
    static std::string more_games_link1;
    static std::string privacy_link;
    static std::string fb_link;

    // What the statics hold before any links component runs: the rate and
    // more-games links empty, the rest from the configuration. The game's
    // content calls it once at start-up.
    static void adopt_defaults(const PromoConfig& config);

    // Fills the statics from this component's settings.
    void fill();

    void awake() override;
    void start() override { fill(); }
};

}  // namespace kravok
