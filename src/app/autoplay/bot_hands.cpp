#include "app/autoplay/bot_hands.h"

namespace app {
namespace {
// A finger resting this many frames is a tap to every button.
constexpr int kTouchFrames = 2;
// The finger id the bot touches with; a player's mouse is finger 0.
constexpr int kBotFinger = 0;
}  // namespace

void BotHands::tap_at(engine::Vec2 point) {
    if (touch_frames_ > 0) return;
    touch_point_ = point;
    touch_frames_ = kTouchFrames + 1;
    touch_started_ = false;
}

void BotHands::send(engine::ScriptedInput& script) {
    for (engine::Key k : held_)
        if (!wanted_.count(k)) script.release(k);
    for (engine::Key k : wanted_)
        if (!held_.count(k)) script.press(k);
    held_ = wanted_;
    for (engine::Key k : taps_)
        if (!held_.count(k)) script.tap(k);
    taps_.clear();

    if (touch_frames_ > 0) {
        if (!touch_started_) {
            script.touch_down(kBotFinger, touch_point_);
            touch_started_ = true;
        }
        if (--touch_frames_ == 0) script.touch_up(kBotFinger);
    }
}

}  // namespace app
