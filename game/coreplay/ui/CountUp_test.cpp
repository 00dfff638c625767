/*
 * Checks the count in two ways: ValueAt alone through a table of cases, and whole counts on a
 * stepped player. The fixture steps the player once before a test starts, so the first number,
 * shown inside Start, already has a frame time to work with. With a count of 0.25 seconds and
 * frames of 0.0625, each frame adds a quarter of the rise.
 */
#include "game/coreplay/ui/CountUp.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

namespace game {
namespace {

struct ValueCase {
    int32_t start;
    int32_t added;
    float elapsed;
    float seconds;
    int32_t shown;
};

class CountUpValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CountUpValue, ShowsTheShareOfTheRiseSoFarRoundedDown) {
    const ValueCase c = GetParam();
    EXPECT_EQ(CountUp::ValueAt(c.start, c.added, c.elapsed, c.seconds), c.shown);
}

// The cases cover both ends, rounding down (22.5 gives 122), time past the end, a rise too small
// to show before the end, and no rise at all.
INSTANTIATE_TEST_SUITE_P(Cases, CountUpValue,
                         ::testing::Values(ValueCase{100, 30, 0.0f, 1.0f, 100}, ValueCase{100, 30, 0.25f, 1.0f, 107},
                                           ValueCase{100, 30, 0.5f, 1.0f, 115}, ValueCase{100, 30, 0.75f, 1.0f, 122},
                                           ValueCase{100, 30, 1.0f, 1.0f, 130}, ValueCase{100, 30, 4.0f, 1.0f, 130},
                                           ValueCase{0, 1, 0.99f, 1.0f, 0}, ValueCase{7, 0, 0.5f, 1.0f, 7},
                                           // A count of no time shows its end at once.
                                           ValueCase{5, 3, 0.0f, 0.0f, 8}));

class Host : public engine::Behaviour {};

// A count on a host stepped with a frame of a sixteenth of a second, so every share is exact.
class CountUpRun : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 16.0;

    CountUpRun() {
        host_ = engine::GameObject::Create("Host")->AddComponent<Host>();
        player_.Step(kFrame);
    }
    engine::Action<int32_t> Record(std::vector<int32_t>& into) {
        return engine::Action<int32_t>([&into](int32_t n) { into.push_back(n); });
    }

    // Declared first, so the player exists before the constructor body creates the host and is
    // destroyed after the count.
    engine::Player player_;
    Host* host_ = nullptr;
    CountUp count_{0.25f};
};

TEST_F(CountUpRun, ShowsTheFirstNumberAtOnceAndEndsOnTheNewValue) {
    std::vector<int32_t> shown;
    count_.Start(*host_, 10, 8, Record(shown));
    EXPECT_EQ(shown, std::vector<int32_t>{12});
    EXPECT_TRUE(count_.Counting());
    // Three more frames reach the full share, but the routine is still waiting in its loop; the
    // fourth leaves the loop, shows 18 again and ends.
    for (int i = 0; i < 3; ++i) player_.Step(kFrame);
    EXPECT_EQ(shown, (std::vector<int32_t>{12, 14, 16, 18}));
    EXPECT_TRUE(count_.Counting());
    player_.Step(kFrame);
    EXPECT_EQ(shown, (std::vector<int32_t>{12, 14, 16, 18, 18}));
    EXPECT_FALSE(count_.Counting());
    player_.Step(kFrame);
    EXPECT_EQ(shown.size(), 5u);
}

TEST_F(CountUpRun, ANewCountStopsTheOneRunning) {
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    count_.Start(*host_, 10, 8, Record(first));
    player_.Step(kFrame);
    count_.Start(*host_, 100, 4, Record(second));
    // Four steps finish the second count; the two extra ones prove that neither count shows
    // anything later.
    for (int i = 0; i < 6; ++i) player_.Step(kFrame);
    EXPECT_EQ(first, (std::vector<int32_t>{12, 14}));
    EXPECT_EQ(second, (std::vector<int32_t>{101, 102, 103, 104, 104}));
    EXPECT_FALSE(count_.Counting());
}

TEST_F(CountUpRun, AStoppedCountShowsNothingMore) {
    std::vector<int32_t> shown;
    count_.Start(*host_, 0, 100, Record(shown));
    count_.Stop();
    EXPECT_FALSE(count_.Counting());
    for (int i = 0; i < 6; ++i) player_.Step(kFrame);
    // Only the number from inside Start remains, a quarter of 100.
    EXPECT_EQ(shown, std::vector<int32_t>{25});
}

} // namespace
} // namespace game
