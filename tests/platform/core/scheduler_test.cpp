// Timed calls and sequences: waits, time scale, stopping and ownership.
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using testing_support::CallLog;
using testing_support::kFrame;
using testing_support::TestWorld;

// Gives the tests something to call and to run: two operations for timed calls and several
// sequences, all writing to one log. log must be set before any of them runs, because none checks
// it for null.
class Timed : public engine::Component {
  public:
    CallLog* log = nullptr;
    // The strings are the names that invoke() and cancel_invoke() are given in the tests.
    static void register_messages(engine::MessageTable& t) {
        t.on("Ping", &Timed::Ping);
        t.on("Pong", &Timed::Pong);
    }
    void Ping() { log->add("ping@" + std::to_string(world().time().frame_count())); }
    void Pong() { log->add("pong"); }

    // The label is taken by value so that it lives in the coroutine's own frame; a reference could
    // dangle by the time the wait ends and the second entry is written.
    engine::Sequence waiter(engine::WaitRequest wait, std::string label) {
        log->add(label + ":begin");
        co_await wait;
        log->add(label + ":end@" + std::to_string(world().time().frame_count()));
    }
    // Has no end of its own: it logs "0" on starting and the next number in each frame after that,
    // so it runs until something stops it.
    engine::Sequence counter(std::string label) {
        for (int i = 0;; ++i) {
            log->add(label + std::to_string(i));
            co_await engine::next_frame();
        }
    }
    engine::Sequence inner() {
        log->add("inner:begin");
        co_await engine::next_frame();
        log->add("inner:end");
    }
    // Waiting on inner() starts it at once, and outer goes on only when inner has finished.
    engine::Sequence outer() {
        log->add("outer:begin");
        co_await inner();
        log->add("outer:end");
    }
};

// log is declared before world and so is destroyed after it, which keeps the components' log
// pointers good while the world is torn down. timed is borrowed from the world and dangles once
// the component is destroyed.
struct Fixture {
    CallLog log;
    TestWorld world;
    Timed* timed;
    Fixture() {
        timed = &world.create_object("timed").add_component<Timed>();
        timed->log = &log;
    }
};

TEST(TimedCalls, FireOnceAfterTheirDelayInScaledTime) {
    Fixture f;
    f.world.step(kFrame);  // frame 1
    // 0.05 s is three frames of 1/60 s, so a call made in frame 1 is due in frame 4.
    f.timed->invoke("Ping", 0.05f);
    EXPECT_TRUE(f.timed->is_invoking());
    EXPECT_TRUE(f.timed->is_invoking("Ping"));
    EXPECT_FALSE(f.timed->is_invoking("Pong"));
    f.world.run_frames(2);  // 1/30 s later: not yet
    EXPECT_TRUE(f.log.entries.empty());
    f.world.run_frames(2);
    EXPECT_EQ(f.log.joined(), "ping@4");
    EXPECT_FALSE(f.timed->is_invoking());
}

TEST(TimedCalls, CancelAllAndByName) {
    Fixture f;
    f.timed->invoke("Ping", 0.1f);
    f.timed->invoke("Pong", 0.1f);
    f.timed->invoke("Pong", 0.2f);
    // Cancelling by name drops both pending Pongs, not just the first, and leaves Ping to run.
    f.timed->cancel_invoke("Pong");
    f.world.run_seconds(0.5f);
    EXPECT_EQ(f.log.count("pong"), 0);
    EXPECT_EQ(f.log.entries.size(), 1u);

    f.log.clear();
    f.timed->invoke("Ping", 0.1f);
    f.timed->invoke_repeating("Pong", 0.1f, 0.1f);
    f.timed->cancel_invoke();
    EXPECT_FALSE(f.timed->is_invoking());
    f.world.run_seconds(0.5f);
    EXPECT_TRUE(f.log.entries.empty());
}

TEST(TimedCalls, RepeatingCallsKeepTheirRate) {
    Fixture f;
    f.timed->invoke_repeating("Pong", 0.1f, 0.25f);
    // Frames of 0.01 s are much finer than the interval; a fifth call would fall at 1.1 s, after
    // the run has ended.
    f.world.run_seconds(1.0f, 0.01f);
    EXPECT_EQ(f.log.count("pong"), 4);  // 0.1, 0.35, 0.6, 0.85
}

TEST(TimedCalls, StandStillAtTimeScaleZero) {
    Fixture f;
    f.timed->invoke("Pong", 0.1f);
    f.world.time().set_time_scale(0);
    f.world.run_seconds(1.0f);
    EXPECT_TRUE(f.log.entries.empty());
    f.world.time().set_time_scale(1);
    // The second spent at scale zero used up none of the delay, so the full 0.1 s still has to
    // pass here.
    f.world.run_seconds(0.2f);
    EXPECT_EQ(f.log.joined(), "pong");
}

TEST(TimedCalls, UnknownOperationIsLogged) {
    Fixture f;
    // Capturing starts before invoke(), so the error is counted whether the call or the following
    // frame reports it.
    engine::LogCapture logs;
    f.timed->invoke("NoSuchThing", 0);
    f.world.step(kFrame);
    EXPECT_EQ(logs.count(engine::LogLevel::Error, "has no operation 'NoSuchThing'"), 1);
}

TEST(TimedCalls, EndWithTheirComponent) {
    Fixture f;
    f.timed->invoke("Pong", 0.1f);
    // Only the component is destroyed, not its object, and that is enough to drop the pending
    // call.
    f.world.destroy(f.timed);
    f.world.run_seconds(0.5f);
    EXPECT_TRUE(f.log.entries.empty());
}

TEST(Sequences, RunAtOnceUpToTheirFirstWait) {
    Fixture f;
    f.timed->start_sequence(f.timed->waiter(engine::next_frame(), "s"));
    EXPECT_EQ(f.log.joined(), "s:begin");
    f.world.step(kFrame);
    EXPECT_EQ(f.log.joined(), "s:begin,s:end@1");
    EXPECT_EQ(f.timed->running_sequence_count(), 0);
}

TEST(Sequences, ScaledWaitsStandStillAtTimeScaleZeroRealtimeWaitsDoNot) {
    Fixture f;
    f.world.time().set_time_scale(0);
    f.timed->start_sequence(f.timed->waiter(engine::wait_seconds(0.1f), "scaled"));
    f.timed->start_sequence(f.timed->waiter(engine::wait_realtime(0.1f), "real"));
    // Frames go on being counted at time scale zero, which is why the realtime wait can end in
    // frame 6 while the scaled one has not moved.
    f.world.run_seconds(0.5f);
    EXPECT_EQ(f.log.joined(), "scaled:begin,real:begin,real:end@6");  // 0.1 s at 60 fps
    f.world.time().set_time_scale(1);
    f.world.run_seconds(0.2f);
    EXPECT_NE(f.log.joined().find("scaled:end"), std::string::npos);
}

TEST(Sequences, PhysicsStepWaitsFollowTheFixedStep) {
    Fixture f;
    int steps_seen = 0;
    struct Stepper : engine::Component {
        int* seen;
        engine::Sequence run() {
            for (;;) {
                co_await engine::next_fixed_step();
                ++*seen;
            }
        }
    };
    auto& s = f.world.create_object().add_component<Stepper>();
    s.seen = &steps_seen;
    s.start_sequence(s.run());
    f.world.run_seconds(1.0f);  // 60 frames of 1/60 s: 50 physics steps
    // 50 steps in 60 frames means a step of 0.02 s and at least ten frames without any step, so
    // this wait must not be tied to frames.
    EXPECT_EQ(steps_seen, 50);
    f.world.time().set_time_scale(0);
    f.world.run_seconds(1.0f);
    EXPECT_EQ(steps_seen, 50);
}

TEST(Sequences, StopByNameAndAll) {
    Fixture f;
    f.timed->start_sequence(f.timed->counter("a"), "a");
    f.timed->start_sequence(f.timed->counter("b"), "b");
    f.world.step(kFrame);
    EXPECT_TRUE(f.timed->is_sequence_running("a"));
    f.timed->stop_sequence("a");
    EXPECT_FALSE(f.timed->is_sequence_running("a"));
    EXPECT_TRUE(f.timed->is_sequence_running("b"));
    f.world.step(kFrame);
    // a0 and b0 come from starting, a1 and b1 from the first frame; after "a" is stopped, the
    // second frame adds b2 alone.
    EXPECT_EQ(f.log.joined(), "a0,b0,a1,b1,b2");
    f.timed->stop_all_sequences();
    f.world.run_frames(3);
    EXPECT_EQ(f.log.joined(), "a0,b0,a1,b1,b2");
    EXPECT_EQ(f.world.scheduler().sequence_count(), 0u);
}

TEST(Sequences, NestedSequenceRunsInsideItsCaller) {
    Fixture f;
    f.timed->start_sequence(f.timed->outer(), "outer");
    EXPECT_EQ(f.log.joined(), "outer:begin,inner:begin");
    // One frame is enough for both: when inner ends, outer resumes in the same frame instead of
    // waiting for another.
    f.world.step(kFrame);
    EXPECT_EQ(f.log.joined(), "outer:begin,inner:begin,inner:end,outer:end");
    EXPECT_FALSE(f.timed->is_sequence_running("outer"));

    // Stopping the caller also ends the nested one.
    f.log.clear();
    f.timed->start_sequence(f.timed->outer(), "outer");
    f.timed->stop_sequence("outer");
    f.world.run_frames(2);
    EXPECT_EQ(f.log.joined(), "outer:begin,inner:begin");
}

TEST(Sequences, EndWithTheirComponentAndOnDeactivation) {
    Fixture f;
    f.timed->start_sequence(f.timed->counter("c"));
    f.world.step(kFrame);
    f.timed->game_object().set_active(false);
    f.world.run_frames(2);
    EXPECT_EQ(f.log.joined(), "c0,c1");
    // Activating the object again does not revive the old sequence: no c2 follows in the log, only
    // the d0 of the newly started one.
    f.timed->game_object().set_active(true);
    f.timed->start_sequence(f.timed->counter("d"));
    f.world.destroy(&f.timed->game_object());
    f.world.run_frames(2);
    EXPECT_EQ(f.log.joined(), "c0,c1,d0");
    EXPECT_EQ(f.world.scheduler().sequence_count(), 0u);
}

TEST(Sequences, ASequenceThatStopsItselfEndsAtItsNextWait) {
    CallLog log;
    TestWorld world;
    struct SelfStopper : engine::Component {
        CallLog* log;
        engine::Sequence run() {
            log->add("before");
            // Stopping does not cut the coroutine off in mid-run. It carries on to its next
            // co_await and is ended there, so code between the two still executes.
            stop_all_sequences();
            log->add("after stop");
            co_await engine::next_frame();
            log->add("never");
        }
    };
    auto& c = world.create_object().add_component<SelfStopper>();
    // Must precede start_sequence(), since run() writes to the log before its first wait.
    c.log = &log;
    c.start_sequence(c.run());
    world.run_frames(2);
    EXPECT_EQ(log.joined(), "before,after stop");
    EXPECT_EQ(world.scheduler().sequence_count(), 0u);
}

TEST(Sequences, DestroyingTheOwnerFromInsideIsSafe) {
    CallLog log;
    TestWorld world;
    struct Blinker : engine::Component {
        CallLog* log;
        engine::Sequence run() {
            co_await engine::wait_seconds(0.1f);
            world().destroy(&game_object());
            // log is a member of the component just destroyed, so the component's memory has to
            // last until the sequence reaches its next wait.
            log->add("destroyed self");
            co_await engine::next_frame();
            log->add("never");
        }
    };
    auto& c = world.create_object().add_component<Blinker>();
    c.log = &log;
    c.start_sequence(c.run());
    world.run_seconds(0.5f);
    EXPECT_EQ(log.joined(), "destroyed self");
    EXPECT_EQ(world.object_count(), 0u);
}

TEST(Sequences, ThousandsWaitingResumeInTheOrderTheyBeganWaiting) {
    Fixture f;
    std::vector<int> order;
    struct Waiter : engine::Component {
        std::vector<int>* order;
        engine::Sequence run(int i, float t) {
            co_await engine::wait_seconds(t);
            order->push_back(i);
        }
    };
    auto& w = f.world.create_object().add_component<Waiter>();
    w.order = &order;
    // Delays of 0, 0.05 and 0.1 s go to a thousand sequences each. The expected order is 0, 3, ...
    // 2997, then 1, 4, ... 2998, then 2, 5, ... 2999.
    for (int i = 0; i < 3000; ++i) w.start_sequence(w.run(i, (i % 3) * 0.05f));
    f.world.run_seconds(0.5f);
    ASSERT_EQ(order.size(), 3000u);
    // Same delay: first come, first served; shorter delays first.
    for (std::size_t i = 1; i < order.size(); ++i) {
        // i % 3 stands for the delay. At the change from 2997 to 1 the remainders are 0 and 1, so
        // the second check applies and passes.
        int a = order[i - 1], b = order[i];
        if (a % 3 == b % 3)
            EXPECT_LT(a, b);
        else
            EXPECT_LT(a % 3, b % 3);
    }
}

}  // namespace
