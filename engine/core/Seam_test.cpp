/*
 * Exercises engine::Seam with Tally, a small state type whose destructor writes down what the seam
 * holds at that moment. The fixture starts every test from a fresh Tally with an empty event list,
 * so the events a test reads come from its own steps. The tests then check that Get() keeps
 * answering one object, and that a swap destroys the old object after the new one is in place.
 */
#include "engine/core/Seam.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SeamImpl.h"

namespace {

// A facade's state that records, as it goes, what the seam holds at that moment.
struct Tally {
    // What the destructors saw, while a test records.
    static inline std::vector<std::string> events;
    static inline bool recording = false;
    std::string name = "default";
    int32_t count = 0;
    Tally() = default;
    explicit Tally(std::string n) : name(std::move(n)) {}
    ~Tally();
};

} // namespace

HEXISLE_SEAM(Tally);

namespace {

// Calls back into the seam while the old object is dying; Replace has already filled the slot, so
// Get() answers the new object.
Tally::~Tally() {
    // Whatever the old state tears down finds the fresh one already in place.
    if (recording) events.push_back(name + " gone, seam holds " + engine::Seam<Tally>::Get().name);
}

class SeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Seam<Tally>::Reset();
        Tally::events.clear();
        // Set last, so the Reset above leaves no event behind.
        Tally::recording = true;
    }
    void TearDown() override {
        // Switched off before the Reset, and it stays off until the next SetUp, so a Tally
        // destroyed between tests neither records nor calls Get().
        Tally::recording = false;
        engine::Seam<Tally>::Reset();
    }
};

TEST_F(SeamTest, GetAnswersTheSameObjectUntilItIsReplaced) {
    Tally& first = engine::Seam<Tally>::Get();
    first.count = 3;
    EXPECT_EQ(&engine::Seam<Tally>::Get(), &first);
    EXPECT_EQ(engine::Seam<Tally>::Get().count, 3);
    EXPECT_TRUE(Tally::events.empty());
}

TEST_F(SeamTest, ResetAndReplaceDestroyTheOldStateOnlyOnceTheNewOneIsInPlace) {
    struct Case {
        const char* name;
        std::unique_ptr<Tally> next; // null: Reset
        bool viaReset;
        std::string expectedName;
    };
    Case cases[] = {
        {"reset", nullptr, true, "default"},
        {"replace with an object", std::make_unique<Tally>("fake"), false, "fake"},
        {"replace with nothing", nullptr, false, "default"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Seam<Tally>::Replace(std::make_unique<Tally>("old"));
        engine::Seam<Tally>::Get().count = 7;
        // Putting "old" in place destroyed the object before it, which left an event of its own.
        Tally::events.clear();
        if (c.viaReset)
            engine::Seam<Tally>::Reset();
        else
            engine::Seam<Tally>::Replace(std::move(c.next));
        ASSERT_EQ(Tally::events.size(), 1u);
        EXPECT_EQ(Tally::events[0], "old gone, seam holds " + c.expectedName);
        EXPECT_EQ(engine::Seam<Tally>::Get().name, c.expectedName);
        // The old object had 7, so 0 shows that nothing was carried over.
        EXPECT_EQ(engine::Seam<Tally>::Get().count, 0);
    }
}

} // namespace
