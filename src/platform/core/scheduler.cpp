/*
 * Runs coroutines, timed calls by name and delayed actions off the clocks in Time. A sequence
 * lives in a numbered slot of tasks_: start runs it to its first wait, wait queues a Waiter, and
 * run_frame or run_fixed_step resumes it until finish frees the slot. Stopping something does not
 * search the queues; it raises the slot's generation, and entries with an old generation are
 * skipped when they come up. One counter, next_order_, numbers waits, calls and actions alike,
 * settles ties and marks what was added during a pass.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {
namespace {

// Min-heap order: earliest time first, then first come first served.
template <class T>
bool later(const T& a, const T& b) {
    // Waiter keeps its time in until, InvokeDue and Action in due. The standard heap functions put
    // the greatest element in front, so ordering by later puts the earliest there.
    if constexpr (requires { a.until; }) {
        if (a.until != b.until) return a.until > b.until;
    } else {
        if (a.due != b.due) return a.due > b.due;
    }
    return a.order > b.order;
}

// Waits a crowded fight has pending at once (50 enemies, each with a few
// sequences) and the lists that hold them: taken up front, so a new peak of
// waits in the middle of a fight does not grow them.
constexpr std::size_t kWaitsKept = 256;
constexpr std::size_t kWaiterListsKept = 6;
constexpr std::size_t kNestedRunsKept = 16;  // sequences resumed inside others

void erase_value(std::vector<std::uint32_t>& v, std::uint32_t value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it != v.end()) v.erase(it);
}

}  // namespace

// The task pointer was set by start, or copied from the parent when nested, so a wait at any depth
// reaches the same task. h becomes the task's leaf.
void WaitRequest::await_suspend(Sequence::Handle h) const {
    SequenceTask* task = h.promise().task;
    task->scheduler->wait(*task, kind, seconds, h);
}

Scheduler::Scheduler(const Time& time) : time_(time) {
    for (std::vector<Waiter>* list :
         {&frame_waiters_, &fixed_waiters_, &seconds_heap_, &realtime_heap_})
        list->reserve(kWaitsKept);
    spare_waiter_lists_.reserve(2 * kWaiterListsKept);
    spare_waiter_lists_.resize(kWaiterListsKept);
    for (std::vector<Waiter>& list : spare_waiter_lists_) list.reserve(kWaitsKept);
    running_stack_.reserve(kNestedRunsKept);
}

Scheduler::~Scheduler() {
    for (SequenceTask& t : tasks_) {
        if (t.in_use && t.root) t.root.destroy();
    }
}

// ---------------------------------------------------------------- sequences

std::uint32_t Scheduler::new_task_slot() {
    if (!free_tasks_.empty()) {
        std::uint32_t slot = free_tasks_.back();
        free_tasks_.pop_back();
        return slot;
    }
    tasks_.emplace_back();
    // Room for every slot to come back, taken as the slots grow: ending a
    // sequence allocates nothing.
    if (free_tasks_.capacity() < tasks_.size()) free_tasks_.reserve(tasks_.size() * 2);
    return static_cast<std::uint32_t>(tasks_.size() - 1);
}

// Takes over the coroutine frame and runs it at once up to its first wait, so a sequence without
// waits is already over when this returns. Names need not be unique; stop ends every match.
void Scheduler::start(Component& owner, Sequence sequence, std::string_view name) {
    Sequence::Handle h = sequence.release();
    if (!h) return;
    std::uint32_t slot = new_task_slot();
    SequenceTask& t = tasks_[slot];
    t.scheduler = this;
    t.slot = slot;
    t.owner = &owner;
    t.name.assign(name);  // the slot's name keeps its storage from sequence to sequence
    t.root = h;
    t.leaf = h;
    t.in_use = true;
    t.running = false;
    t.stop_requested = false;
    h.promise().task = &t;
    owner.sequences_.push_back(slot);
    ++live_sequences_;
    resume(slot);
}

void Scheduler::resume(std::uint32_t slot) {
    SequenceTask& t = tasks_[slot];
    t.running = true;
    running_stack_.push_back(&t);
    // Continues the innermost coroutine; when a nested one ends, its final suspend passes control
    // straight to its parent within this same call.
    t.leaf.resume();
    running_stack_.pop_back();
    // Cleared before finish, which would otherwise only set stop_requested and leave the slot in
    // use.
    t.running = false;
    if (t.root.done() || t.stop_requested) finish(slot);
}

void Scheduler::finish(std::uint32_t slot) {
    SequenceTask& t = tasks_[slot];
    if (!t.in_use) return;
    if (t.running) {
        // A sequence that stops itself (or its own component) ends at its
        // next wait; its frame cannot be destroyed while it runs.
        t.stop_requested = true;
        return;
    }
    Sequence::Handle root = std::exchange(t.root, {});
    t.leaf = {};
    t.in_use = false;
    // Entries queued for this sequence stay in their lists. If it ran as generation 0, the slot's
    // next sequence is generation 1, and a waiter holding 0 no longer matches.
    ++t.generation;
    erase_value(t.owner->sequences_, slot);
    t.owner = nullptr;
    --live_sequences_;
    free_tasks_.push_back(slot);
    // Comes last because destructors of the coroutine's locals may call back into the scheduler;
    // the slot is already released and may be taken again, so t must not be used after this.
    root.destroy();
}

template <class Pick>
void Scheduler::finish_owned(Component& owner, Pick pick) {
    if (owner.sequences_.empty()) return;
    std::vector<std::uint32_t> slots = std::move(owned_copy_);
    slots.assign(owner.sequences_.begin(), owner.sequences_.end());
    for (std::uint32_t slot : slots) {
        if (pick(tasks_[slot])) finish(slot);
    }
    slots.clear();
    owned_copy_ = std::move(slots);
}

void Scheduler::stop(Component& owner, std::string_view name) {
    finish_owned(owner, [name](const SequenceTask& t) { return t.name == name; });
}

void Scheduler::stop_all(Component& owner) {
    finish_owned(owner, [](const SequenceTask&) { return true; });
}

bool Scheduler::running(const Component& owner, std::string_view name) const {
    for (std::uint32_t slot : owner.sequences_) {
        const SequenceTask& t = tasks_[slot];
        // A sequence that stopped itself holds its slot until its next wait but no longer counts
        // as running.
        if (t.name == name && !t.stop_requested) return true;
    }
    return false;
}

void Scheduler::wait(SequenceTask& task, WaitKind kind, float seconds,
                     std::coroutine_handle<> leaf) {
    task.leaf = leaf;
    std::uint32_t slot = task.slot;
    // The earliest frame is the next one, so a wait of 0 seconds still gives up the current frame.
    // Waiting 0.5 seconds at frame 10 and time 4.0 gives not_before 11 and until 4.5, and both
    // must be reached.
    Waiter w{0, time_.frame_index() + 1, next_order_++, slot, task.generation};
    switch (kind) {
        case WaitKind::Seconds:
            w.until = time_.frame_time_precise() + seconds;
            seconds_heap_.push_back(w);
            std::push_heap(seconds_heap_.begin(), seconds_heap_.end(), later<Waiter>);
            break;
        case WaitKind::Realtime:
            w.until = time_.realtime_precise() + seconds;
            realtime_heap_.push_back(w);
            std::push_heap(realtime_heap_.begin(), realtime_heap_.end(), later<Waiter>);
            break;
        case WaitKind::FixedStep:
            w.not_before = time_.fixed_step_count() + 1;
            fixed_waiters_.push_back(w);
            break;
        case WaitKind::Frame:
        case WaitKind::None:
            frame_waiters_.push_back(w);
            break;
    }
}

std::vector<Scheduler::Waiter> Scheduler::borrow_spare() {
    if (spare_waiter_lists_.empty()) return {};
    std::vector<Waiter> buffer = std::move(spare_waiter_lists_.back());
    spare_waiter_lists_.pop_back();
    buffer.clear();
    return buffer;
}

void Scheduler::give_back(std::vector<Waiter>&& buffer) {
    buffer.clear();
    spare_waiter_lists_.push_back(std::move(buffer));
}

void Scheduler::take_due(std::vector<Waiter>& heap, double now, std::uint64_t frame,
                         std::uint64_t cutoff, std::vector<Waiter>& due) {
    if (heap.empty() || heap.front().until > now) return;
    std::vector<Waiter> not_yet = borrow_spare();
    while (!heap.empty() && heap.front().until <= now) {
        std::pop_heap(heap.begin(), heap.end(), later<Waiter>);
        Waiter w = heap.back();
        heap.pop_back();
        // A 0-second wait begun by a timed call in this frame is past its time but not yet allowed
        // to resume. It is set aside until the loop ends; pushed back at once, it would return to
        // the front and the loop would not finish.
        if (w.not_before <= frame && w.order < cutoff) {
            due.push_back(w);
        } else {
            not_yet.push_back(w);
        }
    }
    for (const Waiter& w : not_yet) {
        heap.push_back(w);
        std::push_heap(heap.begin(), heap.end(), later<Waiter>);
    }
    give_back(std::move(not_yet));
}

void Scheduler::run_fixed_step() {
    std::uint64_t step = time_.fixed_step_count();
    std::vector<Waiter> waiting = borrow_spare();
    // Emptying the member first lets sequences resumed below queue new waits in it: one that waits
    // again during step 7 gets not_before 8 and is not looked at again in this call.
    waiting.swap(fixed_waiters_);
    std::vector<Waiter> due = borrow_spare();
    for (const Waiter& w : waiting) {
        if (w.not_before <= step) {
            due.push_back(w);
        } else {
            fixed_waiters_.push_back(w);
        }
    }
    for (const Waiter& w : due) {
        const SequenceTask& t = tasks_[w.slot];
        // An earlier sequence in this loop may have stopped this one, and its slot may already
        // hold another.
        if (t.in_use && t.generation == w.generation && !t.stop_requested) resume(w.slot);
    }
    give_back(std::move(waiting));
    give_back(std::move(due));
}

void Scheduler::run_frame() {
    run_invokes();
    run_actions();

    std::uint64_t frame = time_.frame_index();
    std::uint64_t cutoff = next_order_;
    std::vector<Waiter> waiting = borrow_spare();
    waiting.swap(frame_waiters_);
    std::vector<Waiter> due = borrow_spare();
    for (const Waiter& w : waiting) {
        if (w.not_before <= frame) {
            due.push_back(w);
        } else {
            frame_waiters_.push_back(w);
        }
    }
    take_due(seconds_heap_, time_.frame_time_precise(), frame, cutoff, due);
    take_due(realtime_heap_, time_.realtime_precise(), frame, cutoff, due);
    // Mixes the waits from the three lists back into the order they began; order numbers are
    // unique, so an unstable sort is enough.
    std::sort(due.begin(), due.end(),
              [](const Waiter& a, const Waiter& b) { return a.order < b.order; });
    for (const Waiter& w : due) {
        const SequenceTask& t = tasks_[w.slot];
        if (t.in_use && t.generation == w.generation && !t.stop_requested) resume(w.slot);
    }
    give_back(std::move(waiting));
    give_back(std::move(due));

    // Stopped sequences leave stale entries in the heaps; drop them once
    // they outnumber the live ones.
    auto prune = [this](std::vector<Waiter>& heap) {
        // A live sequence has at most one current entry, so at twice the live count at least half
        // are stale. With 100 entries, 30 live sequences lead to a clean-up and 60 do not.
        if (heap.size() < 64 || heap.size() < 2 * live_sequences_) return;
        std::erase_if(heap, [this](const Waiter& w) {
            const SequenceTask& t = tasks_[w.slot];
            return !t.in_use || t.generation != w.generation;
        });
        std::make_heap(heap.begin(), heap.end(), later<Waiter>);
    };
    prune(seconds_heap_);
    prune(realtime_heap_);
}

// ---------------------------------------------------------------- invokes

void Scheduler::invoke(Component& owner, std::string op, double delay, double rate) {
    std::uint32_t slot;
    if (!free_invokes_.empty()) {
        slot = free_invokes_.back();
        free_invokes_.pop_back();
    } else {
        invokes_.emplace_back();
        slot = static_cast<std::uint32_t>(invokes_.size() - 1);
        // As for sequences: an invoke's end allocates nothing.
        if (free_invokes_.capacity() < invokes_.size()) free_invokes_.reserve(invokes_.size() * 2);
    }
    // Bound after the possible emplace_back, which may move the whole vector.
    Invoke& inv = invokes_[slot];
    inv.owner = &owner;
    inv.op = std::move(op);
    inv.rate = rate;
    inv.in_use = true;
    owner.invokes_.push_back(slot);
    ++live_invokes_;
    invoke_heap_.push_back(
        {time_.frame_time_precise() + std::max(0.0, delay), next_order_++, slot, inv.generation});
    std::push_heap(invoke_heap_.begin(), invoke_heap_.end(), later<InvokeDue>);
}

void Scheduler::release_invoke(std::uint32_t slot) {
    Invoke& inv = invokes_[slot];
    if (!inv.in_use) return;
    erase_value(inv.owner->invokes_, slot);
    inv.in_use = false;
    inv.owner = nullptr;
    inv.op.clear();
    // The heap entry is left behind; run_invokes drops it when its time comes, because the
    // generation no longer matches.
    ++inv.generation;
    --live_invokes_;
    free_invokes_.push_back(slot);
}

// Releasing takes the slot out of the owner's list: walked from the end,
// the entries not yet seen stay where they are.
void Scheduler::cancel_invokes(Component& owner) {
    while (!owner.invokes_.empty()) release_invoke(owner.invokes_.back());
}

void Scheduler::cancel_invokes(Component& owner, std::string_view op) {
    for (std::size_t i = owner.invokes_.size(); i-- > 0;) {
        const std::uint32_t slot = owner.invokes_[i];
        if (invokes_[slot].op == op) release_invoke(slot);
    }
}

bool Scheduler::invoking(const Component& owner) const {
    return !owner.invokes_.empty();
}

bool Scheduler::invoking(const Component& owner, std::string_view op) const {
    for (std::uint32_t slot : owner.invokes_) {
        if (invokes_[slot].op == op) return true;
    }
    return false;
}

void Scheduler::run_invokes() {
    double now = time_.frame_time_precise();
    // Entries numbered from here on were added during this pass and wait for the next, so a timed
    // call is made at most once a pass.
    std::uint64_t cutoff = next_order_;
    std::vector<InvokeDue> not_yet;
    while (!invoke_heap_.empty() && invoke_heap_.front().due <= now) {
        std::pop_heap(invoke_heap_.begin(), invoke_heap_.end(), later<InvokeDue>);
        InvokeDue d = invoke_heap_.back();
        invoke_heap_.pop_back();
        Invoke& inv = invokes_[d.slot];
        if (!inv.in_use || inv.generation != d.generation) continue;
        if (d.order >= cutoff) {
            not_yet.push_back(d);
            continue;
        }
        // Copied out because release_invoke clears the operation's name and the call below may add
        // invokes and move the vector.
        Component* owner = inv.owner;
        std::string op = inv.op;
        if (inv.rate >= 0) {
            // Counts from the due time, not from now, so late frames do not shift the rhythm. Due
            // at 1.0 with rate 0.5 and run at 1.7, the next is due at 1.5 and is made in the
            // following pass. Rescheduling comes before the call so that the operation can cancel
            // itself.
            invoke_heap_.push_back({d.due + inv.rate, next_order_++, d.slot, d.generation});
            std::push_heap(invoke_heap_.begin(), invoke_heap_.end(), later<InvokeDue>);
        } else {
            release_invoke(d.slot);
        }
        if (!owner->call(op)) {
            log_error("timed call: '" + owner->name() + "' has no operation '" + op + "'");
        }
    }
    for (const InvokeDue& d : not_yet) {
        invoke_heap_.push_back(d);
        std::push_heap(invoke_heap_.begin(), invoke_heap_.end(), later<InvokeDue>);
    }
}

// ---------------------------------------------------------------- actions

void Scheduler::after(double delay, std::function<void()> action) {
    // An action has no owner and cannot be cancelled, so what it captures must still be valid when
    // it runs.
    actions_.push_back(
        {time_.frame_time_precise() + std::max(0.0, delay), next_order_++, std::move(action)});
    std::push_heap(actions_.begin(), actions_.end(), later<Action>);
}

void Scheduler::run_actions() {
    double now = time_.frame_time_precise();
    std::uint64_t cutoff = next_order_;
    std::vector<Action> not_yet;
    while (!actions_.empty() && actions_.front().due <= now) {
        std::pop_heap(actions_.begin(), actions_.end(), later<Action>);
        // Moved out of the list before it runs, since the action may call after and grow actions_.
        Action a = std::move(actions_.back());
        actions_.pop_back();
        // An action that adds another with delay 0 gives it a number at or above cutoff; it runs
        // in the next pass, so the loop ends.
        if (a.order >= cutoff) {
            not_yet.push_back(std::move(a));
            continue;
        }
        a.run();
    }
    for (Action& a : not_yet) {
        actions_.push_back(std::move(a));
        std::push_heap(actions_.begin(), actions_.end(), later<Action>);
    }
}

}  // namespace engine
