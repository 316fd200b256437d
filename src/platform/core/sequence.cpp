#include "platform/core/sequence.h"

#include <array>
#include <new>

namespace engine::detail {
namespace {

// Frames of sequences, recycled: a fight starts a shake, a knock-down or a
// push with every blow, and each of those is a coroutine frame. A frame
// freed goes on the list of its size (rounded up to kGrain bytes) and the
// next frame of that size takes it, so steady play allocates none. The
// lists keep at most what ran at once; larger frames use the heap as is.
// The sanitizer build keeps the heap for every frame, so it still sees a
// frame used after its sequence ended.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestKept = 2048;

struct FreeFrame {
    FreeFrame* next;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycleFrames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycleFrames = false;
#else
constexpr bool kRecycleFrames = true;
#endif
#else
constexpr bool kRecycleFrames = true;
#endif

std::size_t size_class(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

// Per thread: a sequence is started, run and ended on the thread of its
// world.
thread_local std::array<FreeFrame*, kLargestKept / kGrain + 1> free_frames{};

}  // namespace

void* take_sequence_frame(std::size_t size) {
    if (!kRecycleFrames || size > kLargestKept) return ::operator new(size);
    FreeFrame*& head = free_frames[size_class(size)];
    if (FreeFrame* f = head) {
        head = f->next;
        return f;
    }
    return ::operator new(size_class(size) * kGrain);
}

void give_back_sequence_frame(void* frame, std::size_t size) noexcept {
    if (!kRecycleFrames || size > kLargestKept) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    FreeFrame*& head = free_frames[size_class(size)];
    f->next = head;
    head = f;
}

}  // namespace engine::detail
