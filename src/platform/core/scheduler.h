#pragma once
// Timed calls, delayed actions and sequences of the components of one world.
// Frame order: the world runs `run_fixed_step` in every physics step after
// the fixed callbacks, and `run_frame` after the frame callbacks: timed
// calls that are due, then delayed actions, then every sequence whose wait
// is over, in the order they began waiting.

#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace engine {

class Component;
class Time;

struct SequenceTask {
    Scheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::string name;
    Sequence::Handle root;
    std::coroutine_handle<> leaf;  // the innermost coroutine, where it waits
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool in_use = false;
    bool running = false;
    bool stop_requested = false;
};

class Scheduler {
  public:
    explicit Scheduler(const Time& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // ---- sequences ----
    void start(Component& owner, Sequence sequence, std::string_view name);
    void stop(Component& owner, std::string_view name);
    void stop_all(Component& owner);
    bool running(const Component& owner, std::string_view name) const;

    // ---- timed calls of an owner's operation by name ----
    // rate < 0: once; otherwise repeated every `rate` seconds after `delay`.
    void invoke(Component& owner, std::string op, double delay, double rate = -1);
    void cancel_invokes(Component& owner);
    void cancel_invokes(Component& owner, std::string_view op);
    bool invoking(const Component& owner) const;
    bool invoking(const Component& owner, std::string_view op) const;

    // ---- an action after scaled seconds (delayed destruction) ----
    void after(double delay, std::function<void()> action);

    // ---- driven by the world ----
    void run_fixed_step();
    void run_frame();

    std::size_t sequence_count() const { return live_sequences_; }
    std::size_t invoke_count() const { return live_invokes_; }

    // Called from inside a sequence's wait.
    void wait(SequenceTask& task, WaitKind kind, float seconds, std::coroutine_handle<> leaf);

  private:
    struct Waiter {
        double until;              // Seconds/Realtime waits
        std::uint64_t not_before;  // frame or physics step it may resume in
        std::uint64_t order;
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct Invoke {
        Component* owner = nullptr;
        std::string op;
        double rate = -1;
        std::uint32_t generation = 0;
        bool in_use = false;
    };
    struct InvokeDue {
        double due;
        std::uint64_t order;
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct Action {
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };

    std::uint32_t new_task_slot();
    void resume(std::uint32_t slot);
    void finish(std::uint32_t slot);
    void release_invoke(std::uint32_t slot);
    void run_invokes();
    void run_actions();
    void take_due(std::vector<Waiter>& heap, double now, std::uint64_t frame, std::uint64_t cutoff,
                  std::vector<Waiter>& due);
    std::vector<Waiter> borrow_spare();
    void give_back(std::vector<Waiter>&& buffer);
    // Finishes the owner's sequences that `pick` names, from a copy of its
    // list (finishing one changes the list).
    template <class Pick>
    void finish_owned(Component& owner, Pick pick);

    const Time& time_;
    std::deque<SequenceTask> tasks_;  // deque: addresses stay put as it grows
    std::vector<std::uint32_t> free_tasks_;
    std::vector<Waiter> frame_waiters_;
    std::vector<Waiter> fixed_waiters_;
    std::vector<Waiter> seconds_heap_;
    std::vector<Waiter> realtime_heap_;
    // Emptied buffers kept for the next frame's lists, so a steady frame
    // allocates none (a nested frame would borrow an empty one).
    std::vector<std::vector<Waiter>> spare_waiter_lists_;
    // finish_owned's copy, kept (a nested stop makes its own).
    std::vector<std::uint32_t> owned_copy_;
    std::vector<Invoke> invokes_;
    std::vector<std::uint32_t> free_invokes_;
    std::vector<InvokeDue> invoke_heap_;
    std::vector<Action> actions_;
    std::uint64_t next_order_ = 0;
    std::size_t live_sequences_ = 0;
    std::size_t live_invokes_ = 0;
    std::vector<SequenceTask*> running_stack_;
};

}  // namespace engine
