#pragma once
// BannerHandlerScript: sits on a panel and, each time the panel opens,
// shows the house banner there or (hideOnThisPanel) hides it. Without a
// banner set, it finds the one tagged "custom_banner_timer".

#include "platform/core/engine.h"

namespace kravok {

class custom_banner_timer;

class BannerHandlerScript : public engine::Component {
  public:
    bool hideOnThisPanel = false;
    engine::Ref<custom_banner_timer> banner_script;

    void SendBannerCall();
    void on_enable() override;
};

}  // namespace kravok
