/*
 * Hit reports change the count as they arrive, while update lets time work on it: it drops a run
 * that has outlasted chainWindow and runs down the fade and the pop. Both sides meet in opacity_
 * and pop_, which show writes to the labels.
 */
#include "combat/hud/combo_counter.h"

#include <algorithm>
#include <string>

#include "platform/ui/rect_transform.h"

namespace kravok {

void ComboCounter::on_enable() {
    HitReport::onHit.subscribe(this, [this](const HitReport& hit) { heard(hit); });
    show();
}

void ComboCounter::on_disable() {
    HitReport::onHit.unsubscribe(this);
}

void ComboCounter::heard(const HitReport& hit) {
    const engine::GameObject* by = hit.attacker.get();
    const engine::GameObject* struck = hit.victim.get();
    const bool his = by && by->tag() == "Player";
    const bool on_him = struck && struck->tag() == "Player";
    // Comes before the test of his own blows, so a report with the tag on both sides counts as a
    // blow taken. One he blocks leaves the run as it is.
    if (on_him && hit.outcome == HitOutcome::Landed) {
        count_ = 0;
        return;
    }
    if (!his) return;
    if (hit.outcome == HitOutcome::Blocked) {
        count_ = 0;
        return;
    }
    const float now = world().time().time();
    // With a chainWindow of 1.2, blows at 10.0, 11.0 and 12.5 seconds give 1, 2 and 1 again, as
    // the last gap is 1.5.
    count_ = (count_ > 0 && now - last_ <= chainWindow) ? count_ + 1 : 1;
    last_ = now;
    if (count_ >= showFrom) {
        opacity_ = 1;
        pop_ = popTime;
        for (const auto& ref : labels) {
            if (engine::Text* t = ref.get()) t->set_text(std::to_string(count_) + " HITS");
        }
    }
}

void ComboCounter::update() {
    const float real_dt = world().time().unscaled_delta_time();
    if (count_ > 0 && world().time().time() - last_ > chainWindow) count_ = 0;
    // The text is not touched here, so the last count stays readable while it fades.
    if (count_ < showFrom && opacity_ > 0)
        opacity_ = fadeTime > 0 ? std::max(0.0f, opacity_ - real_dt / fadeTime) : 0.0f;
    pop_ = std::max(0.0f, pop_ - real_dt);
    show();
}

void ComboCounter::show() {
    // Runs from popScale down to 1: with 0.06 of 0.12 seconds left, 1 + 0.35 * 0.5 = 1.175.
    const float grow = popTime > 0 ? 1 + (popScale - 1) * pop_ / popTime : 1.0f;
    for (const auto& ref : labels) {
        engine::Text* t = ref.get();
        if (!t) continue;
        t->alpha_scale = opacity_;
        t->scale_by_zoom = true;  // a new count is rendered once; its pop only draws it larger
        t->transform().set_local_scale({grow, grow, 1});
    }
}

}  // namespace kravok
