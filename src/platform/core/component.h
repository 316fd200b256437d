#pragma once
// Component: a piece of behaviour attached to a game object. The world calls
// its hooks in the frame order documented in world.h:
//
//   created --awake--> enabled (on_enable) --start (once, before the first
//   update)--> update / fixed_update / late_update / on_gui each frame
//   --on_disable--> ... --on_destroy--> gone
//
// Look other components up once, in awake or start, and keep a Ref (or a
// pointer to a component of the own object): get_component and the
// world's finders walk components and dynamic_cast each, which a frame
// must not pay for every unit. World::components_of serves the few
// lookups that must see newcomers every frame.
//
// `awake` runs when the object is first active in the hierarchy (for an
// object built from a template or a scene: once the whole tree is built).
// A component on an inactive object is created but neither awake nor
// started. Sequences stop when the object is deactivated or destroyed;
// timed calls stop when the component is destroyed.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/message.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
  public:
    ~Component() override = default;

    GameObject& game_object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Awake, enabled, on an active object and not destroyed.
    bool is_active_and_enabled() const { return live_; }

    // ---- lifecycle hooks ----
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixed_update() {}
    virtual void late_update() {}
    virtual void on_gui() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

    // ---- physics contacts (after the physics step) ----
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}
    virtual void on_collision_enter(const Collision& /*collision*/) {}

    // ---- finding, on the own object (see GameObject) ----
    template <class T>
    T* get_component() const;
    template <class T>
    std::vector<T*> get_components() const;
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const;
    template <class T>
    T* get_component_in_parent() const;

    // ---- named operations ----
    // Calls this component's own operation `op` (see MessageTable). Returns
    // false when its class has no such operation.
    bool call(std::string_view op, const MessageArg& arg = {});
    const MessageTable& operations() const { return *operations_; }
    // Sends a message to every component of the own object.
    void send_message(std::string_view name, const MessageArg& arg = {},
                      Receiver receiver = Receiver::Optional) const;

    // ---- timed calls of own operations by name (scaled time) ----
    void invoke(std::string op, float delay);
    void invoke_repeating(std::string op, float delay, float rate);
    void cancel_invoke();
    void cancel_invoke(std::string_view op);
    bool is_invoking() const;
    bool is_invoking(std::string_view op) const;

    // ---- sequences (coroutines owned by this component) ----
    // Runs `sequence` at once up to its first wait. `name` lets it be
    // stopped by name later.
    void start_sequence(Sequence sequence, std::string_view name = {});
    void stop_sequence(std::string_view name);
    void stop_all_sequences();
    bool is_sequence_running(std::string_view name) const;
    int running_sequence_count() const { return static_cast<int>(sequences_.size()); }

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class World;
    friend class Scheduler;

    GameObject* object_ = nullptr;
    const MessageTable* operations_ = nullptr;
    std::uint64_t order_ = 0;  // creation order, for update order
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool start_queued_ = false;
    bool destroying_ = false;
    // Scheduler bookkeeping: slots of this component's sequences and calls.
    std::vector<std::uint32_t> sequences_;
    std::vector<std::uint32_t> invokes_;
};

namespace detail {

// The per-frame hooks a component class overrides: the world calls only
// those, so a component without an update costs a frame nothing.
enum ComponentHook : std::uint8_t {
    kHookUpdate = 1,
    kHookFixedUpdate = 2,
    kHookLateUpdate = 4,
    kHookOnGui = 8,
};

// Whether T leaves the hook as Component has it. A hook T overrides where
// this code cannot see it (privately) counts as overridden.
#define KRAVOK_INHERITS_HOOK(T, hook)                                       \
    requires {                                                              \
        requires std::is_same_v<decltype(&T::hook), void (Component::*)()>; \
    }

template <class T>
constexpr std::uint8_t overridden_hooks() {
    std::uint8_t hooks = 0;
    if constexpr (!KRAVOK_INHERITS_HOOK(T, update)) hooks |= kHookUpdate;
    if constexpr (!KRAVOK_INHERITS_HOOK(T, fixed_update)) hooks |= kHookFixedUpdate;
    if constexpr (!KRAVOK_INHERITS_HOOK(T, late_update)) hooks |= kHookLateUpdate;
    if constexpr (!KRAVOK_INHERITS_HOOK(T, on_gui)) hooks |= kHookOnGui;
    return hooks;
}

#undef KRAVOK_INHERITS_HOOK

// Components tested one by one for a type (a dynamic_cast each), by
// get_component and its kin or by the component registry, on this thread.
inline thread_local std::uint64_t type_tests = 0;

}  // namespace detail

// How many components have been tested for a type on this thread so far.
// A steady frame should add none: per-frame code finds components through
// World::components_of or a Ref kept from start (a test holds the shipped
// scenes to that).
inline std::uint64_t type_tests_so_far() {
    return detail::type_tests;
}

}  // namespace engine
