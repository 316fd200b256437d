#pragma once
// BannerManager: the one switch through which screens show and hide
// banners. It asks the ad facade for a network banner and, until one is on
// screen, lets the house banner (custom_banner_timer) show instead. Made on
// first use on an object named "Banner Manager" that survives scene loads.
//
//     kravok::BannerManager::Instance(world()).Show_Banner();  // a menu opens
//     kravok::BannerManager::Instance(world()).Hide_Banner();  // the fight starts

#include "platform/core/engine.h"

namespace kravok {

class BannerManager : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Banner Manager";

    static BannerManager& Instance(engine::World& world);

    // The house banner listens to these.
    using Hide_Custom_Banner = engine::Event<>;
    static Hide_Custom_Banner On_Hide_Custom_Banner;
    static Hide_Custom_Banner On_Show_Custom_Banner;

    // Only while no network banner is on screen: the house banner starts,
    // the watcher starts, and the facade is asked for a network banner at
    // the bottom. The watcher hides the house banner in the first frame a
    // network banner is on screen.
    void Show_Banner();
    // The house banner hides, and the facade hides its banners and stops
    // loading more.
    void Hide_Banner();

  private:
    engine::Sequence watch_for_network_banner();
    static engine::Ref<BannerManager> instance_;
    // A member, so its reset may touch the private static above.
    static const engine::SharedStateReset shared_state_;
};

}  // namespace kravok
