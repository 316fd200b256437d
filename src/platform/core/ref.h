#pragma once
// Objects that the world can destroy (game objects and components) are only
// ever held through Ref<T>: a weak reference that turns null the moment its
// target is destroyed, long before the memory is reclaimed at the end of the
// frame. A Ref never dangles, whatever outlives whatever.
//
// The engine runs on one thread, so the shared liveness record is counted
// without atomics.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

namespace detail {
struct LifeAnchor {
    std::uint32_t refs = 1;
    bool alive = true;
};
// Anchors live side by side in pooled slabs (life_anchor_pool.cpp), not
// as heap blocks of their own: a frame checks the anchors of everything
// it walks, and the anchors of objects made together (a fighter's bones)
// then share cache lines instead of costing a memory read each.
LifeAnchor* new_life_anchor();
void free_life_anchor(LifeAnchor* a);
// GCC 12 wrongly reports a use after free in these once a release and
// another retain or release of one anchor are inlined next to each other
// (the first cannot free it while the other's reference is still counted).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
inline void retain(LifeAnchor* a) {
    if (a) ++a->refs;
}
inline void release(LifeAnchor* a) {
    if (a && --a->refs == 0) free_life_anchor(a);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
}  // namespace detail

// Base of everything a Ref can point to.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the world has destroyed this object (its memory may still
    // be there until the end of the frame).
    bool alive() const { return anchor_->alive; }

  protected:
    Object() : anchor_(detail::new_life_anchor()) {}
    virtual ~Object() {
        anchor_->alive = false;
        detail::release(anchor_);
    }
    void mark_destroyed() { anchor_->alive = false; }

  private:
    template <class T>
    friend class Ref;
    detail::LifeAnchor* anchor_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), anchor_(target ? anchor_of(target) : nullptr) {
        detail::retain(anchor_);
    }
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& o) : ptr_(o.ptr_), anchor_(o.anchor_) { detail::retain(anchor_); }
    Ref(Ref&& o) noexcept : ptr_(o.ptr_), anchor_(o.anchor_) {
        o.ptr_ = nullptr;
        o.anchor_ = nullptr;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : ptr_(o.ptr_), anchor_(o.anchor_) {
        detail::retain(anchor_);
    }
    ~Ref() { detail::release(anchor_); }

    Ref& operator=(Ref o) noexcept {
        std::swap(ptr_, o.ptr_);
        std::swap(anchor_, o.anchor_);
        return *this;
    }

    // The target, or nullptr once it has been destroyed.
    T* get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    // Two refs are equal when they name the same object, live or not; a
    // destroyed target compares equal to nullptr.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return anchor_ == o.anchor_;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p && (p || !anchor_ || !anchor_->alive); }

    std::size_t hash() const { return std::hash<const void*>{}(anchor_); }

  private:
    template <class U>
    friend class Ref;
    template <class To, class From>
    friend Ref<To> ref_cast(const Ref<From>&);

    static detail::LifeAnchor* anchor_of(T* target) {
        return static_cast<const Object*>(target)->anchor_;
    }

    T* ptr_ = nullptr;
    detail::LifeAnchor* anchor_ = nullptr;
};

// A Ref to the same target as another type, or a null Ref when the target is
// dead or not a To.
template <class To, class From>
Ref<To> ref_cast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const { return r.hash(); }
};
