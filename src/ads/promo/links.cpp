#include "ads/promo/links.h"

#include "platform/core/shared_state.h"

#include "ads/promo/promo_config.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(links::rate_us_link) links::rate_us_link;
decltype(links::more_games_link) links::more_games_link;
decltype(links::more_games_link1) links::more_games_link1;
decltype(links::privacy_link) links::privacy_link;
decltype(links::fb_link) links::fb_link;
static const engine::SharedStateReset links_shared_state([] {
    links::rate_us_link.clear();
    links::more_games_link.clear();
    links::more_games_link1.clear();
    links::privacy_link.clear();
    links::fb_link.clear();
});

void links::adopt_defaults(const PromoConfig& config) {
    rate_us_link.clear();
    more_games_link.clear();
    more_games_link1 = config.store.more_games_link1;
    fb_link = config.store.fb_link;
    privacy_link = config.store.privacy_link;
}

void links::awake() {
    const StorePages& store = promo_config(world())->store;
    plate_form = store.platform == "amazon" ? game_for::amazon : game_for::android;
    android_app_link = store.android_app_link;
    android_more_games = store.android_more_games;
    ios_rate_app = store.ios_rate_app;
    ios_more_app = store.ios_more_app;
    amazon_app_link = store.amazon_app_link;
    amazon_more_games = store.amazon_more_games;
    fill();
}

// The game is built for Android-style stores (and the desktop, which opens
// their web pages); the iOS ids are kept for an iPhone build, which would
// point all three links at the App Store here.
void links::fill() {
    switch (plate_form) {
        case game_for::android:
            rate_us_link = android_app_link;
            more_games_link = android_more_games;
            more_games_link1 = android_more_games;
            break;
        case game_for::amazon:
            rate_us_link = amazon_app_link;
            more_games_link = amazon_more_games;
            break;
    }
}

}  // namespace kravok
