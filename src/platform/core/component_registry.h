#pragma once
// Components by type, kept up to date as components are made and
// destroyed, so finding "every Camera" or "every Canvas" costs a walk over
// those few instead of a dynamic_cast of every component of the world.
//
// A type gets its list the first time anybody asks for it (one scan of the
// world's components); from then on a new component joins the lists of
// its class, worked out once per class, and destroyed ones leave at the
// end of the frame. Views skip destroyed components and, unless asked otherwise,
// those on inactive objects; enabled state is the caller's to test
// (is_active_and_enabled), as it was with a scan.
//
// The rule for game code stays: look components up once (in awake or
// start) and keep a Ref; World::components_of is for the engine's
// per-frame work and for the rare game lookup that must see newcomers.

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;

namespace detail {

// A small number per type asked for, shared by every world of the process.
std::size_t next_component_type_slot();
template <class T>
std::size_t component_type_slot() {
    static const std::size_t slot = next_component_type_slot();
    return slot;
}

// The components that are a T, in creation order, each with its T address
// (which differs from the Component address for interfaces).
struct TypeList {
    void* (*cast)(Component&) = nullptr;  // the T inside, or nullptr
    std::vector<std::pair<Component*, void*>> members;
};

bool component_alive_and_active(const Component& c, bool include_inactive);

}  // namespace detail

// The components of one type, in creation order; no allocation. A
// component made while the view is walked is not visited.
template <class T>
class ComponentsOf {
  public:
    ComponentsOf(const detail::TypeList& list, bool include_inactive)
        : list_(&list), end_(list.members.size()), include_inactive_(include_inactive) {}

    class iterator {
      public:
        iterator(const ComponentsOf* view, std::size_t at) : view_(view), at_(at) { skip(); }
        T* operator*() const { return static_cast<T*>(view_->list_->members[at_].second); }
        iterator& operator++() {
            ++at_;
            skip();
            return *this;
        }
        bool operator==(const iterator& o) const { return at_ == o.at_; }

      private:
        void skip() {
            while (at_ < view_->end_ &&
                   !detail::component_alive_and_active(*view_->list_->members[at_].first,
                                                       view_->include_inactive_))
                ++at_;
        }
        const ComponentsOf* view_;
        std::size_t at_;
    };

    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, end_}; }
    bool empty() const { return begin() == end(); }
    // The first one, or nullptr.
    T* first() const {
        iterator it = begin();
        return it == end() ? nullptr : *it;
    }

  private:
    const detail::TypeList* list_;
    std::size_t end_;
    bool include_inactive_;
};

class ComponentRegistry {
  public:
    // The list of T; made with one scan of `all` the first time.
    template <class T>
    const detail::TypeList& list(const std::vector<Component*>& all) {
        const std::size_t slot = detail::component_type_slot<T>();
        if (slot < by_slot_.size() && by_slot_[slot]) return *by_slot_[slot];
        return make(
            slot, [](Component& c) -> void* { return dynamic_cast<T*>(&c); }, all);
    }

    // A component was made: it joins each list of a type it is.
    void added(Component& c);
    // Destroyed components leave every list (call before they are freed).
    void prune();
    // Lists made so far (tests, diagnostics).
    std::size_t list_count() const { return lists_.size(); }

  private:
    // The lists a class of component belongs to, with where its T sits
    // inside it (fixed for a class); `checked` lists have been tried.
    struct Membership {
        std::vector<std::pair<detail::TypeList*, std::ptrdiff_t>> lists;
        std::size_t checked = 0;
    };

    const detail::TypeList& make(std::size_t slot, void* (*cast)(Component&),
                                 const std::vector<Component*>& all);

    std::vector<std::unique_ptr<detail::TypeList>> by_slot_;
    std::vector<detail::TypeList*> lists_;
    std::unordered_map<const std::type_info*, Membership> by_class_;
};

}  // namespace engine
