// Any bytes given to the controller reader either give a controller or an
// error; a controller that parses then runs in an animator without fault,
// whatever its states hand over to one another.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/anim/animator.h"
#include "platform/anim/clip_json.h"
#include "platform/anim/controller_json.h"
#include "platform/core/world.h"

namespace {

// The lengths cover awkward cases: b has its event exactly at its end, and c loops every
// millisecond, so a single long step can wrap it many times.
const char* kClips = R"({"clips": [
  {"name": "a", "length": 0.5, "loop": true, "tracks": [{"target": "bone", "keys": [[0, 0, 0, 0], [0.5, 0, 90, 0]]}],
   "events": [{"time": 0.1, "function": "Ping"}]},
  {"name": "b", "length": 0.2, "events": [{"time": 0.2, "function": "Ping"}]},
  {"name": "c", "length": 0.001, "loop": true}
]})";

struct Flag : engine::StateBehaviour {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Statics are built on the first call and reused, so each later input pays only for its own
    // parse and run.
    static const auto library = engine::parse_clip_library_text(kClips, "clips.json", nullptr);
    static const engine::StateBehaviourRegistry registry = [] {
        engine::StateBehaviourRegistry r;
        // The value is dropped; reading it puts the field reader to work on whatever the input
        // holds under "on".
        r.add("Flag", [](engine::DataReader& fields) {
            (void)fields.boolean("on", false);
            return std::make_unique<Flag>();
        });
        return r;
    }();
    engine::ControllerSources sources;
    // Only clips.json exists here; any other name takes the missing-file path. The library needs
    // no capture because it is static.
    sources.clips = [](const std::string& file,
                       std::string* error) -> std::shared_ptr<const engine::ClipLibrary> {
        if (file == "clips.json") return library;
        if (error) *error = "no such file";
        return nullptr;
    };
    sources.behaviours = &registry;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto controller = engine::parse_controller_text(text, "fuzz.json", sources, &error);
    if (!controller) return 0;

    engine::World world;
    auto& model = world.create_object("model");
    // Named as the target in clip a, so that its track has an object to move.
    world.create_object("bone", &model.transform());
    auto& animator = model.add_component<engine::Animator>();
    animator.set_controller(controller);
    // Every setter is called on every parameter whatever its type, so calls of the wrong type are
    // tried too.
    for (const auto& p : controller->parameters) {
        animator.set_trigger(p.name);
        animator.set_bool(p.name, true);
        animator.set_float(p.name, -0.7f);
        animator.set_integer(p.name, 2);
    }
    // At normal speed 2.0 s spans clip a four times, while 0.0001 s is a tenth of clip c.
    for (float dt : {0.016f, 0.3f, 0.0001f, 2.0f, 0.05f}) animator.advance(dt);
    return 0;
}
