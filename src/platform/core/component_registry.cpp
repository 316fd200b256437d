/*
 * Keeps one list of matching components per type asked for. make fills a new list by scanning the
 * existing components, added then puts newcomers into the lists their class belongs to, and prune
 * reads alive(), so it must run before destroyed components are freed.
 */
#include "platform/core/component_registry.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace engine {
namespace detail {

std::size_t next_component_type_slot() {
    static std::size_t next = 0;
    return next++;
}

bool component_alive_and_active(const Component& c, bool include_inactive) {
    return c.alive() && (include_inactive || c.game_object().active_in_hierarchy());
}

}  // namespace detail

void ComponentRegistry::added(Component& c) {
    if (lists_.empty()) return;
    // Casts run once per class and list: with 3 of 5 lists checked, the next component of that
    // class tries the last two.
    Membership& m = by_class_[&typeid(c)];
    char* base = reinterpret_cast<char*>(&c);
    for (; m.checked < lists_.size(); ++m.checked) {
        detail::TypeList* list = lists_[m.checked];
        ++detail::type_tests;
        if (void* t = list->cast(c)) m.lists.emplace_back(list, static_cast<char*>(t) - base);
    }
    for (const auto& [list, offset] : m.lists) list->members.emplace_back(&c, base + offset);
}

void ComponentRegistry::prune() {
    for (detail::TypeList* list : lists_) {
        std::erase_if(list->members, [](const auto& m) { return !m.first->alive(); });
    }
}

const detail::TypeList& ComponentRegistry::make(std::size_t slot, void* (*cast)(Component&),
                                                const std::vector<Component*>& all) {
    if (slot >= by_slot_.size()) by_slot_.resize(slot + 1);
    auto list = std::make_unique<detail::TypeList>();
    list->cast = cast;
    for (Component* c : all) {
        if (!c->alive()) continue;
        ++detail::type_tests;
        if (void* t = cast(*c)) list->members.emplace_back(c, t);
    }
    lists_.push_back(list.get());
    // The slot owns the list; lists_ keeps a raw pointer, which stays valid when by_slot_ grows.
    by_slot_[slot] = std::move(list);
    return *by_slot_[slot];
}

}  // namespace engine
