/*
 * Keeps an object's tag, active state and components in step with its World, and delivers named
 * messages to its components. A change of the active flag runs down the subtree, and the World's
 * enable, disable and awaken calls are made for each component along the way. Messages go to the
 * components of one object, or climb from it through its parents.
 */
#include "platform/core/game_object.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::set_tag(std::string tag) {
    if (tag == tag_) return;
    // The old tag is kept so that the world can be told both the tag being left and the new one.
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    if (alive()) world_->retag(*this, old, tag_);
}

int GameObject::scene_handle() const {
    return const_cast<Transform&>(transform_).root().game_object().scene_;
}

GameObject* GameObject::parent_object() const {
    return transform_.parent() ? &transform_.parent()->game_object() : nullptr;
}

void GameObject::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    world_->structure_changed();
    refresh_activity();
}

// An object counts as active when its own flag and its parent's result are both true, so parents
// must be settled before children. An unchanged result ends the descent here, as nothing below
// depends on anything else above it.
void GameObject::refresh_activity() {
    const Transform* p = transform_.parent();
    bool now = active_self_ && (!p || p->game_object().active_in_hierarchy_);
    if (now == active_in_hierarchy_ || !alive()) return;
    // Set before the hooks run, so a hook that asks or changes this object's activity meets the
    // new state.
    active_in_hierarchy_ = now;
    World& w = *world_;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.alive() || c.destroying_) continue;
        if (now) {
            if (!c.awoken_) {
                // Objects still being built are woken when the build ends.
                if (w.construction_depth_ == 0) w.awaken(c);
            } else if (c.enabled_) {
                w.enable(c);
            }
        } else {
            w.disable(c);
            w.scheduler().stop_all(c);
        }
    }
    // Hooks above may have reparented children; walk them as they were.
    std::vector<Transform*>& walk = w.activity_walk_;
    // The walk buffer is shared by nested calls as a stack: each appends its children and cuts
    // back to its own start. With three children at 0 to 2, a child's own two take 3 and 4, then
    // are dropped. Entries are reached by index because a nested insert may reallocate the buffer.
    const std::size_t first = walk.size();
    walk.insert(walk.end(), transform_.children().begin(), transform_.children().end());
    const std::size_t end = walk.size();
    for (std::size_t i = first; i < end; ++i) walk[i]->game_object().refresh_activity();
    walk.resize(first);
}

void GameObject::attach(std::unique_ptr<Component> component, const MessageTable* operations,
                        std::uint8_t hooks) {
    Component& c = *component;
    // Owner and message table are set before registration, and deliver() relies on the table being
    // there.
    c.object_ = this;
    c.operations_ = operations;
    components_.push_back(std::move(component));
    world_->register_component(c, hooks);
}

bool GameObject::deliver(std::string_view name, const MessageArg& arg) {
    bool answered = false;
    // Handlers may add or destroy components; walk by index.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.alive()) continue;
        if (c.operations_->dispatch(c, name, arg)) answered = true;
    }
    return answered;
}

bool GameObject::send_message(std::string_view name, const MessageArg& arg, Receiver receiver) {
    bool answered = deliver(name, arg);
    if (!answered && receiver == Receiver::Required) {
        log_error("SendMessage " + std::string(name) + " has no receiver on '" + name_ + "'!");
    }
    return answered;
}

bool GameObject::send_message_upwards(std::string_view name, const MessageArg& arg,
                                      Receiver receiver) {
    bool answered = false;
    Ref<GameObject> current(this);
    while (GameObject* o = current.get()) {
        if (o->deliver(name, arg)) answered = true;
        // The parent is looked up after delivery, so a handler that reparents the object changes
        // the route. The climb ends past the root, where the parent is null.
        current = Ref<GameObject>(o->parent_object());
    }
    if (!answered && receiver == Receiver::Required) {
        log_error("SendMessage " + std::string(name) + " has no receiver on '" + name_ +
                  "' or its parents!");
    }
    return answered;
}

}  // namespace engine
