#pragma once
// Small scenes for the animation tests: a root with a couple of bones, an
// animator on it, and a component that records the events it receives.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/anim/animator.h"
#include "platform/anim/clip_json.h"
#include "platform/anim/controller_json.h"
#include "support/test_world.h"

namespace anim_test {

// Clip files by name, as a controller's "clips" list names them.
struct ClipFiles {
    std::map<std::string, std::string> texts;

    engine::ControllerSources sources(
        const engine::StateBehaviourRegistry* behaviours = nullptr) const {
        engine::ControllerSources s;
        s.clips = [this](const std::string& file,
                         std::string* error) -> std::shared_ptr<const engine::ClipLibrary> {
            auto it = texts.find(file);
            if (it == texts.end()) {
                if (error) *error = "no such file";
                return nullptr;
            }
            return engine::parse_clip_library_text(it->second, file, error);
        };
        s.behaviours = behaviours;
        return s;
    }
};

inline std::shared_ptr<const engine::AnimatorController> controller(
    const std::string& clips_json, const std::string& controller_json,
    const engine::StateBehaviourRegistry* behaviours = nullptr) {
    ClipFiles files;
    files.texts["clips.json"] = clips_json;
    std::string error;
    auto c = engine::parse_controller_text(controller_json, "test.controller.json",
                                           files.sources(behaviours), &error);
    EXPECT_TRUE(c) << error;
    return c;
}

// Answers every event the tests' clips name and writes "name" or
// "name:arg" into the log.
class EventProbe : public engine::Component {
  public:
    testing_support::CallLog* log = nullptr;

    static void register_messages(engine::MessageTable& t) {
        t.on("Hit", &EventProbe::Hit);
        t.on("Ready", &EventProbe::Ready);
        t.on("Sound", &EventProbe::Sound);
        t.on("Shake", &EventProbe::Shake);
        t.on("Count", &EventProbe::Count);
    }
    void Hit() { log->add("Hit"); }
    void Ready() { log->add("Ready"); }
    void Sound(std::string s) { log->add("Sound:" + s); }
    void Shake(float f) { log->add("Shake:" + std::to_string(static_cast<int>(f * 10))); }
    void Count(int n) { log->add("Count:" + std::to_string(n)); }
};

// A world with the animation service and an animated object "model" with a
// bone "arm" under it.
struct Scene {
    testing_support::TestWorld world;
    testing_support::CallLog log;
    engine::GameObject* model = nullptr;
    engine::GameObject* arm = nullptr;
    engine::Animator* animator = nullptr;
    EventProbe* probe = nullptr;

    Scene() {
        world.add_service<engine::AnimationService>();
        model = &world.create_object("model");
        arm = &world.create_object("arm", &model->transform());
        probe = &model->add_component<EventProbe>();
        probe->log = &log;
        animator = &model->add_component<engine::Animator>();
    }
    // Steps frames of `dt` real seconds.
    void run(int frames, float dt = testing_support::kFrame) { world.run_frames(frames, dt); }
};

}  // namespace anim_test
