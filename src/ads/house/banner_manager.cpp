#include "ads/house/banner_manager.h"

#include "platform/core/shared_state.h"

#include "ads/advertisements.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(BannerManager::On_Hide_Custom_Banner) BannerManager::On_Hide_Custom_Banner;
decltype(BannerManager::On_Show_Custom_Banner) BannerManager::On_Show_Custom_Banner;
decltype(BannerManager::instance_) BannerManager::instance_;
const engine::SharedStateReset BannerManager::shared_state_([] {
    BannerManager::On_Hide_Custom_Banner.clear();
    BannerManager::On_Show_Custom_Banner.clear();
    BannerManager::instance_.reset();
});
namespace {

constexpr const char* kWatcher = "watch_for_network_banner";

}  // namespace

BannerManager& BannerManager::Instance(engine::World& world) {
    if (BannerManager* m = instance_.get(); m && &m->world() == &world) return *m;
    if (auto* existing = world.find_object_of_type<BannerManager>(true)) {
        instance_ = existing;
        return *existing;
    }
    engine::GameObject& holder = world.create_object(kObjectName);
    world.dont_destroy_on_load(holder);
    BannerManager& made = holder.add_component<BannerManager>();
    instance_ = &made;
    return made;
}

void BannerManager::Show_Banner() {
    Advertisements& ads = Advertisements::Instance(world());
    if (ads.IsBannerOnScreen()) return;
    On_Show_Custom_Banner.raise();
    stop_sequence(kWatcher);
    start_sequence(watch_for_network_banner(), kWatcher);
    ads.ShowBanner(BannerPosition::BOTTOM, BannerType::SmartBanner);
}

void BannerManager::Hide_Banner() {
    On_Hide_Custom_Banner.raise();
    // With banners hidden the facade loads no more, so there is nothing
    // left to watch for.
    stop_sequence(kWatcher);
    Advertisements::Instance(world()).HideBanner();
}

engine::Sequence BannerManager::watch_for_network_banner() {
    for (;;) {
        co_await engine::next_frame();
        if (Advertisements::Instance(world()).IsBannerOnScreen()) {
            On_Hide_Custom_Banner.raise();
            co_return;
        }
    }
}

}  // namespace kravok
