/*
 * Follows clones through preloading, handing out, giving back and clearing, reading the pool's
 * counters and the clones' transforms after each step. The fixture holds a Player and an inactive
 * template, and calls Init before each test because Clear drops the shared parent. Callbacks are
 * used as probes that count calls or record the scale at that moment.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Player.h"
#include "game/framework/util/CloneObjectPool.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

class CloneObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override { CloneObjectPool::Init(); }
    engine::Player player;
    // Inactive on purpose, so a pool that activated its clones would be noticed.
    engine::Prefab nut{"Nut", nlohmann::json{{"name", "Nut"}, {"active", false}}};
};

TEST_F(CloneObjectPoolTest, SmallCapacitiesAreRaisedToFour) {
    const std::pair<int32_t, int32_t> cases[] = {{4, 4}, {2, 4}, {5, 5}};
    for (const auto& [asked, stored] : cases)
        EXPECT_EQ(CloneObjectPool(&nut, asked).capacity(), stored);
    EXPECT_THROW(CloneObjectPool(nullptr, 4), std::invalid_argument);
}

TEST_F(CloneObjectPoolTest, PreloadsAtZeroScaleOnlyWhenAsked) {
    int preloaded = 0;
    // The smaller of 32 and 8 is preloaded, and the callback runs once for each clone.
    CloneObjectPool loaded(&nut, 32, nullptr, true, 8, {}, {}, [&](engine::GameObject*) { ++preloaded; });
    EXPECT_EQ(loaded.CountAll(), 8);
    EXPECT_EQ(loaded.CountInactive(), 8);
    EXPECT_EQ(preloaded, 8);
    engine::GameObject* clone = loaded.Get();
    EXPECT_EQ(clone->transform()->parent(), CloneObjectPool::DefaultParent());
    EXPECT_EQ(clone->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(clone->activeSelf()); // the pool never changes the active state
    CloneObjectPool lazy(&nut, 32, nullptr, false, 8);
    EXPECT_EQ(lazy.CountAll(), 0);
}

TEST_F(CloneObjectPoolTest, RecycledCloneComesBackAtZeroScaleUntilAfterTheCallback) {
    // Starts at a scale the pool does not set, so a zero later proves that the callback saw the
    // idle clone.
    glm::vec3 seen{-1.0f};
    CloneObjectPool pool(&nut, 4, nullptr, false, 0,
                         [&](engine::GameObject* go) { seen = go->transform()->localScale(); });
    engine::GameObject* parent = engine::GameObject::Create("Board");
    engine::GameObject* clone = pool.Get(parent->transform());
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    pool.Recycle(clone);
    // An idle clone is reused before a new one is made. Passing the default parent does not move
    // it.
    EXPECT_EQ(pool.Get(CloneObjectPool::DefaultParent()), clone);
    EXPECT_EQ(seen, glm::vec3(0.0f));
    EXPECT_EQ(clone->transform()->parent(), parent->transform()); // left where it was
    EXPECT_EQ(clone->transform()->localScale(), glm::vec3(1.0f));
}

TEST_F(CloneObjectPoolTest, FullPoolDestroysTheCloneGivenBack) {
    testsupport::LogCapture log;
    int recycled = 0;
    CloneObjectPool pool(&nut, 4, nullptr, false, 0, {}, [&](engine::GameObject*) { ++recycled; });
    std::vector<engine::GameObject*> clones;
    // One more than the capacity of 4, so the last Get makes the total 5 and logs.
    for (int i = 0; i < 5; ++i)
        clones.push_back(pool.Get());
    EXPECT_EQ(log.Errors(), 1); // the fifth exceeded the capacity
    // The first four fill the idle list. The fifth is destroyed, which brings the total from 5
    // back to 4, yet its callback still runs.
    for (engine::GameObject* c : clones)
        pool.Recycle(c);
    EXPECT_EQ(pool.CountInactive(), 4);
    EXPECT_EQ(pool.CountAll(), 4);
    EXPECT_EQ(recycled, 5);
    engine::Ref<engine::GameObject> fifth = clones[4];
    // Destruction is seen after a step of the player, so the handle is tested only then.
    player.Step(0.016);
    EXPECT_FALSE(fifth);
    pool.Recycle(nullptr);
    EXPECT_EQ(recycled, 5);
}

TEST_F(CloneObjectPoolTest, ClearForgetsTheSharedParentUntilInit) {
    CloneObjectPool pool(&nut, 4, nullptr, true, 2);
    engine::Transform* firstRoot = CloneObjectPool::DefaultParent();
    pool.Clear();
    EXPECT_EQ(pool.CountAll(), 0);
    EXPECT_EQ(CloneObjectPool::DefaultParent(), nullptr);
    // The template is gone, so nothing can be instantiated and the result is null.
    EXPECT_EQ(pool.Get(), nullptr);
    CloneObjectPool other(&nut, 4);
    // This pool still has its own template, but the shared parent was dropped, so its clone has
    // none.
    EXPECT_EQ(other.Get()->transform()->parent(), nullptr);
    CloneObjectPool::Init();
    // Clear does not destroy the first root, so the new one cannot have taken over its address.
    EXPECT_NE(CloneObjectPool::DefaultParent(), firstRoot);
    EXPECT_NE(CloneObjectPool::DefaultParent(), nullptr);
}

} // namespace
} // namespace game
