#include "harness/allocation_counter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

// The C allocator is replaced too (glibc allows a program to define its own
// malloc), so what SDL, SDL_ttf, Bullet and SQLite allocate is counted with
// what the game's C++ allocates. The replacement hands every call on to
// glibc's own allocator. Sanitizer builds keep their own malloc and count
// operator new alone.
#if defined(__SANITIZE_ADDRESS__)
#define KRAVOK_COUNTS_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KRAVOK_COUNTS_MALLOC 0
#endif
#endif
#ifndef KRAVOK_COUNTS_MALLOC
#define KRAVOK_COUNTS_MALLOC 1
#endif

namespace {

// Per thread: a frame's count is what the thread running it allocated, not
// what the audio thread mixes meanwhile. Zero-initialised static TLS of the
// executable, so reading it never allocates.
thread_local std::uint64_t t_allocations = 0;

}  // namespace

#if KRAVOK_COUNTS_MALLOC
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
    ++t_allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++t_allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    ++t_allocations;
    return __libc_realloc(p, size);
}
void* memalign(std::size_t align, std::size_t size) {
    ++t_allocations;
    return __libc_memalign(align, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
    ++t_allocations;
    return __libc_memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) {
    if (align < sizeof(void*) || (align & (align - 1)) != 0) return 22;  // EINVAL
    ++t_allocations;
    void* p = __libc_memalign(align, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}
}
#endif

namespace {

void* allocate(std::size_t size) {
#if KRAVOK_COUNTS_MALLOC
    // malloc counts it.
#else
    ++t_allocations;
#endif
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocate_aligned(std::size_t size, std::align_val_t align) {
#if !KRAVOK_COUNTS_MALLOC
    ++t_allocations;
#endif
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return allocate_aligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocate_aligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

std::uint64_t harness::allocations_so_far() {
    return t_allocations;
}
