#pragma once
// The fighter's run of blows on the HUD. Each blow of his that lands
// within chainWindow of the one before counts on; from the third the label
// reads "N HITS" and pops on each new blow, and once the run is over it
// fades away. A blow of his that is blocked, or one he takes, ends the run.

#include <vector>

#include "combat/units/hit_report.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace kravok {

class ComboCounter : public engine::Component {
  public:
    // The label and anything drawn with it (its shadow): all show the count.
    std::vector<engine::Ref<engine::Text>> labels;
    // Scaled seconds between two blows of one run.
    float chainWindow = 1.2f;
    int showFrom = 3;
    // Real seconds the label takes to fade once the run is over, and the
    // length of its pop on each blow.
    float fadeTime = 0.5f;
    float popTime = 0.12f;
    float popScale = 1.35f;

    void on_enable() override;
    void on_disable() override;
    void update() override;

    int count() const { return count_; }
    // The label's opacity now, 0..1.
    float opacity() const { return opacity_; }

  private:
    void heard(const HitReport& hit);
    void show();

    int count_ = 0;
    float last_ = 0;
    float opacity_ = 0;
    float pop_ = 0;
};

}  // namespace kravok
