/*
 * Folds the state of the world into one 64-bit number. Units, random state and preferences pass in
 * that order through a single running hash, whose result depends on the order of its bytes.
 * Reordering, adding or dropping an input therefore changes the result, and hashes recorded
 * earlier no longer match.
 */
#include "app/state_hash.h"

#include <bit>
#include <cstdio>
#include <string_view>
#include <variant>

#include "combat/enemies/enemy_actions.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_state.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/preferences_store.h"

namespace app {
namespace {

class Fnv1a {
  public:
    // Takes the low byte first by shifting, so the result does not depend on the machine's byte
    // order. With bytes = 4 only the low 32 bits count.
    void add(std::uint64_t word, int bytes = 8) {
        for (int i = 0; i < bytes; ++i) {
            value_ ^= (word >> (8 * i)) & 0xffu;
            value_ *= 1099511628211ull;
        }
    }
    void add(std::int32_t n) { add(static_cast<std::uint32_t>(n), 4); }
    void add(float f) { add(std::bit_cast<std::uint32_t>(f), 4); }
    void add(engine::Vec3 v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    // Length first, so "ab"+"c" and "a"+"bc" differ.
    void add(std::string_view text) {
        add(static_cast<std::uint64_t>(text.size()));
        for (unsigned char c : text) add(c, 1);
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 14695981039346656037ull;
};

// The state the unit's own logic keeps: the fighter's UnitState, an
// enemy's EnemyActions; -1 for a unit with neither.
std::int32_t unit_state(const engine::GameObject& unit) {
    if (const auto* fighter = unit.get_component<kravok::UnitState>())
        return static_cast<std::int32_t>(fighter->currentState);
    if (const auto* enemy = unit.get_component<kravok::EnemyActions>())
        return static_cast<std::int32_t>(enemy->enemyState);
    return -1;
}

void add_units(Fnv1a& h, const engine::World& world) {
    for (const char* tag : {"Player", "Enemy"}) {
        for (const engine::GameObject* unit : world.find_all_with_tag(tag)) {
            h.add(unit->transform().position());
            const auto* body = unit->get_component<engine::Rigidbody>();
            // A unit without a body adds a zero velocity instead of nothing, so each unit feeds in
            // the same number of bytes.
            h.add(body ? body->velocity() : engine::Vec3{});
            const auto* health = unit->get_component<kravok::HealthSystem>();
            h.add(static_cast<std::int32_t>(health ? health->CurrentHp : -1));
            h.add(unit_state(*unit));
        }
    }
}

void add_preferences(Fnv1a& h, const engine::PreferencesStore& prefs) {
    for (const auto& [key, value] : prefs.snapshot()) {
        h.add(key);
        // The index of the value's type goes in first: int 0 and float 0.0 have the same four
        // bytes and would otherwise hash alike.
        h.add(static_cast<std::uint64_t>(value.index()), 1);
        std::visit([&h](const auto& v) { h.add(v); }, value);
    }
}

}  // namespace

std::uint64_t state_hash(engine::World& world) {
    Fnv1a h;
    add_units(h, world);
    for (std::uint64_t word : world.random().state()) h.add(word);
    add_preferences(h, engine::PreferencesStore::of(world));
    return h.value();
}

std::string state_hash_text(engine::World& world) {
    // Sixteen digits and the terminating zero; the format pads a small hash with leading zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state_hash(world)));
    return text;
}

}  // namespace app
