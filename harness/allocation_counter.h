#pragma once
// Every allocation of a program linked with kravok_allocation_counter is
// counted: operator new, and malloc and its kin (so SDL's, SDL_ttf's,
// Bullet's and SQLite's count too; sanitizer builds count operator new
// alone). Counts are per thread: a frame's allocations are the difference
// across it on the thread that runs it.

#include <cstdint>

namespace harness {

// What the calling thread has allocated so far.
std::uint64_t allocations_so_far();

}  // namespace harness
