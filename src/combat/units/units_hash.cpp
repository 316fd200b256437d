/*
 * Folds unit positions and hit points into one running 64-bit value; since each byte alters the
 * state the next one meets, the order of tags, units and fields is part of the result.
 */
#include "combat/units/units_hash.h"

#include <bit>
#include <cstdio>

#include "combat/units/health_system.h"
#include "platform/core/world.h"

namespace kravok {

namespace {

struct Fnv1a {
    std::uint64_t value = 14695981039346656037ull;
    // Bytes go in lowest first, by shifting, so the host's byte order does not matter: 0x01020304
    // feeds 04, 03, 02, 01.
    void add(std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            value ^= (word >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    // Bit for bit: 0.1 + 0.2 and 0.3 differ here, as they should.
    void add(float f) { add(std::bit_cast<std::uint32_t>(f)); }
};

}  // namespace

std::uint64_t units_hash(const engine::World& world) {
    Fnv1a h;
    for (const char* tag : {"Player", "Enemy"}) {
        for (const engine::GameObject* unit : world.find_all_with_tag(tag)) {
            const engine::Vec3 p = unit->transform().position();
            h.add(p.x);
            h.add(p.y);
            h.add(p.z);
            const HealthSystem* health = unit->get_component<HealthSystem>();
            // A unit without health adds 0xffffffff, which keeps it distinct from one at 0.
            h.add(static_cast<std::uint32_t>(health ? health->CurrentHp : -1));
        }
    }
    return h.value;
}

std::string units_hash_text(const engine::World& world) {
    // Sixteen digits plus the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(units_hash(world)));
    return text;
}

}  // namespace kravok
