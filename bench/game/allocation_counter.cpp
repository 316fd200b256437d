// Every allocation of the benchmark program is counted; frames read the
// difference. (Built outside unity batches: the compiler must not see
// these next to the code that allocates.)
#include <cstdlib>
#include <new>

#include "game_bench_world.h"

namespace {

std::size_t g_allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

std::size_t bench_game::allocations_so_far() {
    return g_allocations;
}
