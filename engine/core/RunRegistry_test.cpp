#include "engine/core/RunRegistry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SeamImpl.h"

// Named, not anonymous: the seams below are instantiated whole for these types.
namespace runregistrytest {

std::vector<std::string>& Ended() {
    static std::vector<std::string> ended;
    return ended;
}

// Three pieces of a run's state and one of the host's, each noting its end.
template <int N> struct Piece {
    ~Piece() { Ended().push_back("piece " + std::to_string(N)); }
    int value = 0;
};
struct Host {
    int value = 0;
};
// Made again by its own end, as a manager whose destructor reaches itself would be.
struct Stubborn {
    static inline bool remake = false;
    ~Stubborn();
};

} // namespace runregistrytest

HEXISLE_SEAM(runregistrytest::Piece<1>);
HEXISLE_SEAM(runregistrytest::Piece<2>);
HEXISLE_SEAM(runregistrytest::Piece<3>);
HEXISLE_SEAM(runregistrytest::Stubborn);
HEXISLE_SEAM_KEPT(runregistrytest::Host);

namespace runregistrytest {

Stubborn::~Stubborn() {
    Ended().push_back("stubborn");
    if (remake) engine::Seam<Stubborn>::Get();
}

class RunRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RunRegistry::EndRun();
        engine::RunRegistry::EndRun();
        Ended().clear();
    }
    void TearDown() override { engine::RunRegistry::EndRun(); }
};

TEST_F(RunRegistryTest, TheEndDestroysTheRunsStateNewestFirstAndTheNextUseStartsAfresh) {
    engine::Seam<Piece<2>>::Get().value = 2;
    engine::Seam<Piece<1>>::Get().value = 1;
    engine::Seam<Piece<3>>::Get().value = 3;
    // Made again after the others, piece 2 is now the newest.
    engine::Seam<Piece<2>>::Reset();
    Ended().clear();
    EXPECT_EQ(engine::RunRegistry::Count(), 3u);

    engine::RunRegistry::EndRun();
    EXPECT_EQ(Ended(), (std::vector<std::string>{"piece 2", "piece 3", "piece 1"}));
    EXPECT_EQ(engine::RunRegistry::Count(), 0u);
    EXPECT_EQ(engine::Seam<Piece<1>>::Get().value, 0);
    EXPECT_EQ(engine::Seam<Piece<3>>::Get().value, 0);
}

TEST_F(RunRegistryTest, TheHostsStateIsKeptAcrossTheEnd) {
    engine::Seam<Host>::Get().value = 7;
    engine::Seam<Piece<1>>::Get().value = 1;
    engine::RunRegistry::EndRun();
    EXPECT_EQ(engine::Seam<Host>::Get().value, 7);
    EXPECT_EQ(engine::Seam<Piece<1>>::Get().value, 0);
    EXPECT_EQ(Ended(), (std::vector<std::string>{"piece 1"}));
}

TEST_F(RunRegistryTest, StateMadeAgainByItsOwnEndEndsOnceAndWaitsForTheNextEnd) {
    Stubborn::remake = true;
    engine::Seam<Stubborn>::Get();
    engine::RunRegistry::EndRun();
    EXPECT_EQ(Ended(), (std::vector<std::string>{"stubborn"}));
    EXPECT_EQ(engine::RunRegistry::Count(), 1u);
    Stubborn::remake = false;
    Ended().clear();
    engine::RunRegistry::EndRun();
    EXPECT_EQ(Ended(), (std::vector<std::string>{"stubborn"}));
    EXPECT_EQ(engine::RunRegistry::Count(), 0u);
}

} // namespace runregistrytest
