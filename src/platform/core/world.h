#pragma once
// The World: every object, the clocks, the scheduler, the scenes, the
// resources and the engine services of one running game. Nothing in the
// engine is global, so a test can build as many worlds as it likes.
//
// One frame (step) runs, in this order:
//   1. services: begin_frame (input state, UI pointer events)
//   2. the scene slot: a pending scene load or a finished background load
//   3. physics, while scaled time allows, each step: start() of new
//      components, fixed_update, sequences waiting for a physics step, the
//      services' physics_step (the physics world moves; contact callbacks)
//   4. start() of new components, then update, in creation order
//   5. timed calls that are due, delayed actions, then sequences waiting
//      for a frame or for seconds
//   6. services: animate (animators advance; animation events fire)
//   7. start() of new components, then late_update
//   8. services: draw; begin_gui, on_gui of every component, end_gui
//   9. services: end_frame; destroyed objects are reclaimed

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/component_registry.h"
#include "platform/core/frame_profile.h"
#include "platform/core/game_object.h"
#include "platform/core/notices.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/run_report.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scheduler.h"
#include "platform/core/service.h"
#include "platform/core/time.h"

namespace engine {

struct WorldOptions {
    std::uint64_t seed = 0;
    // The game's folders. An empty asset folder is default_asset_folder();
    // empty data and config folders stay empty (nothing is saved or read
    // there), as a test wants: the program resolves them with resolve_paths.
    Paths paths;
};

class World {
  public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    Resources& resources() { return resources_; }
    const Paths& paths() const { return paths_; }
    Random& random() { return random_; }
    RunReport& report() { return report_; }
    Notices& notices() { return notices_; }

    // ---- objects ----
    GameObject& create_object(std::string name = "GameObject", Transform* parent = nullptr);
    // Builds the template, places its root at a world pose (under `parent`
    // when given, keeping that pose) and then wakes it. nullptr for an
    // empty template.
    GameObject* instantiate(const Template& t, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);
    // Keeps the template's own pose, relative to `parent` when given.
    GameObject* instantiate(const Template& t, Transform* parent = nullptr);
    // The template registered under `name`; nullptr (logged) when none is.
    GameObject* instantiate(std::string_view name, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);
    // Destroys the object and its children now, or after `delay` scaled
    // seconds. A destroyed object is gone for lookups and Refs at once.
    void destroy(GameObject* object, float delay = 0);
    void destroy(Component* component, float delay = 0);
    // Keeps the object's whole tree when scenes change.
    void dont_destroy_on_load(GameObject& object);

    // ---- finding: objects that are active in the hierarchy, unless asked ----
    GameObject* find(std::string_view name) const;
    GameObject* find_with_tag(std::string_view tag) const;
    std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
    // Components that are a T, from the registry (component_registry.h):
    // no scan of the world, no allocation. The first ask for a type makes
    // its list.
    template <class T>
    ComponentsOf<T> components_of(bool include_inactive = false) const {
        return {registry_.list<T>(components_), include_inactive};
    }
    template <class T>
    T* find_object_of_type(bool include_inactive = false) const {
        return components_of<T>(include_inactive).first();
    }
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
        std::vector<T*> out;
        for (T* t : components_of<T>(include_inactive)) out.push_back(t);
        return out;
    }
    // Live root objects of the loaded scenes, in creation order.
    std::vector<GameObject*> root_objects() const;
    std::size_t object_count() const;

    // Grows whenever a component is made, enabled, disabled or destroyed,
    // an object's tag changes or an object moves in the hierarchy: a cached
    // lookup stays good while this stays the same.
    std::uint64_t structure_version() const { return structure_version_; }
    void structure_changed() { ++structure_version_; }
    // One object of type T per world, made on first use: engine layers
    // above the core keep their per-world caches there (the main camera).
    template <class T>
    T& cache() {
        const std::size_t slot = detail::component_type_slot<T>();
        if (slot >= caches_.size()) caches_.resize(slot + 1);
        if (!caches_[slot]) caches_[slot] = std::make_shared<T>();
        return *static_cast<T*>(caches_[slot].get());
    }

    // ---- services ----
    template <class T, class... Args>
    T& add_service(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *owned;
        constexpr auto hooks = detail::overridden_service_hooks<T>();
        for (std::size_t h = 0; h < hooks.size(); ++h)
            if (hooks[h]) hooked_services_[h].push_back(services_.size());
        services_.push_back(std::move(owned));
        service_index_[std::type_index(typeid(T))] = &added;
        return added;
    }
    // Lets the service be found under an interface it implements as well.
    template <class Interface, class T>
    void expose_service_as(T& service) {
        service_index_[std::type_index(typeid(Interface))] = static_cast<Interface*>(&service);
    }
    template <class T>
    T* service() const {
        auto it = service_index_.find(std::type_index(typeid(T)));
        return it == service_index_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // ---- the frame ----
    // Runs one frame; `real_delta` is the wall-clock (or virtual) time since
    // the last frame.
    void step(float real_delta);
    // Measures every later frame into last_frame_profile() (benchmarks).
    void set_profiling(bool on) { profiling_ = on; }
    const FrameProfile& last_frame_profile() const { return profile_; }
    // The platform's quit: the loop ends after the current frame.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // While any scope is open, objects created in it are not woken; the
    // outermost scope wakes them when it closes, in creation order.
    class ConstructionScope {
      public:
        explicit ConstructionScope(World& world) : world_(world) { ++world_.construction_depth_; }
        ~ConstructionScope() {
            if (--world_.construction_depth_ == 0) world_.wake_pending();
        }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

      private:
        World& world_;
    };

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Transform;

    void register_component(Component& c, std::uint8_t hooks);
    void awaken(Component& c);
    void enable(Component& c);
    void disable(Component& c);
    void wake_pending();
    void destroy_now(GameObject& object);
    void destroy_now(Component& component);
    void retag(GameObject& object, const std::string& old_tag, const std::string& new_tag);
    void untag(GameObject& object);
    void unload_scene_objects(int scene_handle);
    void begin_level();
    void run_starts();
    void advance_clocks(float real_delta);
    void run_fixed_steps();
    void call_components(std::vector<Component*>& hooked, void (Component::*hook)());
    // Runs `part` of the frame, timed when profiling.
    template <class Fn>
    void timed_part(FramePart part, Fn&& run);
    // Runs `hook` of every service that overrides `which`, each timed when
    // profiling.
    template <class Hook>
    void each_service(FramePart part, detail::ServiceHook which, Hook&& hook);
    void reclaim();
    void destroy_everything();

    Paths paths_;
    Time time_;
    Scheduler scheduler_{time_};
    SceneManager scenes_;
    Resources resources_;
    Random random_;
    RunReport report_;
    Notices notices_;

    std::vector<std::unique_ptr<Service>> services_;
    // Per hook: the indexes of the services that override it, in order.
    std::array<std::vector<std::size_t>, detail::kServiceHooks> hooked_services_;
    std::unordered_map<std::type_index, void*> service_index_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order
    // Those that override each per-frame hook, in creation order.
    std::vector<Component*> updaters_, fixed_updaters_, late_updaters_, gui_passes_;
    mutable ComponentRegistry registry_;
    std::vector<std::shared_ptr<void>> caches_;
    std::uint64_t structure_version_ = 0;
    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
    std::vector<Ref<Component>> start_queue_;
    std::vector<Ref<Component>> pending_wake_;
    // The batches being worked through, swapped with the queues: a frame
    // that wakes or starts something allocates nothing once they have grown.
    std::vector<Ref<Component>> start_batch_;
    std::vector<Ref<Component>> wake_batch_;
    int construction_depth_ = 0;
    // GameObject::refresh_activity's children, listed before their hooks
    // run; nested walks list theirs after (kept, so switching a tree on or
    // off allocates nothing).
    std::vector<Transform*> activity_walk_;
    std::uint64_t next_order_ = 0;
    std::size_t destroyed_since_reclaim_ = 0;
    bool quit_requested_ = false;
    bool profiling_ = false;
    FrameProfile profile_;
};

}  // namespace engine
