#pragma once
// Every operator new of a program linked with kravok_allocation_counter is
// counted; a frame's allocations are the difference across it.

#include <cstdint>

namespace harness {

std::uint64_t allocations_so_far();

}  // namespace harness
