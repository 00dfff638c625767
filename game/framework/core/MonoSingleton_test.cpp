/*
 * Checks where a MonoSingleton instance lives and what becomes of placed, duplicate and destroyed
 * components. Small singleton classes stand for the marked, derived and unmarked cases, and the
 * fixture's player supplies the world and advances frames. The last test uses the two routine
 * hosts to show that routines run and stop through them.
 */
#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/StepRunner.h"

namespace game {
namespace {

class NamedMgr : public MonoSingleton<NamedMgr> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"NamedHost"};
    using BindGameObjClass = NamedMgr;
    int awakeSetups = 0;
    void Awake() override {
        MonoSingleton::Awake();
        // The base Awake returns normally for a duplicate too, with the flag left false, so set-up
        // work belongs behind this check.
        if (IsStillAlive()) ++awakeSetups;
    }
};

// Derives from a marked class: the marker is not inherited.
class DerivedMgr : public NamedMgr {};
static_assert(HasBindGameObj<NamedMgr>);
// The inherited alias still names NamedMgr rather than DerivedMgr, which is what tells the two
// apart.
static_assert(!HasBindGameObj<DerivedMgr>);

// Neither class names a host, so both land on the shared one; each still has its own static
// instance.
class PlainHostA : public MonoSingleton<PlainHostA> {};
class PlainHostB : public MonoSingleton<PlainHostB> {};

// Looks at root objects only, so a child with the same name is not counted.
int CountNamed(const std::string& name) {
    int n = 0;
    for (engine::GameObject* root : engine::World::Current()->AllRoots())
        n += root->name() == name ? 1 : 0;
    return n;
}

class MonoSingletonTest : public ::testing::Test {
protected:
    engine::Player player;
};

TEST_F(MonoSingletonTest, OneInstanceOnItsNamedPersistentHost) {
    EXPECT_FALSE(NamedMgr::HasInstance());
    NamedMgr* first = NamedMgr::Instance();
    EXPECT_TRUE(NamedMgr::HasInstance());
    EXPECT_EQ(NamedMgr::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "NamedHost");
    EXPECT_EQ(first->GameObj(), first->gameObject());
    EXPECT_EQ(first->Trans(), first->transform());
    EXPECT_EQ(first->gameObject()->scene(), player.world().persistentScene());
    // Still one after several Instance() calls, because later calls return the live component.
    EXPECT_EQ(first->awakeSetups, 1);
    EXPECT_EQ(CountNamed("NamedHost"), 1);
}

TEST_F(MonoSingletonTest, UnmarkedClassesShareTheSingletonHost) {
    PlainHostA* a = PlainHostA::Instance();
    PlainHostB* b = PlainHostB::Instance();
    EXPECT_EQ(a->gameObject()->name(), "Singleton");
    EXPECT_EQ(a->gameObject(), b->gameObject());
    EXPECT_EQ(CountNamed("Singleton"), 1);
}

TEST_F(MonoSingletonTest, DuplicateRemovesItselfAndKeepsItsHost) {
    NamedMgr* first = NamedMgr::Instance();
    engine::GameObject* other = engine::GameObject::Create("other");
    engine::Ref<NamedMgr> duplicate = other->AddComponent<NamedMgr>();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(other->GetComponent<NamedMgr>(), nullptr);
    EXPECT_EQ(NamedMgr::Instance(), first);
    EXPECT_EQ(first->awakeSetups, 1);
    // The step gives a deferred destruction time to happen; the host must still be there, since
    // only the component was removed.
    player.Step(0.016);
    EXPECT_EQ(engine::GameObject::Find("other"), other);
}

TEST_F(MonoSingletonTest, FoundInTheSceneBeforeMakingOne) {
    engine::GameObject* placed = engine::GameObject::Create("placed");
    PlainHostA* component = placed->AddComponent<PlainHostA>();
    // The placed component claims the instance in its own Awake, so no Singleton host is made.
    EXPECT_EQ(PlainHostA::Instance(), component);
    EXPECT_EQ(CountNamed("Singleton"), 0);
}

TEST_F(MonoSingletonTest, DestroyedInstanceIsReplacedOnANewNamedHost) {
    engine::Ref<NamedMgr> first = NamedMgr::Instance();
    engine::Destroy(first);
    // Destroy takes effect with the step, unlike DestroySelf below, which needs none.
    player.Step(0.016);
    EXPECT_FALSE(first);
    EXPECT_FALSE(NamedMgr::HasInstance());
    NamedMgr* second = NamedMgr::Instance();
    EXPECT_NE(second, nullptr);
    // Only the component was destroyed, so its old host remains beside the new one.
    EXPECT_EQ(CountNamed("NamedHost"), 2);
    NamedMgr::DestroySelf();
    EXPECT_FALSE(NamedMgr::HasInstance());
}

TEST_F(MonoSingletonTest, RoutineHostsRunAndStopRoutines) {
    int steps = 0;
    // The routine reads its capture through this lambda object, so the lambda must outlive both
    // routines; they are stopped before the test ends.
    auto counting = [&steps]() -> engine::Routine {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    };
    const engine::RoutineId viaRunner = StepRunner::Start(counting());
    EXPECT_EQ(StepRunner::Executor()->gameObject()->name(), "CoroutineExecutor");
    const engine::RoutineId viaManager = CoroutineManager::Instance()->StartCor(counting());
    EXPECT_EQ(CoroutineManager::Instance()->gameObject()->name(), "CoroutineMgr");
    // Starting a routine runs it up to its first wait, so each has counted once before any frame;
    // the next step brings the total to four.
    EXPECT_EQ(steps, 2);
    player.Step(0.016);
    EXPECT_EQ(steps, 4);
    StepRunner::Stop(viaRunner);
    CoroutineManager::Instance()->StopCor(viaManager);
    player.Step(0.016);
    EXPECT_EQ(steps, 4);
}

} // namespace
} // namespace game
