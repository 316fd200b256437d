#pragma once
// custom_banner_timer: the house banner — the rotating game tile in banner
// form at the bottom of the screen, shown while no network banner is. It
// answers BannerManager's show and hide events, and hides whenever the
// phone is offline. Its object carries the tag "custom_banner_timer" so
// that panels (BannerHandlerScript) can find it; the banner's own pictures
// live on `banner_obj`, a child, so that hiding them keeps this listening.

#include "ads/house/house_tile.h"

namespace kravok {

class custom_banner_timer : public HouseTile {
  public:
    static constexpr const char* kTag = "custom_banner_timer";

    engine::Ref<engine::GameObject> banner_obj;

    // Starts the banner (offline: hides it).
    void on_btn_banner();
    // Stops the rotation and hides the banner.
    void close_btn_banner();
    void disable_all();

    void awake() override;
    void on_enable() override;
    void start() override;
    void on_disable() override;
    void on_destroy() override;
};

}  // namespace kravok
