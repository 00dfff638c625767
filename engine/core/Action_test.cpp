/*
 * Checks when two actions compare equal and how an event treats duplicates, removal and changes
 * made while it runs. Handlers leave their trace in counters or a vector, so the order and number
 * of calls can be read back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Action.h"

namespace engine {
namespace {

struct Target {
    int hits = 0;
    void OnTick() { ++hits; }
    void OnOther() { hits += 100; }
};

TEST(ActionTest, BoundActionsCompareByTargetAndFunction) {
    Target a, b;
    EXPECT_EQ(Action<>::Bind<&Target::OnTick>(&a), Action<>::Bind<&Target::OnTick>(&a));
    EXPECT_FALSE(Action<>::Bind<&Target::OnTick>(&a) == Action<>::Bind<&Target::OnTick>(&b));
    EXPECT_FALSE(Action<>::Bind<&Target::OnTick>(&a) == Action<>::Bind<&Target::OnOther>(&a));
    // A copied lambda action equals its source, while two separately written lambdas differ even
    // with the same empty body.
    Action<> lambda = [] {};
    Action<> copy = lambda;
    Action<> other = [] {};
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == other);
}

TEST(EventTest, DuplicatesRunTwiceAndRemoveTakesTheLast) {
    Target t;
    Event<> e;
    e += Action<>::Bind<&Target::OnTick>(&t);
    e += Action<>::Bind<&Target::OnTick>(&t);
    e.Invoke();
    EXPECT_EQ(t.hits, 2);
    e -= Action<>::Bind<&Target::OnTick>(&t);
    e.Invoke();
    EXPECT_EQ(t.hits, 3);
    e -= Action<>::Bind<&Target::OnOther>(&t);  // not registered: nothing happens
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, InvokeCallsACopySoHandlersMayChangeTheList) {
    Event<int> e;
    std::vector<int> seen;
    Action<int> second = [&](int v) { seen.push_back(v * 10); };
    Action<int> first = [&](int v) {
        seen.push_back(v);
        e.Remove(second);
        e.Add([&](int w) { seen.push_back(w * 100); });
    };
    e += first;
    e += second;
    e.Invoke(1);
    // The first handler records 1, removes the second and adds a third; the running call still
    // reaches the second, giving 10, and never the third.
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
}

} // namespace
} // namespace engine
