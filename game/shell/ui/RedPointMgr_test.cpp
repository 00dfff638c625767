/*
 * Drives the badge tree through the manager's id calls and checks counts, callback order and log
 * lines. The cases share one singleton, so the fixture resets it around each of them and builds a
 * small tree of its own. Callbacks append to local vectors, which lets a case check both how often
 * a listener fired and with which values.
 */
#include "game/shell/ui/RedPointMgr.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace game {
namespace {

// A tree of A with the leaves A_B and A_C; ids 0 to 2.
class RedPointTest : public ::testing::Test {
protected:
    void SetUp() override {
        RedPointMgr::ResetForTests();
        mgr().InitRedPointTree({{0, "A"}, {1, "A_B"}, {2, "A_C"}});
    }
    void TearDown() override { RedPointMgr::ResetForTests(); }
    static RedPointMgr& mgr() { return RedPointMgr::Instance(); }
};

TEST_F(RedPointTest, LeavesAddUpInTheParentWhoseStateFiresOnceAtTheFirstBadge) {
    std::vector<bool> states;
    std::vector<int32_t> nums;
    mgr().RegistNodeCallback(0, RedPointNode::StateCallback([&](bool on) { states.push_back(on); }));
    mgr().RegistNodeCallback(0, RedPointNode::NumCallback([&](int32_t n) { nums.push_back(n); }));
    mgr().SetRedPointNodeNum(1, 2);
    mgr().SetRedPointNodeNum(2, 3);
    EXPECT_EQ(mgr().GetRedPointNodeNum(0), 5);
    // The parent goes 0 to 2 to 5. Only the first step crosses zero, so the state listener fires
    // once while the count listener hears both sums.
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_EQ(nums, (std::vector<int32_t>{2, 5}));
    // The same count again fires nothing.
    mgr().SetRedPointNodeNum(2, 3);
    EXPECT_EQ(nums.size(), 2u);
    // Clearing the parent clears its leaves first, then the parent.
    mgr().ClearRedPointNodeNum(0);
    EXPECT_EQ(mgr().GetRedPointNodeNum(1), 0);
    EXPECT_EQ(mgr().GetRedPointNodeNum(0), 0);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(RedPointTest, CountsNeverGoBelowZeroAndWarn) {
    struct Case {
        bool set;
        int32_t value;
    };
    // Both ways below zero start from 2: the change by -5 gives -3 and is raised to 0, and the set
    // to -1 is raised to 0 as well.
    for (const Case c : {Case{false, -5}, Case{true, -1}}) {
        SCOPED_TRACE(c.set);
        // The callback of the previous pass refers to that pass's states vector, which is gone by
        // now. Without this call, setting the count to 2 below would write to it.
        mgr().ClearNodeCallback(1);
        mgr().SetRedPointNodeNum(1, 2);
        std::vector<bool> states;
        // Registered after the count is set to 2, so the rise from zero is not recorded and the
        // drop alone is expected.
        mgr().RegistNodeCallback(1, RedPointNode::StateCallback([&](bool on) { states.push_back(on); }));
        testsupport::LogCapture log;
        if (c.set) {
            mgr().SetRedPointNodeNum(1, c.value);
        } else {
            mgr().ChangeRedPointNodeNum(1, c.value);
        }
        EXPECT_EQ(mgr().GetRedPointNodeNum(1), 0);
        EXPECT_EQ(log.CountContaining("[RedpointModule]: Incorrect redpoint node value."), 1);
        EXPECT_EQ(states, std::vector<bool>{false});
        EXPECT_EQ(mgr().GetRedPointNodeNum(0), 0);
    }
}

TEST_F(RedPointTest, InnerNodesAreNotSetAndUnknownIdsAnswerZero) {
    testsupport::LogCapture log;
    // Node 0 has children, so its count can come only from them; the call logs an error and leaves
    // it at 0.
    mgr().SetRedPointNodeNum(0, 4);
    EXPECT_EQ(log.CountContaining("Only the last node of the redpoint tree can call this func"), 1);
    EXPECT_EQ(mgr().GetRedPointNodeNum(0), 0);
    EXPECT_EQ(mgr().GetRedPointNodeNum(7), 0);
    EXPECT_EQ(log.CountContaining("The node 7 not exist in redpoint system tree."), 1);
}

TEST_F(RedPointTest, AChildBeforeItsParentIsReportedAndLeftOut) {
    testsupport::LogCapture log;
    // When "X_Y" is read, "X" is not in the map yet. The rebuild goes on past the error, so "X"
    // itself still exists.
    mgr().InitRedPointTree({{0, "X_Y"}, {1, "X"}});
    EXPECT_EQ(log.CountContaining("Redpoint tree node is wrong, the node X is non-exist, it should be the parent "
                                  "node of X_Y node."),
              1);
    EXPECT_EQ(mgr().Find("X_Y"), nullptr);
    ASSERT_NE(mgr().Find("X"), nullptr);
    // The shipped table holds the root alone.
    mgr().InitRedPointTree();
    ASSERT_NE(mgr().Find("ROOT"), nullptr);
    // A root without children counts as a leaf, which is why it takes a count directly.
    mgr().SetRedPointNodeNum(static_cast<int32_t>(RedPointNodeId::Root), 3);
    EXPECT_EQ(mgr().GetRedPointNodeNum(static_cast<int32_t>(RedPointNodeId::Root)), 3);
}

} // namespace
} // namespace game
