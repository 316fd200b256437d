/*
 * Loads clip libraries and animator controllers through one cache kept in the world's resources.
 * The first request for a file registers a loader that reads, parses and, on failure, tries the
 * built-in copy; later requests get the same stored result, including its error text. Parsing a
 * controller calls back into the clip loader, so two controllers naming one clip file share one
 * library.
 */
#include "platform/anim/anim_assets.h"

#include "platform/anim/animation_service.h"
#include "platform/anim/clip_json.h"
#include "platform/anim/controller_json.h"
#include "platform/core/log.h"
#include "platform/core/tunables.h"
#include "platform/core/world.h"

namespace engine {
namespace {

// Value and error can both be set: that is the case when the built-in copy stood in for a file
// that failed.
template <class T>
struct Loaded {
    std::shared_ptr<const T> value;
    std::string error;
};

// Reads the file and parses it; failures are logged here, once, since the
// result is kept for the world's lifetime.
template <class T, class Parse>
std::shared_ptr<const T> cached(World& world, const std::string& key, std::string_view file,
                                std::string* error, Parse parse) {
    Resources& resources = world.resources();
    if (!resources.has_asset(key)) {
        // The loader keeps its own string for the file name, since the parameter is a view that
        // need not outlive this call.
        resources.add_asset<Loaded<T>>(key, [&resources, file = std::string(file), parse]() {
            auto loaded = std::make_shared<Loaded<T>>();
            std::optional<std::string> text = resources.read_text(file);
            if (!text) {
                loaded->error = file + ": cannot be read";
            } else {
                loaded->value = parse(*text, file, &loaded->error);
            }
            // A shipped file has its compiled-in copy to stand in: the
            // models keep moving rather than freeze in their rest pose.
            if (!loaded->value) {
                if (std::optional<std::string_view> built_in = builtin_data(file)) {
                    // The built-in copy's own error goes to a separate string, so the report still
                    // names what was wrong with the folder's file.
                    std::string built_in_error;
                    loaded->value =
                        parse(std::string(*built_in), file + " (built in)", &built_in_error);
                    if (loaded->value) loaded->error += "; the built-in copy is used";
                }
                log_error(loaded->error);
            }
            return std::shared_ptr<const Loaded<T>>(std::move(loaded));
        });
    }
    auto loaded = resources.get<Loaded<T>>(key);
    if (!loaded) {
        // A null result here means the key holds an asset of another type. The kind is the part
        // before the colon: "clips:anim/a.json" gives "clips".
        if (error)
            *error = std::string(file) + ": another asset of that name is not a " +
                     key.substr(0, key.find(':'));
        return nullptr;
    }
    // Written on success too, which clears old text in the caller's string.
    if (error) *error = loaded->error;
    return loaded->value;
}

}  // namespace

std::shared_ptr<const ClipLibrary> clip_library_asset(World& world, std::string_view file,
                                                      std::string* error) {
    return cached<ClipLibrary>(
        world, "clips:" + std::string(file), file, error,
        [](const std::string& text, const std::string& source, std::string* e) {
            return parse_clip_library_text(text, source, e);
        });
}

std::shared_ptr<const AnimatorController> controller_asset(World& world, std::string_view file,
                                                           std::string* error) {
    World* w = &world;
    return cached<AnimatorController>(
        world, "controller:" + std::string(file), file, error,
        [w](const std::string& text, const std::string& source, std::string* e) {
            ControllerSources sources;
            sources.clips = [w](const std::string& clip_file, std::string* clip_error) {
                return clip_library_asset(*w, clip_file, clip_error);
            };
            // Static, because sources takes its address; it serves worlds that have no animation
            // service.
            static const StateBehaviourRegistry no_behaviours;
            AnimationService* service = AnimationService::of(*w);
            sources.behaviours = service ? &service->behaviours() : &no_behaviours;
            return parse_controller_text(text, source, sources, e);
        });
}

}  // namespace engine
