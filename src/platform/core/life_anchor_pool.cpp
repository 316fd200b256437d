// The slabs behind Ref's liveness records. The engine runs on one thread,
// so the pool has no lock. Slabs are never given back: the pool holds as
// many anchors as were ever alive at once, 8 bytes each.
#include <cstddef>
#include <new>

#include "platform/core/ref.h"

namespace engine::detail {

#if defined(__SANITIZE_ADDRESS__)
#define KRAVOK_ANCHORS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KRAVOK_ANCHORS_ON_HEAP 1
#endif
#endif

#if defined(KRAVOK_ANCHORS_ON_HEAP)
// Under AddressSanitizer each anchor stays a block of its own, so a use
// of a freed anchor is still caught.
LifeAnchor* new_life_anchor() {
    return new LifeAnchor;
}
void free_life_anchor(LifeAnchor* a) {
    delete a;
}
#else
namespace {

// A free slot holds the next free slot in its own bytes.
union AnchorSlot {
    LifeAnchor anchor;
    AnchorSlot* next_free;
};
static_assert(sizeof(AnchorSlot) == sizeof(LifeAnchor));

constexpr std::size_t kAnchorsPerSlab = 512;  // 4 KB

// Plain pointers with constant initialisation: objects destroyed during
// static destruction still find the pool.
AnchorSlot* free_slots = nullptr;
AnchorSlot* slab_next = nullptr;
AnchorSlot* slab_end = nullptr;

}  // namespace

LifeAnchor* new_life_anchor() {
    AnchorSlot* slot = free_slots;
    if (slot) {
        free_slots = slot->next_free;
    } else {
        if (slab_next == slab_end) {
            slab_next =
                static_cast<AnchorSlot*>(::operator new(kAnchorsPerSlab * sizeof(AnchorSlot)));
            slab_end = slab_next + kAnchorsPerSlab;
        }
        slot = slab_next++;
    }
    return new (&slot->anchor) LifeAnchor;
}

void free_life_anchor(LifeAnchor* a) {
    auto* slot = reinterpret_cast<AnchorSlot*>(a);
    slot->next_free = free_slots;
    free_slots = slot;
}
#endif

}  // namespace engine::detail
