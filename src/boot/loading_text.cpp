#include "boot/loading_text.h"

#include <algorithm>

namespace kravok {
namespace {

// Where a background load waits until it may activate.
constexpr float kLoadedProgress = 0.9f;
constexpr int kHoldFrames = 14;  // the hold ends once more frames than this have passed
constexpr const char* kSequence = "load";

}  // namespace

void loading_text::register_messages(engine::MessageTable& t) {
    t.on("start_loading", &loading_text::start_loading);
    t.on("start_loading_loaded", &loading_text::start_loading_loaded);
}

void loading_text::on_enable() {
    for (const auto& o : objs) {
        if (engine::GameObject* obj = o.get()) obj->set_active(false);
    }
    loaded = false;
}

void loading_text::start_loading(const std::string& scene_name) {
    // Two loads from one panel would race to replace the scene.
    if (is_sequence_running(kSequence)) {
        engine::log_warning("loading_text: already loading a scene; '" + scene_name +
                            "' was not started");
        return;
    }
    start_sequence(load(scene_name), kSequence);
}

void loading_text::start_loading_loaded() {
    start_loading(world().scenes().active_name());
}

void loading_text::set_fill(float amount) {
    if (engine::Image* bar = loading_bar.get()) bar->set_fill_amount(amount);
    if (engine::Image* bg = loading_bar_bg.get()) bg->set_fill_amount(amount);
}

void loading_text::set_label(std::string text) {
    if (engine::Text* label = percentage_loaded.get()) label->set_text(std::move(text));
}

engine::Sequence loading_text::load(std::string scene_name) {
    co_await engine::next_frame();
    std::shared_ptr<engine::AsyncLoad> op = world().scenes().load_async(scene_name);
    op->set_allow_scene_activation(false);
    // An unknown scene (the engine has said so) never loads: the panel stays.
    if (!op->valid()) co_return;

    while (!op->is_done() && !loaded) {
        const float p = op->progress();
        set_fill(p);
        // The label counts to 100 at the held point; the bar does not.
        const int pct = static_cast<int>(std::clamp(p / kLoadedProgress, 0.0f, 1.0f) * 100.0f);
        const bool held = p >= kLoadedProgress;
        if (!held) {
            set_label(std::to_string(pct) + "%");
        } else if (counter > kHoldFrames) {
            loaded = true;
            set_label("Done");
            set_fill(1.0f);
            op->set_allow_scene_activation(true);
        } else {
            set_fill(0.98f);
            ++counter;
            set_label("99%");
        }
        co_await engine::next_frame();
    }
}

}  // namespace kravok
