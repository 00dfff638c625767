/*
 * Drives the hub through registering, triggering and resetting, and checks the comparer and the
 * key names beside it. The hub is shared by the whole run, so the tests that register handlers
 * reset its state before and after. Their handlers capture local vectors by reference, which makes
 * the reset at the end necessary: a handler left behind would write to a vector that is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Seam.h"
#include "game/shell/events/GameEventHub.h"

namespace game {
namespace {

TEST(GameEventHubTrigger, RunsHandlersByPriorityWithTheirPayload) {
    engine::Seam<GameEventHub::State>::Reset();
    std::vector<std::string> calls;
    GameEventHub::Instance().Register(GameEvent::UpdateAssetText, engine::Action<int32_t>([&](int32_t t) {
                                          calls.push_back("low " + std::to_string(t));
                                      }),
                                      0);
    // Registered second but with priority 5 against 0, so it has to run first; plain registration
    // order would give "low 2" before "high 2".
    GameEventHub::Instance().Register(GameEvent::UpdateAssetText, engine::Action<int32_t>([&](int32_t t) {
                                          calls.push_back("high " + std::to_string(t));
                                      }),
                                      5);
    GameEventHub::Instance().Register(GameEvent::CoinFlyHit,
                                      engine::Action<int32_t, int32_t>([&](int32_t a, int32_t b) {
                                          calls.push_back(std::to_string(a + b));
                                      }),
                                      0);
    // Any payload travels; the hub itself knows nothing of the asset types above it.
    GameEventHub::Instance().Trigger<int32_t>(GameEvent::UpdateAssetText, 2);
    GameEventHub::Instance().Trigger<int32_t, int32_t>(GameEvent::CoinFlyHit, 3, 4);
    GameEventHub::Instance().Trigger(GameEvent::OnAdRemoved); // no handlers: nothing happens
    // The payload 2 reaches both handlers, 3 and 4 arrive as two values and add up to 7, and
    // OnAdRemoved leaves no entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"high 2", "low 2", "7"}));
    engine::Seam<GameEventHub::State>::Reset();
    EXPECT_EQ(GameEventHub::Instance().KeyCount(), 0u);
}

TEST(GameEventHubTrigger, ComparerUsesTheValue) {
    const GameEventComparer comparer;
    // The range ends at 11 so that Max is covered too; each hash must equal the enumerator's
    // number.
    for (int32_t v = 0; v <= 11; ++v) {
        const auto e = static_cast<GameEvent>(v);
        EXPECT_TRUE(comparer.Equals(e, e));
        EXPECT_EQ(comparer.GetHashCode(e), static_cast<size_t>(v));
    }
    EXPECT_EQ(EventKeyName(GameEvent::ExtraContainerADRewarded), "ExtraContainerADRewarded");
    // 12 lies past Max and has no name, so its decimal value comes back.
    EXPECT_EQ(EventKeyName(static_cast<GameEvent>(12)), "12");
}

TEST(GameEventHubTrigger, PurchaseEventCarriesTheProductId) {
    engine::Seam<GameEventHub::State>::Reset();
    EXPECT_EQ(static_cast<int32_t>(GameEvent::OnProductPurchaseSuccessed), 10);
    EXPECT_EQ(static_cast<int32_t>(GameEvent::Max), 11);
    EXPECT_EQ(EventKeyName(GameEvent::OnProductPurchaseSuccessed), "OnProductPurchaseSuccessed");
    std::vector<std::string> bought;
    GameEventHub::Instance().Register(GameEvent::OnProductPurchaseSuccessed,
                                      engine::Action<std::string>([&](std::string id) { bought.push_back(id); }));
    // Built as a std::string so that the payload has the type the handler was registered with.
    GameEventHub::Instance().Trigger(GameEvent::OnProductPurchaseSuccessed, std::string("remove_ads"));
    EXPECT_EQ(bought, std::vector<std::string>{"remove_ads"});
    engine::Seam<GameEventHub::State>::Reset();
}

} // namespace
} // namespace game
