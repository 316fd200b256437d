#include "boot/fake_loading.h"

#include <algorithm>
#include <string>

#include "boot/preloadingscene.h"
#include "platform/core/world.h"

namespace kravok {

void fake_loading::on_enable() {
    if (engine::Image* bar = buttonToLoad.get()) {
        bar->set_type(engine::ImageType::Filled);
        bar->set_fill_amount(0);
    }
    canRun = true;
    // Taken once: showing the panel again restarts the count over the same
    // duration rather than over the time that had passed.
    if (!duration_taken_) {
        originalTime = std::max(0.0f, timeToLoad);
        duration_taken_ = true;
    }
    timeToLoad = 0;
}

void fake_loading::update() {
    if (!canRun) return;
    timeToLoad += world().time().delta_time();
    // A zero duration is full at once (and never a division by zero).
    float fill = originalTime > 0 ? std::clamp(timeToLoad / originalTime, 0.0f, 1.0f) : 1.0f;
    if (engine::Image* bar = buttonToLoad.get()) {
        bar->set_fill_amount(fill);
        fill = bar->fill_amount();
    }
    if (engine::Text* label = PercentageText.get()) {
        label->set_text(std::to_string(static_cast<int>(fill * 100.0f)) + "%");
    }
    if (timeToLoad > originalTime) {
        canRun = false;
        if (preloadingscene* boot = preloadingscene_script.get()) boot->now_start();
    }
}

}  // namespace kravok
