/*
 * Checks the generic object pool first, then the list, view and string builder pools. The generic
 * tests build a local pool through MakePool, with counters that show when the hooks run. The other
 * pools are reached through static calls, so their tests compare addresses or counts taken before
 * and after and give back what they took. Move-only pointers make each change of ownership
 * visible.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/framework/util/ListPool.h"
#include "game/framework/util/ObjectPool.h"
#include "game/framework/util/ReadOnlyListPool.h"
#include "game/framework/util/StringBuilderPool.h"
#include "engine/log/testing/LogCapture.h"

namespace game {
namespace {

struct Item {
    int32_t uses = 0;
};
using ItemPtr = std::unique_ptr<Item>;

// The hooks keep the counter pointers themselves, so the counters must outlive the pool. A null
// pointer leaves that hook without effect.
ObjectPool<ItemPtr> MakePool(int32_t capacity, int* gets = nullptr, int* releases = nullptr) {
    return ObjectPool<ItemPtr>(
        capacity, [] { return std::make_unique<Item>(); },
        [gets](ItemPtr&) {
            if (gets) ++*gets;
        },
        [releases](ItemPtr&) {
            if (releases) ++*releases;
        });
}

TEST(ObjectPoolTest, SmallCapacitiesAreRaisedToEight) {
    const std::pair<int32_t, int32_t> cases[] = {{1, 8}, {8, 8}, {-3, 8}, {9, 9}, {256, 256}};
    for (const auto& [asked, stored] : cases)
        EXPECT_EQ(MakePool(asked).capacity(), stored) << asked;
}

TEST(ObjectPoolTest, CreatingBeyondTheCapacityWritesOneLineEachTime) {
    testsupport::LogCapture log;
    auto pool = MakePool(8);
    std::vector<ItemPtr> taken;
    // The ninth and the tenth Get each create past the capacity of 8, which gives exactly two
    // lines.
    for (int i = 0; i < 10; ++i)
        taken.push_back(pool.Get());
    EXPECT_EQ(pool.CountAll(), 10);
    EXPECT_EQ(pool.CountActive(), 10);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message,
              "[PoolModule]: The size of the object pool(9) exceeds the initial size(8). Please "
              "check the logic or modify the initial size of the object pool.");
    EXPECT_NE(lines[1].message.find("pool(10) exceeds the initial size(8)"), std::string::npos);
    EXPECT_EQ(lines[1].level, engine::LogLevel::Error);
}

TEST(ObjectPoolTest, ReleasedObjectComesBackWithHooksRun) {
    int gets = 0, releases = 0;
    auto pool = MakePool(8, &gets, &releases);
    ItemPtr first = pool.Get();
    // The address is noted before the move, because the pointer is empty afterwards. Finding it
    // again proves reuse rather than a new object.
    Item* address = first.get();
    pool.Release(std::move(first));
    ItemPtr again = pool.Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(gets, 2);
    EXPECT_EQ(releases, 1);
    // Release returns on null before running its hook, so the count stays at 1 and nothing is
    // stacked.
    pool.Release(nullptr);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(pool.CountInactive(), 0);
    // A foreign object is stacked too; the active count then goes below zero.
    pool.Release(std::move(again));
    // This object was not made by the pool: one created minus two stacked gives an active count of
    // -1.
    pool.Release(std::make_unique<Item>());
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountActive(), -1);
    // Clear empties only the stack; the number of objects ever created stays at 1.
    pool.Clear();
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_EQ(pool.CountAll(), 1);
}

TEST(ObjectPoolTest, AbsentCreateFunctionIsRefused) {
    try {
        // The null pointer becomes an empty std::function, which the constructor rejects before
        // any object is asked for.
        ObjectPool<ItemPtr> pool(8, nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Create func can not be null.");
    }
}

TEST(ListPoolTest, ListsComeEmptyWithRoomAndGoBackCleared) {
    auto list = ListPool<std::shared_ptr<int>>::Get();
    EXPECT_TRUE(list->empty());
    EXPECT_GE(list->capacity(), 128u);
    auto held = std::make_shared<int>(5);
    list->push_back(held);
    // One reference is the local one and the other is in the list, so a drop to 1 after Release
    // shows that the list was cleared.
    EXPECT_EQ(held.use_count(), 2);
    std::vector<std::shared_ptr<int>>* address = list.get();
    // The count is compared with its own earlier value, so lists still out elsewhere would not
    // disturb the check.
    const int32_t active = ListPool<std::shared_ptr<int>>::CountActive();
    ListPool<std::shared_ptr<int>>::Release(std::move(list));
    EXPECT_EQ(held.use_count(), 1); // a pooled list keeps nothing alive
    EXPECT_EQ(ListPool<std::shared_ptr<int>>::CountActive(), active - 1);
    auto again = ListPool<std::shared_ptr<int>>::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
    ListPool<std::shared_ptr<int>>::Release(std::move(again));
}

TEST(ReadOnlyListPoolTest, ViewsComeUnboundAndGoBackUnbound) {
    const std::vector<int> numbers = {1, 2, 3};
    auto view = ReadOnlyListPool<int>::Get();
    // A fresh view may only be asked IsNull, since Count on an unbound view throws.
    EXPECT_TRUE(view->IsNull());
    view->SetList(&numbers);
    EXPECT_EQ(view->Count(), 3);
    ReadOnlyList<int>* address = view.get();
    ReadOnlyListPool<int>::Release(std::move(view));
    auto again = ReadOnlyListPool<int>::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->IsNull());
    ReadOnlyListPool<int>::Release(std::move(again));
}

TEST(StringBuilderPoolTest, ReleaseAndToStringGivesTheTextAndAnEmptyBuilderNext) {
    auto sb = StringBuilderPool::Get();
    EXPECT_GE(sb->capacity(), 4096u);
    sb->append("01:").append("05");
    EXPECT_EQ(StringBuilderPool::ReleaseAndToString(std::move(sb)), "01:05");
    auto next = StringBuilderPool::Get();
    EXPECT_TRUE(next->empty());
    StringBuilderPool::Release(std::move(next));
    // A plain Release accepts null, whereas ReleaseAndToString throws on it.
    StringBuilderPool::Release(nullptr);
}

// Start and length count UTF-16 units although the text is UTF-8. The two-byte letter is one unit,
// while the four-byte character is a surrogate pair, so start 1 and length 2 select exactly that
// character between "a" and "z".
TEST(StringBuilderPoolTest, RangeCountsUtf16UnitsAndIsChecked) {
    struct Case {
        const char* text;
        int32_t start, length;
        const char* expected; // null: out of range
    };
    // In the first failing case start 2 plus length 2 reaches 4, past the 3 units of "abc"; the
    // second fails on its negative start.
    const Case cases[] = {
        {"hello", 1, 3, "ell"},
        {"h\xC3\xA9llo", 1, 2, "\xC3\xA9l"},
        {"a\xF0\x9F\x98\x80z", 1, 2, "\xF0\x9F\x98\x80"},
        {"abc", 0, 3, "abc"},
        {"abc", 2, 2, nullptr},
        {"abc", -1, 1, nullptr},
    };
    for (const Case& c : cases) {
        auto sb = StringBuilderPool::Get();
        *sb = c.text;
        if (c.expected != nullptr) {
            EXPECT_EQ(StringBuilderPool::ReleaseAndToString(std::move(sb), c.start, c.length), c.expected);
        } else {
            EXPECT_THROW(StringBuilderPool::ReleaseAndToString(std::move(sb), c.start, c.length),
                         std::out_of_range);
        }
    }
}

TEST(StringBuilderPoolTest, AbsentBuilderIsRefused) {
    try {
        StringBuilderPool::ReleaseAndToString(nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("The objects returned to the object pool are already empty."),
                  std::string::npos);
    }
    // Even an empty range does not excuse a null builder, and the error is invalid_argument rather
    // than out_of_range.
    EXPECT_THROW(StringBuilderPool::ReleaseAndToString(nullptr, 0, 0), std::invalid_argument);
}

} // namespace
} // namespace game
