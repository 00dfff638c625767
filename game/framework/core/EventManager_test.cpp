/*
 * Checks the event hub through AppEventHub, and the priority list beneath it on its own. Handlers
 * append to one shared call log, so its contents show which handlers ran and in what order. The
 * fixture resets the seam before it takes its hub reference and again after the test, so handlers
 * do not pass from one test to the next. Some tests also read captured log lines or pool counts,
 * to check warnings and the return of borrowed lists and nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/framework/core/AppEventHub.h"

namespace game {
namespace {

std::vector<std::string> g_calls;

// Handler() binds anew at each call; two bindings to the same object and method count as equal, so
// a test can unregister without keeping the action.
struct Listener {
    std::string name;
    void OnEvent() { g_calls.push_back(name); }
    void OnLanguage(int32_t language) { g_calls.push_back(name + ":" + std::to_string(language)); }
    engine::Action<> Handler() { return engine::Action<>::Bind<&Listener::OnEvent>(this); }
};

class EventManagerTest : public ::testing::Test {
protected:
    // The hub starts empty before the test takes its reference to it.
    struct FreshHub {
        FreshHub() { engine::Seam<AppEventHub::State>::Reset(); }
    };
    void SetUp() override { g_calls.clear(); }
    // Handlers in the hub point at the fixture's listeners, so the hub is emptied before those are
    // destroyed.
    void TearDown() override { engine::Seam<AppEventHub::State>::Reset(); }
    FreshHub freshHub;
    AppEventHub& hub = AppEventHub::Instance();
    Listener a{"a"}, b{"b"}, c{"c"}, d{"d"};
};

TEST_F(EventManagerTest, HigherPrioritiesFirstThenRegistrationOrder) {
    struct Case {
        std::vector<int32_t> priorities;
        std::vector<std::string> expected;
    };
    // In the first case b and d have priority 5 and a and c have 0, so b, d run before a, c.
    const Case cases[] = {
        {{0, 5, 0, 5}, {"b", "d", "a", "c"}},   {{0, 0, 0, 1}, {"d", "a", "b", "c"}},
        {{3, 2, 1, 0}, {"a", "b", "c", "d"}},   {{0, 1, 2, 1}, {"c", "b", "d", "a"}},
        {{-1, 0, -1, 2}, {"d", "b", "a", "c"}},
    };
    Listener* listeners[] = {&a, &b, &c, &d};
    for (const Case& test : cases) {
        // Each case needs an empty hub, and the reference is taken again because the old one
        // belongs to the state just replaced.
        engine::Seam<AppEventHub::State>::Reset();
        AppEventHub& fresh = AppEventHub::Instance();
        g_calls.clear();
        for (size_t i = 0; i < 4; ++i)
            fresh.Register(AppEvent::OnAppPause, listeners[i]->Handler(), test.priorities[i]);
        fresh.Trigger(AppEvent::OnAppPause);
        EXPECT_EQ(g_calls, test.expected);
    }
}

TEST_F(EventManagerTest, TwiceRegisteredRunsTwiceAndAFreshHandlerUnregistersOne) {
    hub.Register(AppEvent::OnAppQuit, a.Handler());
    hub.Register(AppEvent::OnAppQuit, a.Handler());
    hub.Trigger(AppEvent::OnAppQuit);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a"}));
    // One call removes one of the two equal registrations, so the next trigger still calls a once.
    hub.UnRegister(AppEvent::OnAppQuit, engine::Action<>::Bind<&Listener::OnEvent>(&a));
    g_calls.clear();
    hub.Trigger(AppEvent::OnAppQuit);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, TriggerCallsACopyOfTheHandlers) {
    Listener late{"late"};
    // The first handler unregisters the second and registers a third.
    engine::Action<> first([&] {
        g_calls.push_back("first");
        hub.UnRegister(AppEvent::OnAppResume, b.Handler());
        hub.Register(AppEvent::OnAppResume, late.Handler());
    });
    hub.Register(AppEvent::OnAppResume, first);
    hub.Register(AppEvent::OnAppResume, b.Handler());
    // The copy is made before first runs, so b still runs although it is already unregistered, and
    // late waits for the next trigger.
    hub.Trigger(AppEvent::OnAppResume);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "b"}));
    g_calls.clear();
    // With first gone, the second trigger cannot register late again, and late is the only handler
    // left.
    hub.UnRegister(AppEvent::OnAppResume, first);
    hub.Trigger(AppEvent::OnAppResume);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late"}));
}

TEST_F(EventManagerTest, NestedTriggersEachHaveTheirOwnList) {
    engine::Action<> outer([&] {
        g_calls.push_back("outer");
        hub.Trigger(AppEvent::OnCrossWeek);
    });
    hub.Register(AppEvent::OnCrossDay, outer);
    hub.Register(AppEvent::OnCrossDay, a.Handler());
    hub.Register(AppEvent::OnCrossWeek, b.Handler());
    // The inner trigger borrows its own list while the outer one still walks outer and a, so b
    // runs between them.
    hub.Trigger(AppEvent::OnCrossDay);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"outer", "b", "a"}));
}

TEST_F(EventManagerTest, TriggerCallsOnlyHandlersOfItsSignature) {
    testsupport::LogCapture log;
    hub.Register(AppEvent::OnLocalizationUpdated, a.Handler());
    hub.Register(AppEvent::OnLocalizationUpdated, engine::Action<int32_t>::Bind<&Listener::OnLanguage>(&b));
    // The argument type picks the signature: int32_t reaches only b's handler, and the trigger
    // without arguments reaches only a's.
    hub.Trigger(AppEvent::OnLocalizationUpdated, int32_t{7});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:7"}));
    g_calls.clear();
    hub.Trigger(AppEvent::OnLocalizationUpdated);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));
    // Same target, other signature: not the same handler.
    hub.UnRegister(AppEvent::OnLocalizationUpdated, engine::Action<int32_t>::Bind<&Listener::OnLanguage>(&a));
    // The key still has both handlers, so the warning is the one for an unmatched handler and not
    // for a missing key.
    EXPECT_EQ(log.CountContaining(
                  "[EventManager]: EventManager: OnLocalizationUpdated does not contain registered events."),
              1);
    g_calls.clear();
    hub.Trigger(AppEvent::OnCrossYear);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(EventManagerTest, LastUnregisterRemovesTheKeyAndWarnsAfterwards) {
    testsupport::LogCapture log;
    hub.Register(AppEvent::OnAppPause, a.Handler());
    EXPECT_TRUE(hub.HasKey(AppEvent::OnAppPause));
    hub.UnRegister(AppEvent::OnAppPause, a.Handler());
    EXPECT_FALSE(hub.HasKey(AppEvent::OnAppPause));
    EXPECT_TRUE(log.Lines().empty());
    // The key was erased with its last handler, so this call finds no key and warns.
    hub.UnRegister(AppEvent::OnAppPause, a.Handler());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message, "[EventManager]: EventManager does not contain event key: OnAppPause.");
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
}

TEST_F(EventManagerTest, EmptyHandlerIsRefused) {
    testsupport::LogCapture log;
    hub.Register(AppEvent::OnAppStart, engine::Action<>());
    EXPECT_FALSE(hub.HasKey(AppEvent::OnAppStart));
    ASSERT_EQ(log.Errors(), 1);
    EXPECT_EQ(log.Lines()[0].message, "[EventManager]: Cannot add events whose callback method is null!");
}

TEST_F(EventManagerTest, FailingHandlerReachesTheCallerAndStopsTheTrigger) {
    // Priority 1 puts the throwing handler ahead of a, which therefore never runs.
    hub.Register(AppEvent::OnAppQuit, engine::Action<>([] { throw std::runtime_error("boom"); }), 1);
    hub.Register(AppEvent::OnAppQuit, a.Handler());
    const int32_t listsBefore = ListPool<engine::Action<>>::CountActive();
    EXPECT_THROW(hub.Trigger(AppEvent::OnAppQuit), std::runtime_error);
    EXPECT_TRUE(g_calls.empty());
    // The borrowed list is released while the exception unwinds, so the count is back where it
    // was.
    EXPECT_EQ(ListPool<engine::Action<>>::CountActive(), listsBefore);
}

TEST_F(EventManagerTest, NodesGoBackToTheSharedPool) {
    auto& pool = PriorityDelegateList::pool();
    hub.Register(AppEvent::OnAppIdle, a.Handler());
    // The baseline already counts a's node, so removing both handlers ends one below it.
    const int32_t active = pool.CountActive();
    hub.Register(AppEvent::OnAppIdle, b.Handler());
    EXPECT_EQ(pool.CountActive(), active + 1);
    hub.UnRegister(AppEvent::OnAppIdle, b.Handler());
    hub.UnRegister(AppEvent::OnAppIdle, a.Handler());
    EXPECT_EQ(pool.CountActive(), active - 1);
    PriorityDelegateNode node;
    node.Initialize(5, AnyDelegate(a.Handler()));
    EXPECT_EQ(node.ToString(), "Priority: 5, Delegate: ");
}

TEST(PriorityDelegateListTest, RemoveTakesHeadThenTailThenFirstFromTheSecond) {
    Listener x{"x"}, y{"y"};
    const AnyDelegate hx(x.Handler()), hy(y.Handler());
    PriorityDelegateList list(0, hx);
    list.Add(0, hy);
    list.Add(0, hx);
    list.Add(0, hy);              // x y x y
    EXPECT_TRUE(list.Remove(hy)); // the tail
    EXPECT_TRUE(list.Remove(hy)); // the first from the second on
    std::vector<PriorityDelegateNode*> nodes;
    for (PriorityDelegateNode* n = list.Head(); n != nullptr; n = n->Next)
        nodes.push_back(n);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->MyDelegate(), hx);
    EXPECT_EQ(nodes[1]->MyDelegate(), hx);
    // Taking out the middle y must join the two x nodes again in both directions.
    EXPECT_EQ(nodes[1]->Prev, nodes[0]);
    EXPECT_FALSE(list.Remove(hy));
    EXPECT_TRUE(list.Remove(hx));
    EXPECT_TRUE(list.Remove(hx));
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(list.Remove(hx));
}

} // namespace
} // namespace game
