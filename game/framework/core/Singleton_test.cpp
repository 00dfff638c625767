/*
 * Checks how plain singletons are made, forgotten and refused, using one class with a private
 * constructor and one with a public constructor. The instance is static and would outlive a single
 * test, so the fixture forgets it before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/log/testing/LogCapture.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/testing/Forget.h"

namespace game {
namespace {

class PlainMgr : public Singleton<PlainMgr> {
public:
    int32_t value = 0;

private:
    friend class Singleton<PlainMgr>;
    // Private, so the constructibility check in Instance() sees no usable constructor, while the
    // friend line still lets it call new.
    PlainMgr() = default;
};

class OpenMgr : public Singleton<OpenMgr> {
public:
    OpenMgr() = default;
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::Forget<PlainMgr>(); }
    void TearDown() override { testsupport::Forget<PlainMgr>(); }
};

TEST_F(SingletonTest, MadeOnFirstUseAndKept) {
    EXPECT_FALSE(PlainMgr::HasInstance());
    PlainMgr& first = PlainMgr::Instance();
    EXPECT_TRUE(PlainMgr::HasInstance());
    first.value = 7;
    EXPECT_EQ(&PlainMgr::Instance(), &first);
    EXPECT_EQ(first.ToString(), "PlainMgr: Create by Singleton<T()>().");
}

TEST_F(SingletonTest, DestroySelfForgetsAndLogsWhenNone) {
    PlainMgr::Instance().value = 3;
    testsupport::LogCapture log;
    PlainMgr::DestroySelf();
    EXPECT_FALSE(PlainMgr::HasInstance());
    EXPECT_EQ(log.Errors(), 0);
    // Reading 0 instead of 3 proves that a new object was made.
    EXPECT_EQ(PlainMgr::Instance().value, 0);
    PlainMgr::DestroySelf();
    PlainMgr::DestroySelf();
    // Only the third DestroySelf logs: the first two each found an instance, the second one being
    // made by the value check above.
    ASSERT_EQ(log.Errors(), 1);
    EXPECT_EQ(log.Lines()[0].message, "[Pattern]: PlainMgr: has been destroyed!");
}

// The second attempt must throw as well, because a refusal leaves nothing cached.
TEST_F(SingletonTest, PublicConstructorIsRefusedEveryTime) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            OpenMgr::Instance();
            FAIL() << "a class with a public constructor must not become a singleton";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(),
                         "OpenMgr: Singleton pattern can only have private constructors, otherwise there "
                         "may be multiple instances.");
        }
        EXPECT_FALSE(OpenMgr::HasInstance());
    }
}

} // namespace
} // namespace game
