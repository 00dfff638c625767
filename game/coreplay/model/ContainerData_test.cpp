/*
 * Exercises single containers: pouring, taking a pour back, filling, growing, reading record
 * texts, cloning and pooling. The fixture keeps every container built by Make in a list and
 * releases them after the test, then expects none to be active. Pours go either through PourIn
 * directly or through a temporary two-container board when the undo record matters too. Flags
 * depend on the shared level's MaxCapacity, so a test that needs another value sets it before
 * making containers.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/coreplay/model/PlayingLevelData.h"
#include "game/coreplay/model/Board.h"
#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/model/UndoInfo.h"

namespace game {
namespace {

using Nuts = std::vector<int32_t>;

class ContainerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayingLevelData::Shared().Clear();
        // Four nuts of one colour complete a container, unless a test changes this.
        PlayingLevelData::Shared().MaxCapacity = 4;
        engine::Seam<ContainerData::State>::Reset();
    }
    void TearDown() override {
        // A test that takes a container without Make has to add it to this list or release it
        // itself, and never both.
        for (ContainerData* c : made)
            c->Release();
        EXPECT_EQ(ContainerData::PoolCountActive(), 0);
        engine::Seam<ContainerData::State>::Reset();
    }
    // A negative max means the same as capacity. The index is the container's position in the
    // list, so the first one made has index 0.
    ContainerData* Make(int32_t capacity, const Nuts& nuts, int32_t lock = 0, int32_t max = -1) {
        ContainerData* c = ContainerData::Get(max < 0 ? capacity : max, capacity, &nuts);
        c->Init(static_cast<int32_t>(made.size()));
        c->SetLock(lock);
        made.push_back(c);
        return c;
    }
    // Pours on a board of the two containers, as a tap does, and keeps the board's undo records.
    int32_t PourOnBoard(ContainerData* source, ContainerData* target) {
        Board board(PlayingLevelData::Shared());
        board.containers = {source, target};
        const int32_t moved = board.Pour(0, 1).Moved;
        // The undo records belong to the local board, so their contents are copied into tuples
        // that outlive it.
        records.clear();
        for (const UndoInfo* u : board.undoInfos)
            records.emplace_back(u->Source, u->Target, u->Count);
        board.containers.clear(); // the fixture releases them
        return moved;
    }
    std::vector<ContainerData*> made;
    std::vector<std::tuple<ContainerData*, ContainerData*, int32_t>> records;
};

TEST_F(ContainerDataTest, PourTable) {
    struct Case {
        const char* name;
        int32_t sourceCapacity;
        Nuts source;
        int32_t sourceLock;
        int32_t targetCapacity;
        Nuts target;
        int32_t moved;
        Nuts sourceAfter;
        Nuts targetAfter;
        // The source's lock count after the pour, which falls when the pour exposes locked nuts.
        int32_t lockAfter;
    };
    // In "locked nuts never move", [2,2,2] with two locked gives up only its top nut, although all
    // three match. The two left are then an exposed run of one colour, so both unlock and the
    // count drops to 0.
    const std::vector<Case> cases = {
        {"run of 3 into room 2", 4, {1, 0, 0, 0}, 0, 2, {}, 2, {1, 0}, {0, 0}, 0},
        {"onto the same top", 4, {1, 2, 2}, 0, 4, {3, 2}, 2, {1}, {3, 2, 2, 2}, 0},
        {"onto another top colour", 4, {1, 2}, 0, 4, {3}, 0, {1, 2}, {3}, 0},
        {"from an empty source", 4, {}, 0, 4, {}, 0, {}, {}, 0},
        {"into a full target", 4, {2}, 0, 2, {2, 2}, 0, {2}, {2, 2}, 0},
        {"into a zero-capacity extra", 4, {2}, 0, 0, {}, 0, {2}, {}, 0},
        {"locked nuts never move", 4, {2, 2, 2}, 2, 4, {}, 1, {2, 2}, {2}, 0},
        // [A, B, B] locked under one A: pouring the A frees both B, not the bottom A.
        {"unlock the exposed run", 4, {0, 1, 1, 0}, 3, 4, {}, 1, {0, 1, 1}, {0}, 1},
        {"unlock a single exposed nut", 4, {1, 0, 2}, 2, 4, {}, 1, {1, 0}, {2}, 1},
    };
    for (const Case& c : cases) {
        records.clear();
        ContainerData* s = Make(c.sourceCapacity, c.source, c.sourceLock);
        ContainerData* t = Make(c.targetCapacity, c.target);
        EXPECT_EQ(PourOnBoard(s, t), c.moved) << c.name;
        EXPECT_EQ(s->fillers, c.sourceAfter) << c.name;
        EXPECT_EQ(t->fillers, c.targetAfter) << c.name;
        EXPECT_EQ(s->LockLayerCount, c.lockAfter) << c.name;
        // A pour that moves nothing must leave no record.
        EXPECT_EQ(records.size(), c.moved > 0 ? 1u : 0u) << c.name;
        if (!records.empty()) {
            EXPECT_EQ(records[0], std::make_tuple(s, t, c.moved)) << c.name;
        }
    }
}

// PourIn is called directly here, since a board already refuses equal positions before reaching
// the container.
TEST_F(ContainerDataTest, PourIntoItselfMovesNothing) {
    ContainerData* c = Make(4, {1, 1});
    EXPECT_EQ(c->PourIn(c), 0);
    EXPECT_EQ(c->PourIn(nullptr), 0);
    EXPECT_TRUE(records.empty());
}

TEST_F(ContainerDataTest, PourUpdatesSingleAndCompleteFlags) {
    ContainerData* s = Make(4, {2, 1});
    ContainerData* t = Make(4, {1, 1, 1});
    EXPECT_FALSE(s->IsSingleColor);
    // The target reaches four 1s, the level's size, and completes. The source keeps a single 2:
    // one colour, but not full.
    EXPECT_EQ(t->PourIn(s), 1);
    EXPECT_TRUE(t->IsSingleColor);
    EXPECT_TRUE(t->IsComplete);
    EXPECT_TRUE(s->IsSingleColor);
    EXPECT_FALSE(s->IsComplete);
}

TEST_F(ContainerDataTest, SmallerContainerFullOfOneColourIsNotComplete) {
    // Set before Make, because the flags are worked out while the container is filled.
    PlayingLevelData::Shared().MaxCapacity = 5;
    ContainerData* c = Make(4, {3, 3, 3, 3});
    EXPECT_TRUE(c->IsSingleColor);
    EXPECT_FALSE(c->IsComplete);
    EXPECT_TRUE(c->IsFull());
}

TEST_F(ContainerDataTest, RevertPutsTheNutsBackAndKeepsUnlocks) {
    ContainerData* s = Make(4, {0, 1, 1, 0}, 3);
    ContainerData* t = Make(4, {});
    // Each handler adds its own amount: 1 for the source, 100 for the target, and 10 or 1000 if it
    // is handed the wrong container. A total of 101 therefore means one correct call each.
    int32_t dirty = 0;
    s->OnDataDirty.Add(engine::Action<ContainerData*>([&](ContainerData* c) { dirty += c == s ? 1 : 10; }));
    t->OnDataDirty.Add(
        engine::Action<ContainerData*>([&](ContainerData* c) { dirty += c == t ? 100 : 1000; }));
    // Pouring raises no dirty event, so the total below comes from Revert alone.
    ASSERT_EQ(t->PourIn(s), 1);
    ASSERT_EQ(s->LockLayerCount, 1);
    EXPECT_TRUE(s->Revert(t, 1));
    EXPECT_EQ(s->fillers, (Nuts{0, 1, 1, 0}));
    EXPECT_TRUE(t->IsEmpty());
    // Revert puts the nut back on top but does not lock the two 1s again: the count stays at 1,
    // not 3.
    EXPECT_EQ(s->LockLayerCount, 1);
    EXPECT_EQ(dirty, 101);
}

TEST_F(ContainerDataTest, RevertRefusesRecordsThatDoNotMatch) {
    testsupport::LogCapture log;
    struct Case {
        Nuts source;
        int32_t sourceCapacity;
        Nuts target;
        int32_t count;
    };
    // In the second row the source holds 3 of 4, so taking 2 back would make 5.
    const std::vector<Case> cases = {
        {{}, 4, {1}, 2},           // more than the target holds
        {{1, 1, 1}, 4, {1, 1}, 2}, // no room on the source
        {{}, 4, {2, 1}, 2},        // top nuts of two colours
    };
    for (const Case& c : cases) {
        ContainerData* s = Make(c.sourceCapacity, c.source);
        ContainerData* t = Make(4, c.target);
        EXPECT_FALSE(s->Revert(t, c.count));
        EXPECT_EQ(s->fillers, c.source);
        EXPECT_EQ(t->fillers, c.target);
    }
    // One logged error for each refused row.
    EXPECT_EQ(log.CountContaining("[Coreplay]: Recorded mistake undoInfo"), 3);
}

TEST_F(ContainerDataTest, AddFillerAndCapacityRefuseTooMuch) {
    testsupport::LogCapture log;
    // Starts at capacity 0 with a maximum of 4, like an extra container before its first slot.
    ContainerData* extra = Make(0, {}, 0, 4);
    int32_t raised = -1;
    extra->OnCapacityChanged.Add(engine::Action<int32_t>([&](int32_t c) { raised = c; }));
    extra->AddFiller({1});
    EXPECT_TRUE(extra->IsEmpty());
    EXPECT_TRUE(log.Contains("Filler count over than the container's capacity"));
    extra->AddCapacity(3);
    EXPECT_EQ(raised, 3);
    // Reset to -1, a value no capacity takes here, so that a new event can be told from the
    // earlier one.
    raised = -1;
    extra->AddCapacity(1);
    // The call before it went from 3 to 4, the maximum, so this one is refused and the last event
    // still says 4.
    extra->AddCapacity(1);
    EXPECT_EQ(extra->Capacity, 4);
    EXPECT_FALSE(extra->CanAddCapacity());
    EXPECT_EQ(raised, 4);
    raised = -1;
    log.Clear();
    extra->AddCapacity(1);
    // A refused increase raises no event.
    EXPECT_EQ(raised, -1);
    EXPECT_TRUE(
        log.Contains("Can't increase container's capacity over than it's maxCapacity, container index: 0, "
                     "original capacity: 4, max capacity: 4, increase: 1"));
}

TEST_F(ContainerDataTest, MaxBelowCapacityUsesTheCapacityForBoth) {
    testsupport::LogCapture log;
    // Capacity 4 with a maximum of 2: the maximum is raised to 4 rather than the capacity cut.
    ContainerData* c = Make(4, {}, 0, 2);
    EXPECT_EQ(c->MaxCapacity, 4);
    EXPECT_TRUE(log.Contains("Container's maxCapacity must be no less than it's capacity"));
}

TEST_F(ContainerDataTest, RecordStringTable) {
    // Three nuts of one colour are complete here, which "3,2_2_2" reaches.
    PlayingLevelData::Shared().MaxCapacity = 3;
    struct Case {
        const char* text;
        int32_t max;
        int32_t capacity;
        Nuts nuts;
        bool single;
        bool complete;
    };
    // A capacity above the maximum is cut to it, as in "4,1_1_2" with a maximum of 3. Empty and
    // unreadable colour pieces are skipped, so "3,2__x_2" keeps two nuts. Texts that fail
    // altogether give an empty container, which counts as single-coloured but not complete.
    const std::vector<Case> cases = {
        {"4,1_1_2", 5, 4, {1, 1, 2}, false, false}, {"4,1_1_2", 3, 3, {1, 1, 2}, false, false},
        {"3,2_2_2", 3, 3, {2, 2, 2}, true, true},   {"3,2__x_2", 3, 3, {2, 2}, true, false},
        {"no comma", 4, 4, {}, true, false},        {"x,1_1", 4, 4, {}, true, false},
        {"3,1,1", 4, 4, {}, true, false},
    };
    for (const Case& c : cases) {
        ContainerData* d = ContainerData::Get(c.max, std::string_view(c.text));
        made.push_back(d);
        EXPECT_EQ(d->Capacity, c.capacity) << c.text;
        EXPECT_EQ(d->fillers, c.nuts) << c.text;
        EXPECT_EQ(d->IsSingleColor, c.single) << c.text;
        EXPECT_EQ(d->IsComplete, c.complete) << c.text;
    }
}

TEST_F(ContainerDataTest, ReleaseResetsFlagsAndHandlersForTheNextUser) {
    // Taken without Make because the test releases it by hand; in the list it would be released a
    // second time.
    ContainerData* c = ContainerData::Get(4, 4, nullptr);
    c->AddFiller({1, 1, 1, 1});
    c->SetLock(2);
    c->OnCapacityChanged.Add(engine::Action<int32_t>([](int32_t) {}));
    // The flags have to be set before the release, or finding them false afterwards would prove
    // nothing.
    ASSERT_TRUE(c->IsComplete);
    c->Release();
    ContainerData* again = ContainerData::Get(4, 4, nullptr);
    made.push_back(again);
    // The same address shows that the pool handed the released object out again, so the checks
    // below look at what Release reset.
    EXPECT_EQ(again, c);
    EXPECT_TRUE(again->IsEmpty());
    EXPECT_FALSE(again->IsComplete);
    EXPECT_FALSE(again->IsSingleColor);
    EXPECT_EQ(again->LockLayerCount, 0);
    EXPECT_TRUE(again->OnCapacityChanged.Empty());
    // The room reserved in the constructor survives the round trip through the pool.
    EXPECT_GE(again->fillers.capacity(), ContainerData::FILLER_ROOM);
}

TEST_F(ContainerDataTest, CloneCopiesStateWithoutHandlers) {
    ContainerData* c = Make(4, {2, 2}, 1);
    c->OnDataDirty.Add(engine::Action<ContainerData*>([](ContainerData*) {}));
    ContainerData* copy = c->Clone();
    made.push_back(copy);
    EXPECT_EQ(copy->fillers, c->fillers);
    // RoFillers is tied to the copy's own list when the object is built, so the nuts assigned by
    // Clone show through it.
    EXPECT_EQ(copy->RoFillers.Count(), 2);
    EXPECT_EQ(copy->RoFillers.LastItem(), 2);
    EXPECT_EQ(copy->LockLayerCount, 1);
    EXPECT_EQ(copy->Index, c->Index);
    EXPECT_EQ(copy->IsSingleColor, c->IsSingleColor);
    EXPECT_TRUE(copy->OnDataDirty.Empty());
}

TEST(UndoInfoPool, RecordsComeFromThePoolAndGoBack) {
    // This test has no fixture, so it starts the record pool afresh itself.
    engine::Seam<UndoInfo::State>::Reset();
    UndoInfo* u = UndoInfo::Get(nullptr, nullptr, 3);
    EXPECT_EQ(u->Count, 3);
    EXPECT_EQ(UndoInfo::PoolCountActive(), 1);
    u->Release();
    EXPECT_EQ(UndoInfo::PoolCountActive(), 0);
    // The only released record is the one handed out again.
    EXPECT_EQ(UndoInfo::Get(nullptr, nullptr, 1), u);
    u->Release();
}

} // namespace
} // namespace game
