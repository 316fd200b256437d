#include "harness/allocation_counter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

// The C allocator is replaced too (glibc lets a program define its own
// malloc), so that what SDL, SDL_ttf, Bullet and SQLite allocate is
// counted apart from what the game's C++ allocates. Each call is handed on
// to glibc's own allocator. Sanitizer builds keep their own malloc and
// count operator new alone.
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
// executable, so counting never allocates.
thread_local std::uint64_t t_new_allocations = 0;
thread_local std::uint64_t t_c_allocations = 0;

}  // namespace

#if KRAVOK_COUNTS_MALLOC
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
    ++t_c_allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++t_c_allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    ++t_c_allocations;
    return __libc_realloc(p, size);
}
void* memalign(std::size_t align, std::size_t size) {
    ++t_c_allocations;
    return __libc_memalign(align, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
    ++t_c_allocations;
    return __libc_memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) {
    if (align < sizeof(void*) || (align & (align - 1)) != 0) return 22;  // EINVAL
    ++t_c_allocations;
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

// operator new goes to the C allocator underneath, not through its counted door.
void* raw_allocate(std::size_t size) {
#if KRAVOK_COUNTS_MALLOC
    return __libc_malloc(size);
#else
    return std::malloc(size);
#endif
}

void* raw_allocate_aligned(std::size_t align, std::size_t size) {
#if KRAVOK_COUNTS_MALLOC
    return __libc_memalign(align, size);
#else
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
#endif
}

void* allocate(std::size_t size) {
    ++t_new_allocations;
    if (void* p = raw_allocate(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocate_aligned(std::size_t size, std::align_val_t align) {
    ++t_new_allocations;
    if (void* p = raw_allocate_aligned(static_cast<std::size_t>(align), size ? size : 1)) return p;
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
    return t_new_allocations;
}

std::uint64_t harness::library_allocations_so_far() {
    return t_c_allocations;
}

bool harness::library_allocations_counted() {
    return KRAVOK_COUNTS_MALLOC != 0;
}
