/*
 * Tests the read-only list and dictionary views against containers that the tests own and change.
 * Each view holds only a pointer to its container, so changes made after binding must show through
 * it. The other cases cover reads out of range, unbound views and a list that grows during a walk.
 */
#include <map>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "game/framework/util/ReadOnlyDict.h"
#include "game/framework/util/ReadOnlyList.h"
#include "engine/log/testing/LogCapture.h"

namespace {

using game::ReadOnlyDict;
using game::ReadOnlyList;

TEST(ReadOnlyListTest, IsALiveViewOfItsOwnersList) {
    std::vector<int32_t> owned{1, 2, 3};
    const ReadOnlyList<int32_t> view(owned);
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view.LastItem(), 3);
    // Growing may move the elements, but the view points at the vector itself and so stays valid.
    owned.push_back(4);
    EXPECT_EQ(view.Count(), 4);
    EXPECT_EQ(view.LastItem(), 4);
    EXPECT_TRUE(view.Contains(2));
    EXPECT_FALSE(view.Contains(9));
    std::vector<int32_t> walked;
    for (const int32_t v : view)
        walked.push_back(v);
    EXPECT_EQ(walked, owned);
    EXPECT_THROW(view[4], std::out_of_range);
    EXPECT_THROW(view[-1], std::out_of_range);
}

TEST(ReadOnlyListTest, EmptyAndUnboundViewsFailTheirReads) {
    std::vector<std::string> empty;
    ReadOnlyList<std::string> view(empty);
    // Count is 0, so LastItem asks for index -1 and fails the range check.
    EXPECT_THROW(view.LastItem(), std::out_of_range);
    view.SetList(nullptr);
    EXPECT_TRUE(view.IsNull());
    EXPECT_THROW(view.Count(), std::logic_error);
    EXPECT_TRUE(ReadOnlyList<int32_t>().IsNull());
}

TEST(ReadOnlyListTest, AChangeDuringAWalkFailsTheWalk) {
    std::vector<int32_t> owned{1, 2, 3};
    const ReadOnlyList<int32_t> view(owned);
    // The push at value 1 makes the size 4 while the iterator remembers 3, so its next step throws
    // before another element is read.
    EXPECT_THROW(
        {
            for (const int32_t v : view)
                if (v == 1) owned.push_back(5);
        },
        std::logic_error);
}

TEST(ReadOnlyDictTest, IsALiveViewOfItsOwnersDictionary) {
    std::map<std::string, int32_t> owned{{"a", 1}};
    // An ordered map makes the key walk predictable, which the "ab" comparison below needs.
    ReadOnlyDict<std::string, int32_t, std::map<std::string, int32_t>> view;
    view.SetDic(&owned);
    owned["b"] = 2;
    EXPECT_EQ(view.Count(), 2);
    EXPECT_EQ(view["b"], 2);
    EXPECT_THROW(view["c"], std::out_of_range);
    // Starting from 7 shows that a failed lookup overwrites the output with 0 rather than leaving
    // it alone.
    int32_t value = 7;
    EXPECT_FALSE(view.TryGetValue("c", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(view.ContainsKey("a"));
    std::string keys;
    for (const auto& k : view.Keys())
        keys += k;
    EXPECT_EQ(keys, "ab");
    int32_t sum = 0;
    for (const int32_t v : view.Values())
        sum += v;
    EXPECT_EQ(sum, 3);
    int32_t pairs = 0;
    for (const auto& [k, v] : view)
        pairs += v;
    EXPECT_EQ(pairs, 3);
}

TEST(ReadOnlyDictTest, BindingToNothingLogsAndLeavesTheViewUnbound) {
    std::unordered_map<int32_t, int32_t> owned{{1, 1}};
    ReadOnlyDict<int32_t, int32_t> view;
    // Binding a real dictionary first shows that a null binding also drops the earlier one.
    view.SetDic(&owned);
    testsupport::LogCapture log;
    view.SetDic(nullptr);
    EXPECT_TRUE(
        log.Contains("[UtilModule]: Create readOnlyIntList failed, the incoming list cannot be null."));
    EXPECT_THROW(view.Count(), std::logic_error);
}

} // namespace
