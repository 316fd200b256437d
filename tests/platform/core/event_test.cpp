/*
 * Exercises an event that keeps each handler under an owner pointer: subscribe adds one, raise
 * calls them in turn, and unsubscribe removes by the same pointer. The uninitialised locals serve
 * only as distinct addresses, and their values are never read. Handlers that subscribe or
 * unsubscribe while a raise is running are covered too.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EventTest, HandlersRunInSubscriptionOrder) {
    engine::Event<int> e;
    std::string seen;
    int a, b;
    e.subscribe(&a, [&](int v) { seen += "a" + std::to_string(v); });
    e.subscribe(&b, [&](int v) { seen += "b" + std::to_string(v); });
    e.raise(1);
    EXPECT_EQ(seen, "a1b1");
    e.unsubscribe(&a);
    e.raise(2);
    EXPECT_EQ(seen, "a1b1b2");
    EXPECT_FALSE(e.is_subscribed(&a));
    EXPECT_TRUE(e.has_subscribers());
}

TEST(EventTest, ChangesDuringARaiseAreSafe) {
    engine::Event<> e;
    std::string seen;
    int a, b, c;
    // a removes b before b's turn, and adds c, which first runs next time.
    e.subscribe(&a, [&] {
        seen += "a";
        e.unsubscribe(&b);
        e.subscribe(&c, [&] { seen += "c"; });
    });
    e.subscribe(&b, [&] { seen += "b"; });
    e.raise();
    EXPECT_EQ(seen, "a");
    seen.clear();
    // With a gone nothing subscribes c again, so c is seen once.
    e.unsubscribe(&a);
    e.raise();
    EXPECT_EQ(seen, "c");
}

TEST(EventTest, AHandlerMayRemoveItself) {
    engine::Event<> e;
    int count = 0;
    int me;
    e.subscribe(&me, [&] {
        ++count;
        e.unsubscribe(&me);
    });
    e.raise();
    e.raise();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(e.has_subscribers());
}

}  // namespace
