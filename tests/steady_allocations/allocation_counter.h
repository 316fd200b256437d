#pragma once
// Every operator new of this test program is counted.

#include <cstdint>

namespace steady_allocations {

std::uint64_t allocations_so_far();

}  // namespace steady_allocations
