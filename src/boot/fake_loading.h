#pragma once
// fake_loading: the progress bar of the boot scene. It fills over a fixed
// time, whatever the real load does, and when the time has run out lets the
// main menu in (preloadingscene::now_start, once). It runs on scaled time,
// so a time scale of 0 stops it.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kravok {

class preloadingscene;

class fake_loading : public engine::Component {
  public:
    engine::Ref<engine::Text> PercentageText;
    // The duration in seconds; while running it holds the time elapsed.
    float timeToLoad = 5.0f;
    engine::Ref<engine::Image> buttonToLoad;
    bool canRun = true;
    // The duration, taken when the panel first becomes active.
    float originalTime = 0;
    engine::Ref<preloadingscene> preloadingscene_script;

    void on_enable() override;
    void update() override;

  private:
    bool duration_taken_ = false;
};

}  // namespace kravok
