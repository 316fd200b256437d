#pragma once
// Scenes are builder functions registered by name with a build index. A
// load replaces every object of the active scene (objects marked to survive
// scene loads stay) with what the builder makes. Loads take effect in the
// scene slot of a frame (see World::step), never in the middle of a frame's
// callbacks.
//
// An asynchronous load first runs the scene's preparation steps, one per
// frame, reporting progress from 0 up to 0.9; at 0.9 it waits until its
// activation is allowed, then replaces the scene and reports done.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

struct SceneDefinition {
    std::string name;
    int build_index = 0;
    std::function<void(World&)> build;
    // Work done ahead of activation by an asynchronous load, one step a
    // frame (warming caches the scene will use).
    std::vector<std::function<void(World&)>> preparation;
};

class AsyncLoad {
  public:
    float progress() const { return progress_; }
    bool is_done() const { return done_; }
    // False when the scene does not exist; such a load never progresses.
    bool valid() const { return valid_; }
    bool allow_scene_activation() const { return allow_activation_; }
    void set_allow_scene_activation(bool allow) { allow_activation_ = allow; }

  private:
    friend class SceneManager;
    std::string scene_;
    std::size_t steps_done_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool valid_ = true;
    bool allow_activation_ = true;
};

// Handle of the scene that objects outside any scene (survivors) belong to.
inline constexpr int kPersistentScene = -1;

class SceneManager {
  public:
    void register_scene(SceneDefinition scene);
    bool has_scene(std::string_view name) const { return find(name) != nullptr; }
    const SceneDefinition* find(std::string_view name) const;
    // Every registered scene's name, in the order of registration.
    std::vector<std::string> names() const;

    // Replaces the active scene in the next scene slot.
    void load(std::string_view name);
    // Starts a background load; see the header comment.
    std::shared_ptr<AsyncLoad> load_async(std::string_view name);

    const std::string& active_name() const { return active_name_; }
    int active_build_index() const { return active_index_; }
    // A new number for every scene instance loaded in this run.
    int active_handle() const { return active_handle_; }

    // The world's scene slot: applies a pending load, or advances and
    // activates background loads.
    void process(World& world);
    bool busy() const { return !pending_.empty() || !loads_.empty(); }
    // Whether a background load is under way (a loading screen is up).
    bool loading_in_background() const { return !loads_.empty(); }

  private:
    void activate(World& world, const SceneDefinition& scene);

    std::vector<SceneDefinition> scenes_;
    std::string pending_;
    std::vector<std::shared_ptr<AsyncLoad>> loads_;
    std::string active_name_;
    int active_index_ = -1;
    int active_handle_ = 1;
};

}  // namespace engine
