#pragma once
// The allocations of a program linked with kravok_allocation_counter, per
// thread: a frame's allocations are the difference across it on the thread
// that runs it. Two counts: the game's own (operator new), and the
// libraries' (malloc and its kin: SDL, SDL_ttf, Bullet, SQLite).

#include <cstdint>

namespace harness {

// operator new calls of the calling thread so far.
std::uint64_t allocations_so_far();

// malloc-family calls of the calling thread so far, operator new's aside.
// Always 0 where they cannot be counted (sanitizer builds keep their own
// malloc).
std::uint64_t library_allocations_so_far();
bool library_allocations_counted();

}  // namespace harness
