/*
 * Implements the life cycle of objects and components: building them, waking, enabling and
 * starting them, looking them up and tearing them down. A component is registered, awoken at once
 * or when the outermost construction scope closes, enabled, and queued for its one start(), which
 * run_starts() delivers later. Destruction has two stages: destroy_now() runs the hooks and marks
 * things dead, while reclaim() frees the memory afterwards, so raw pointers in the component lists
 * stay valid until then. Hooks may create or destroy things at nearly any point, which is why the
 * loops here use indexes, swapped batches and repeated liveness checks.
 */
#include "platform/core/world.h"

#include "platform/core/shared_state.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

// Only the paths member is moved out of options, so reading the seed afterwards is still valid.
World::World(WorldOptions options) : paths_(std::move(options.paths)), random_(options.seed) {
    if (paths_.assets.empty()) paths_.assets = default_asset_folder();
    resources_.set_asset_root(paths_.assets);
}

World::~World() {
    destroy_everything();
    // Services go last-added first, after every component that used them.
    while (!services_.empty()) services_.pop_back();
    // The game's statics outlive a world; the next one starts as the first.
    reset_shared_state();
}

void World::destroy_everything() {
    // The size is read again on each pass because an on_destroy hook can append objects, and those
    // must go too. Children are skipped here since destroying their root takes them along.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (o.alive() && !o.transform().parent()) destroy_now(o);
    }
    reclaim();
}

// ---------------------------------------------------------------- objects

GameObject& World::create_object(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    // The reference is to the heap object, so it survives objects_ growing.
    GameObject& o = *owned;
    o.order_ = next_order_++;
    o.scene_ = scenes_.active_handle();
    objects_.push_back(std::move(owned));
    if (parent) o.transform().set_parent(parent, false);
    return o;
}

GameObject* World::instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    if (!t) return nullptr;
    GameObject* root;
    {
        // The inner block closes the scope before the return, so unless an outer scope is open,
        // awake() and on_enable() have already run when the caller gets the pointer, and they saw
        // the final pose and parent.
        ConstructionScope building(*this);
        root = &(*t.build_)(*this);
        root->transform().set_position_and_rotation(position, rotation);
        if (parent) root->transform().set_parent(parent, true);
    }
    return root;
}

GameObject* World::instantiate(const Template& t, Transform* parent) {
    if (!t) return nullptr;
    GameObject* root;
    {
        ConstructionScope building(*this);
        root = &(*t.build_)(*this);
        if (parent) root->transform().set_parent(parent, false);
    }
    return root;
}

GameObject* World::instantiate(std::string_view name, Vec3 position, Quat rotation,
                               Transform* parent) {
    Template t = resources_.find_template(name);
    if (!t) {
        log_warning("no resource named '" + std::string(name) + "' to instantiate");
        return nullptr;
    }
    return instantiate(t, position, rotation, parent);
}

// Objects and components draw from the same order counter. The hooks bits decide which per-frame
// lists the component joins; without a bit it is never visited for that hook. A component added to
// an inactive object outside a construction scope is registered but not awoken here.
void World::register_component(Component& c, std::uint8_t hooks) {
    c.order_ = next_order_++;
    components_.push_back(&c);
    registry_.added(c);
    if (hooks & detail::kHookUpdate) updaters_.push_back(&c);
    if (hooks & detail::kHookFixedUpdate) fixed_updaters_.push_back(&c);
    if (hooks & detail::kHookLateUpdate) late_updaters_.push_back(&c);
    if (hooks & detail::kHookOnGui) gui_passes_.push_back(&c);
    ++structure_version_;
    if (construction_depth_ > 0) {
        pending_wake_.emplace_back(&c);
    } else if (c.object_->active_in_hierarchy()) {
        awaken(c);
    }
}

void World::awaken(Component& c) {
    // Set before the hook so that a wake_pending() reached from inside awake() does not wake the
    // component twice.
    c.awoken_ = true;
    c.awake();
    // awake() may have destroyed or disabled the component or switched its object off, so
    // everything is checked again before enabling.
    if (c.alive() && !c.destroying_ && c.enabled_ && c.object_->active_in_hierarchy()) enable(c);
}

void World::enable(Component& c) {
    if (c.live_) return;
    // Set before on_enable(), so a nested enable returns early and a disable from within the hook
    // takes effect.
    c.live_ = true;
    ++structure_version_;
    c.on_enable();
    if (!c.started_ && !c.start_queued_) {
        c.start_queued_ = true;
        start_queue_.emplace_back(&c);
    }
}

void World::disable(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    ++structure_version_;
    c.on_disable();
}

void World::wake_pending() {
    // Taken out while in use: a wake that leads back here works in a batch
    // of its own.
    std::vector<Ref<Component>> batch = std::move(wake_batch_);
    while (!pending_wake_.empty()) {
        // The queue is swapped out so that hooks can add to it without disturbing this loop. Say A
        // and B are pending and A's awake() instantiates C: that inner scope closes at depth 0 and
        // calls this method again, so C wakes before B.
        batch.swap(pending_wake_);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (c && !c->awoken_ && c->object_->active_in_hierarchy()) awaken(*c);
        }
        batch.clear();
    }
    wake_batch_ = std::move(batch);
}

void World::run_starts() {
    std::vector<Ref<Component>> batch = std::move(start_batch_);
    while (!start_queue_.empty()) {
        batch.swap(start_queue_);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared even when the component is not live now: a later enable() can then queue it
            // again, so start() is put off rather than lost.
            c->start_queued_ = false;
            if (c->live_ && !c->started_) {
                c->started_ = true;
                c->start();
            }
        }
        batch.clear();
    }
    start_batch_ = std::move(batch);
}

void World::destroy(GameObject* object, float delay) {
    if (!object || !object->alive()) return;
    if (delay > 0) {
        // The Ref, not the raw pointer, is captured: if the object dies before the delay is over,
        // get() yields null and the call does nothing.
        scheduler_.after(delay, [this, ref = Ref<GameObject>(object)] {
            if (GameObject* o = ref.get()) destroy_now(*o);
        });
        return;
    }
    destroy_now(*object);
}

void World::destroy(Component* component, float delay) {
    if (!component || !component->alive()) return;
    if (delay > 0) {
        scheduler_.after(delay, [this, ref = Ref<Component>(component)] {
            if (Component* c = ref.get()) destroy_now(*c);
        });
        return;
    }
    destroy_now(*component);
}

// Lists a parent before its children. The result is a snapshot, so hooks that change the hierarchy
// cannot disturb the walks over it.
static void collect_subtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collect_subtree(child->game_object(), out);
}

void World::destroy_now(GameObject& root) {
    if (root.destroying_ || !root.alive()) return;
    std::vector<GameObject*> tree;
    collect_subtree(root, tree);
    // The whole tree is marked before any hook runs, so a hook that destroys an object of this
    // tree again returns at once.
    for (GameObject* o : tree) o->destroying_ = true;

    // Hooks first, while the objects can still be looked at.
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.alive() && !c.destroying_) disable(c);
        }
    }
    // A separate pass, so every on_destroy() runs after the whole tree has had its on_disable().
    // Components that never awoke get no on_destroy().
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!c.alive() || c.destroying_) continue;
            c.destroying_ = true;
            if (c.awoken_) c.on_destroy();
        }
    }
    root.transform().detach_from_parent();
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!c.alive()) continue;
            // Cleared again because a hook may have enabled the component since the first pass.
            c.live_ = false;
            scheduler_.stop_all(c);
            scheduler_.cancel_invokes(c);
            c.mark_destroyed();
        }
        untag(*o);
        o->mark_destroyed();
    }
    destroyed_since_reclaim_ += tree.size();
    ++structure_version_;
}

void World::destroy_now(Component& c) {
    if (c.destroying_ || !c.alive()) return;
    disable(c);
    c.destroying_ = true;
    if (c.awoken_) c.on_destroy();
    c.live_ = false;
    scheduler_.stop_all(c);
    scheduler_.cancel_invokes(c);
    c.mark_destroyed();
    ++destroyed_since_reclaim_;
    ++structure_version_;
}

void World::dont_destroy_on_load(GameObject& object) {
    // Marking the root is enough, as unload_scene_objects() compares the scene of root objects
    // only.
    object.transform().root().game_object().scene_ = kPersistentScene;
}

void World::unload_scene_objects(int scene_handle) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (o.alive() && !o.transform().parent() && o.scene_ == scene_handle) destroy_now(o);
    }
}

void World::begin_level() {
    time_.level_load_time_ = time_.time_;
}

void World::reclaim() {
    if (destroyed_since_reclaim_ == 0) return;
    destroyed_since_reclaim_ = 0;
    // The lists first: they look at components that are about to be freed.
    registry_.prune();
    for (auto* hooked : {&updaters_, &fixed_updaters_, &late_updaters_, &gui_passes_})
        std::erase_if(*hooked, [](Component* c) { return !c->alive(); });
    std::erase_if(components_, [](Component* c) { return !c->alive(); });
    std::erase_if(start_queue_, [](const Ref<Component>& r) { return !r; });
    std::erase_if(pending_wake_, [](const Ref<Component>& r) { return !r; });
    for (auto& o : objects_) {
        // Dead objects are skipped because their components are freed with them just below.
        if (o->alive()) std::erase_if(o->components_, [](const auto& c) { return !c->alive(); });
    }
    std::erase_if(objects_, [](const auto& o) { return !o->alive(); });
}

// ---------------------------------------------------------------- finding

GameObject* World::find(std::string_view name) const {
    // A linear scan in creation order, so the oldest active match wins when names repeat.
    for (const auto& o : objects_) {
        if (o->alive() && o->active_in_hierarchy() && o->name() == name) return o.get();
    }
    return nullptr;
}

GameObject* World::find_with_tag(std::string_view tag) const {
    auto it = tagged_.find(std::string(tag));
    if (it == tagged_.end()) return nullptr;
    // The list is in the order the tags were given, which can differ from creation order. It may
    // also be empty, since retag() and untag() leave the key in place.
    for (GameObject* o : it->second) {
        if (o->alive() && o->active_in_hierarchy()) return o;
    }
    return nullptr;
}

std::vector<GameObject*> World::find_all_with_tag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = tagged_.find(std::string(tag));
    if (it == tagged_.end()) return out;
    for (GameObject* o : it->second) {
        if (o->alive() && o->active_in_hierarchy()) out.push_back(o);
    }
    return out;
}

void World::retag(GameObject& object, const std::string& old_tag, const std::string& new_tag) {
    ++structure_version_;
    if (auto it = tagged_.find(old_tag); it != tagged_.end()) std::erase(it->second, &object);
    // "Untagged" and empty tags are not indexed, so looking either up finds nothing.
    if (new_tag != "Untagged" && !new_tag.empty()) tagged_[new_tag].push_back(&object);
}

void World::untag(GameObject& object) {
    // Relies on the object's current tag being the one it was filed under.
    if (auto it = tagged_.find(object.tag()); it != tagged_.end()) std::erase(it->second, &object);
}

std::vector<GameObject*> World::root_objects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        // Destroyed objects stay in the list until reclaim(), hence the alive() test.
        if (o->alive() && !o->transform().parent()) out.push_back(o.get());
    }
    return out;
}

std::size_t World::object_count() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->alive(); }));
}

}  // namespace engine
