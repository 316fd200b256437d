#pragma once
// GameObject: a named node of a scene, with a tag, a physics layer, a
// transform, components and an active flag. Objects are created and
// destroyed only through the World; hold them with Ref<GameObject>.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace engine {

class World;

class GameObject final : public Object {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    // Reuses the name's storage: renaming a kept object allocates nothing
    // once its name has held one as long.
    void set_name(std::string_view name) { name_.assign(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);

    // The scene this object belongs to (its root's); see SceneManager.
    int scene_handle() const;

    // ---- components ----
    template <class T, class... Args>
    T& add_component(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *owned;
        attach(std::move(owned), detail::message_table_for<T>(), detail::overridden_hooks<T>());
        return added;
    }

    // The first live component that is a T (T may be any base or interface).
    // Each call walks the object's components: look up once, in start.
    template <class T>
    T* get_component() const {
        for (const auto& c : components_) {
            if (!c->alive()) continue;
            ++detail::type_tests;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // Calls `fn` on each live component that is a T, building no list (for
    // per-frame paths); `fn` must not add or remove components.
    template <class T, class Fn>
    void for_each_component(Fn&& fn) const {
        for (const auto& c : components_) {
            if (!c->alive()) continue;
            ++detail::type_tests;
            if (auto* t = dynamic_cast<T*>(c.get())) fn(*t);
        }
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (!c->alive()) continue;
            ++detail::type_tests;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Self first, then the children depth first; inactive objects are
    // skipped unless asked for.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy_) return nullptr;
        if (T* t = get_component<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->game_object().get_component_in_children<T>(include_inactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect_in_children<T>(out, include_inactive);
        return out;
    }
    // The same into `out` (cleared first), so a caller can keep the buffer.
    template <class T>
    void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
        out.clear();
        collect_in_children<T>(out, include_inactive);
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* get_component_in_parent() const {
        for (const GameObject* o = this; o; o = o->parent_object()) {
            if (T* t = o->get_component<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject* parent_object() const;

    // ---- messages ----
    // Calls the named operation on every component of this object that
    // answers it. Returns whether anybody answered; a required receiver that
    // nobody answers logs an error.
    bool send_message(std::string_view name, const MessageArg& arg = {},
                      Receiver receiver = Receiver::Optional);
    // As send_message, on this object and then on each of its parents.
    bool send_message_upwards(std::string_view name, const MessageArg& arg = {},
                              Receiver receiver = Receiver::Optional);

  private:
    friend class World;
    friend class Transform;

    void attach(std::unique_ptr<Component> component, const MessageTable* operations,
                std::uint8_t hooks);
    bool deliver(std::string_view name, const MessageArg& arg);
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !active_in_hierarchy_) return;
        for (const auto& c : components_) {
            if (!c->alive()) continue;
            ++detail::type_tests;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (Transform* child : transform_.children()) {
            child->game_object().collect_in_children<T>(out, include_inactive);
        }
    }
    // Recomputes active_in_hierarchy_ for this subtree and runs the
    // enable/disable hooks of every component whose state changed.
    void refresh_activity();

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool destroying_ = false;
    int scene_ = 0;
    std::uint64_t order_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- Component helpers that need the full GameObject ----
template <class T>
T* Component::get_component() const {
    return object_->get_component<T>();
}
template <class T>
std::vector<T*> Component::get_components() const {
    return object_->get_components<T>();
}
template <class T>
T* Component::get_component_in_children(bool include_inactive) const {
    return object_->get_component_in_children<T>(include_inactive);
}
template <class T>
std::vector<T*> Component::get_components_in_children(bool include_inactive) const {
    return object_->get_components_in_children<T>(include_inactive);
}
template <class T>
T* Component::get_component_in_parent() const {
    return object_->get_component_in_parent<T>();
}

}  // namespace engine
