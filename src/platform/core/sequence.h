#pragma once
// Sequences: C++20 coroutines that a component runs over several frames.
//
//     engine::Sequence PlayerMovement::doJump() {
//         ...
//         co_await engine::next_fixed_step();
//         while (isGrounded) { ...; co_await engine::next_fixed_step(); }
//         co_await engine::wait_seconds(landRecoveryTime);
//     }
//     start_sequence(doJump(), "doJump");
//
// A sequence belongs to the component that started it and ends with it. It
// can wait for scaled seconds (standing still at time scale 0), real
// seconds, the next frame or the next physics step, and can co_await
// another Sequence to run it as a nested step.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Scheduler;
struct SequenceTask;

namespace detail {
// A coroutine frame of `size` bytes, reused from an ended sequence's where
// one of the size is free (see sequence.cpp).
void* take_sequence_frame(std::size_t size);
void give_back_sequence_frame(void* frame, std::size_t size) noexcept;
}  // namespace detail

class [[nodiscard]] Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        SequenceTask* task = nullptr;          // the running sequence this frame belongs to
        std::coroutine_handle<> continuation;  // the awaiting sequence, when nested

        static void* operator new(std::size_t size) { return detail::take_sequence_frame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            detail::give_back_sequence_frame(frame, size);
        }

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeAwaiter{};
        }
        void return_void() {}
        // Game code does not throw; a throw inside a sequence is a bug.
        void unhandled_exception() { std::terminate(); }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // co_await on a Sequence runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().task = parent.promise().task;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

  private:
    friend class Scheduler;
    explicit Sequence(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

enum class WaitKind { None, Seconds, Realtime, Frame, FixedStep };

struct WaitRequest {
    WaitKind kind;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Scaled seconds: stands still while the time scale is 0.
inline WaitRequest wait_seconds(float seconds) {
    return {WaitKind::Seconds, seconds};
}
// Real seconds, whatever the time scale.
inline WaitRequest wait_realtime(float seconds) {
    return {WaitKind::Realtime, seconds};
}
// Resumes in the next frame, after the frame callbacks.
inline WaitRequest next_frame() {
    return {WaitKind::Frame};
}
// Resumes in the next physics step, after the fixed callbacks and before the
// physics world moves.
inline WaitRequest next_fixed_step() {
    return {WaitKind::FixedStep};
}

}  // namespace engine
