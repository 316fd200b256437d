/*
 * Keeps the registered scenes and swaps the active one when process is called. load and load_async
 * only record a request, which process later carries out through activate. A pending direct load
 * takes up the whole call; otherwise one background load that is ready is activated, and only when
 * there is none do the background loads advance by a step.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

// Loading progress stops here until activation; the scene then replaces
// the current one and the load reports 1.
static constexpr float kLoadedProgress = 0.9f;

void SceneManager::register_scene(SceneDefinition scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const SceneDefinition& s) { return s.name == scene.name; });
    // A known name is replaced in place, so names() keeps its order and no name occurs twice.
    if (it != scenes_.end()) {
        *it = std::move(scene);
    } else {
        scenes_.push_back(std::move(scene));
    }
}

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> all;
    for (const SceneDefinition& s : scenes_) all.push_back(s.name);
    return all;
}

const SceneDefinition* SceneManager::find(std::string_view name) const {
    for (const SceneDefinition& s : scenes_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void SceneManager::load(std::string_view name) {
    if (!has_scene(name)) {
        log_error("Scene '" + std::string(name) +
                  "' couldn't be loaded because it has not been registered");
        return;
    }
    // A second request before the next process call overwrites this one.
    pending_ = std::string(name);
}

std::shared_ptr<AsyncLoad> SceneManager::load_async(std::string_view name) {
    auto load = std::make_shared<AsyncLoad>();
    load->scene_ = std::string(name);
    if (!has_scene(name)) {
        log_error("Scene '" + std::string(name) +
                  "' couldn't be loaded because it has not been registered");
        load->valid_ = false;
        return load;
    }
    loads_.push_back(load);
    return load;
}

void SceneManager::process(World& world) {
    if (!pending_.empty()) {
        // Cleared before the builder runs, so a load requested by the builder stays pending for
        // the next call.
        std::string name = std::exchange(pending_, {});
        if (const SceneDefinition* scene = find(name)) activate(world, *scene);
        return;
    }
    // The first ready load that may activate wins; the others keep waiting.
    for (auto it = loads_.begin(); it != loads_.end(); ++it) {
        AsyncLoad& load = **it;
        if (load.progress_ >= kLoadedProgress && load.allow_activation_) {
            // Taken off the list before activation, because a builder that calls load_async grows
            // loads_ and invalidates the iterator; keep holds the load alive for the writes below.
            std::shared_ptr<AsyncLoad> keep = *it;
            loads_.erase(it);
            if (const SceneDefinition* scene = find(keep->scene_)) activate(world, *scene);
            keep->progress_ = 1.0f;
            keep->done_ = true;
            return;
        }
    }
    for (auto& ptr : loads_) {
        AsyncLoad& load = *ptr;
        const SceneDefinition* scene = find(load.scene_);
        if (!scene || load.progress_ >= kLoadedProgress) continue;
        // With three steps progress goes 0.3, 0.6, 0.9; with none it reaches 0.9 on the first call
        // and can activate on the next.
        std::size_t total = scene->preparation.size();
        if (load.steps_done_ < total) scene->preparation[load.steps_done_++](world);
        // The last step lands exactly on the loaded mark, never a rounding short.
        load.progress_ = load.steps_done_ >= total
                             ? kLoadedProgress
                             : kLoadedProgress * static_cast<float>(load.steps_done_) /
                                   static_cast<float>(total);
    }
}

void SceneManager::activate(World& world, const SceneDefinition& scene) {
    // Unloads under the old number, so it has to come before the increment.
    world.unload_scene_objects(active_handle_);
    active_name_ = scene.name;
    active_index_ = scene.build_index;
    ++active_handle_;
    world.begin_level();
    World::ConstructionScope building(world);
    scene.build(world);
}

}  // namespace engine
