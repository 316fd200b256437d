#include "ads/promo/links.h"

#include "ads/promo/promo_config.h"

namespace kravok {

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
