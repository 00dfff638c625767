/*
 * Checks how MonoUtil orders and repeats its callbacks. Client methods and one lambda append words
 * to g_calls, so the order of calls can be compared as a list after the player advances a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "game/framework/core/MonoUtil.h"

namespace game {
namespace {

std::vector<std::string> g_calls;

struct Client {
    void Tick() { g_calls.push_back("tick"); }
    void Done() { g_calls.push_back("done"); }
    void Fixed() { g_calls.push_back("fixed"); }
    void Late() { g_calls.push_back("late"); }
};

// Members are built in the order declared, so the player exists before Instance() is called for
// util.
class MonoUtilTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    engine::Player player;
    Client client;
    MonoUtil* util = MonoUtil::Instance();
};

TEST_F(MonoUtilTest, TwiceAddedRunsTwiceAndOneRemoveLeavesOne) {
    EXPECT_EQ(util->gameObject()->name(), "FrameLogicMgr");
    util->RegisterUpdateAction(engine::Action<>::Bind<&Client::Tick>(&client));
    util->RegisterUpdateAction(engine::Action<>::Bind<&Client::Tick>(&client));
    player.Step(0.016);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"tick", "tick"}));
    util->UnregisterUpdateAction(engine::Action<>::Bind<&Client::Tick>(&client));
    util->UnregisterUpdateAction(engine::Action<>::Bind<&Client::Done>(&client)); // not there: nothing
    g_calls.clear();
    player.Step(0.016);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"tick"}));
}

TEST_F(MonoUtilTest, PassesRunTheirListThenTheCompletionList) {
    // The completion callback is registered first on purpose: it must still run after the main
    // list.
    util->RegisterUpdateCompleteAction(engine::Action<>::Bind<&Client::Done>(&client));
    util->RegisterUpdateAction(engine::Action<>::Bind<&Client::Tick>(&client));
    util->RegisterFixedUpdateAction(engine::Action<>::Bind<&Client::Fixed>(&client));
    util->RegisterLaterUpdateCompleteAction(engine::Action<>::Bind<&Client::Late>(&client));
    player.Step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fixed", "tick", "done", "late"}));
    EXPECT_FLOAT_EQ(util->DeltaTime(), 0.02f);
    engine::Time::SetTimeScale(0.5f);
    player.Step(0.02);
    // Half the time scale turns the 0.02 step into 0.01, which shows that the stored time is the
    // scaled one.
    EXPECT_FLOAT_EQ(util->DeltaTime(), 0.01f);
}

TEST_F(MonoUtilTest, ChangesDuringAListCountFromItsNextTurnButTheCompletionListSeesThem) {
    // The lambda adds to both lists while the first is running. Tick is missing from this pass,
    // but Done runs because the completion list is read only afterwards. Each further step would
    // add both again, so the test takes just one.
    util->RegisterUpdateAction(engine::Action<>([&] {
        g_calls.push_back("first");
        util->RegisterUpdateAction(engine::Action<>::Bind<&Client::Tick>(&client));
        util->RegisterUpdateCompleteAction(engine::Action<>::Bind<&Client::Done>(&client));
    }));
    player.Step(0.016);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "done"}));
}

} // namespace
} // namespace game
