/*
 * Drives a Player with made-up frame lengths and checks what reaches components, routines, handles
 * and systems. Probe components write their callbacks to a trace owned by the fixture, and tests
 * compare that trace or a slice of it, so the order counts as much as the calls themselves. Tests
 * usually step once to settle new components, clear the trace, then step again to look at a single
 * frame. The system test at the end makes its own Player, because it watches what happens while
 * one is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"

namespace engine {
namespace {

// Null outside a test's own run, which turns Trace into a no-op.
std::vector<std::string>* g_trace = nullptr;
void Trace(const std::string& s) {
    if (g_trace) g_trace->push_back(s);
}

class Probe : public Behaviour {
public:
    explicit Probe(std::string name = "p") : id(std::move(name)) {}
    std::string id;
    void Awake() override { Trace(id + ".Awake"); }
    void OnEnable() override { Trace(id + ".OnEnable"); }
    void Start() override { Trace(id + ".Start"); }
    void FixedUpdate() override { Trace(id + ".FixedUpdate"); }
    void Update() override { Trace(id + ".Update"); }
    void LateUpdate() override { Trace(id + ".LateUpdate"); }
    void OnDisable() override { Trace(id + ".OnDisable"); }
    void OnDestroy() override { Trace(id + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { Trace(id + (p ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool f) override { Trace(id + (f ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { Trace(id + ".Quit"); }
};

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    // Runs before the player member is destroyed, so callbacks from that teardown are not
    // recorded.
    void TearDown() override { g_trace = nullptr; }
    std::vector<std::string> trace;
    Player player;
};

TEST_F(PlayerTest, FramePhasesRunInOrder) {
    GameObject* go = GameObject::Create("probe");
    auto* probe = go->AddComponent<Probe>();
    player.AddPhaseHook(FramePhase::Animate, [] { Trace("animate"); });
    player.AddPhaseHook(FramePhase::Render, [] { Trace("render"); });
    // Gets Start out of the way, so the steps compared below hold only the calls that repeat.
    player.Step(0.02);
    // The routine runs to its first wait inside StartCoroutine, so it is already waiting for a
    // frame when the trace is cleared.
    probe->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        Trace("routine.frame");
        co_await EndOfFrame{};
        Trace("routine.end");
    }());
    trace.clear();
    player.Step(0.02);
    // The second step shows that the routine is over: the same calls come again without its two
    // entries.
    player.Step(0.02);
    const std::vector<std::string> expected = {"p.FixedUpdate", "p.Update", "routine.frame", "animate",
                                               "p.LateUpdate",  "render",   "routine.end",   "p.FixedUpdate",
                                               "p.Update",      "animate",  "p.LateUpdate",  "render"};
    EXPECT_EQ(trace, expected);
}

TEST_F(PlayerTest, OneFrameRunsEveryPhaseInOrder) {
    GameObject* go = GameObject::Create("probe");
    auto* probe = go->AddComponent<Probe>("p");
    GameObject* doomed = GameObject::Create("doomed");
    player.Step(0.02);
    // Added after the step above, so this probe is awake but not started, and its Start falls into
    // the recorded frame.
    doomed->AddComponent<Probe>("d");
    probe->StartCoroutine([]() -> Routine {
        co_await FixedStep{};
        Trace("routine.fixed");
        co_await EndOfFrame{};
        Trace("routine.end");
    }());
    player.AddPhaseHook(FramePhase::Platform, [] { Trace("platform"); });
    player.AddPhaseHook(FramePhase::Animate, [] { Trace("animate"); });
    player.AddPhaseHook(FramePhase::Render, [] { Trace("render"); });
    // Hooks come after the engine's work of their phase, so "platform" is expected behind the Blur
    // calls and "destroyed" behind OnDestroy.
    player.AddPhaseHook(FramePhase::Destroy, [] { Trace("destroyed"); });
    player.ReportFocus(false);
    // This only marks the object: its probe still goes through the whole recorded frame and is
    // torn down in the last phase.
    Destroy(doomed);
    trace.clear();
    player.Step(0.02);
    // A component that has not started starts before its first fixed step.
    const std::vector<std::string> expected = {
        "p.Blur",        "d.Blur",      "platform",    "d.Start",     "p.FixedUpdate", "d.FixedUpdate",
        "routine.fixed", "p.Update",    "d.Update",    "animate",     "p.LateUpdate",  "d.LateUpdate",
        "render",        "routine.end", "d.OnDisable", "d.OnDestroy", "destroyed"};
    EXPECT_EQ(trace, expected);
}

TEST_F(PlayerTest, LifeCycleOnAddActivateAndDestroy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->AddComponent<Probe>("a");
    auto* b = child->AddComponent<Probe>("b");
    // On an active object Awake and OnEnable run inside AddComponent, with no step needed.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    trace.clear();
    // Switching the parent off reaches the child's component too, parent first; destruction below
    // goes the other way round, child first.
    parent->SetActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    trace.clear();
    parent->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnEnable", "b.OnEnable"}));
    trace.clear();
    Ref<GameObject> parentRef = parent;
    Ref<Probe> bRef = b;
    Destroy(parent);
    EXPECT_TRUE(parentRef); // alive until the end of the frame
    player.Step(0.016);
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_FALSE(bRef);
    // Children first, each disabled then destroyed.
    const std::vector<std::string> tail(trace.end() - 4, trace.end());
    // The step also traces Start and the updates before the destroy phase, so only the last four
    // entries are compared.
    EXPECT_EQ(tail, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(PlayerTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* go = GameObject::Create("later");
    go->SetActive(false);
    go->AddComponent<Probe>();
    // An inactive object holds back Awake as well as OnEnable; both come together on the first
    // activation.
    EXPECT_TRUE(trace.empty());
    go->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(PlayerTest, DeadRefDereferenceThrowsAndLogs) {
    testsupport::LogCapture log;
    Ref<GameObject> ref = GameObject::Create("gone");
    DestroyImmediate(ref);
    EXPECT_FALSE(ref);
    // ThrowDeadRef logs one error before it throws, which is the one counted below. Testing the
    // handle as a bool logs nothing.
    EXPECT_THROW((void)ref->name(), DeadRefError);
    EXPECT_EQ(log.Errors(), 1);
    Destroy(ref); // safe on a dead handle
    DestroyImmediate(ref);
}

TEST_F(PlayerTest, FindByPathTagAndType) {
    GameObject* root = GameObject::Create("UIRoot");
    GameObject* mid = GameObject::Create("Panel", root->transform());
    GameObject* leaf = GameObject::Create("Button", mid->transform());
    leaf->SetTag("Player");
    leaf->AddComponent<Probe>();
    EXPECT_EQ(GameObject::Find("UIRoot/Panel/Button"), leaf);
    EXPECT_EQ(GameObject::FindWithTag("Player"), leaf);
    EXPECT_EQ(FindObjectOfType<Probe>()->gameObject(), leaf);
    // The leaf's own active flag is untouched, but an inactive ancestor is enough to hide it from
    // GameObject::Find and the plain type search. Passing true, or searching from the root's
    // transform, still finds it.
    mid->SetActive(false);
    EXPECT_EQ(GameObject::Find("UIRoot/Panel/Button"), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(root->transform()->Find("Panel/Button"), leaf->transform());
}

TEST_F(PlayerTest, PersistentSceneSurvivesSceneReplacement) {
    GameObject* keep = GameObject::Create("GameMgr");
    player.world().DontDestroyOnLoad(keep);
    Ref<GameObject> lost = GameObject::Create("scene object");
    // The old scene's objects are gone when this returns: the handle reads null without a step in
    // between.
    player.world().ReplaceActiveScene("Next");
    EXPECT_FALSE(lost);
    EXPECT_EQ(GameObject::Find("GameMgr"), keep);
}

TEST_F(PlayerTest, LifeCycleReportsReachComponents) {
    GameObject::Create("probe")->AddComponent<Probe>();
    player.Step(0.016);
    trace.clear();
    // Four reports wait for one step and are delivered one by one in this order; the pause and
    // resume are not cancelled against each other.
    player.ReportFocus(false);
    player.ReportPause(true);
    player.ReportPause(false);
    player.ReportFocus(true);
    player.Step(0.016);
    // The frame goes on to its updates after the reports, so only the first four entries belong to
    // them.
    const std::vector<std::string> head(trace.begin(), trace.begin() + 4);
    EXPECT_EQ(head, (std::vector<std::string>{"p.Blur", "p.Pause", "p.Resume", "p.Focus"}));
    trace.clear();
    player.ReportQuit();
    player.Step(0.016);
    // The step returns after the platform phase, so Quit is the whole trace and no Update follows
    // it.
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Quit"}));
    EXPECT_TRUE(player.quitRequested());
}

TEST_F(PlayerTest, TimeScaleAndDeltaCap) {
    player.Step(1.0); // a long stall is capped at a third of a second of game time
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    Time::SetTimeScale(0.5f);
    player.Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_NEAR(Time::time(), 1.0 / 3.0 + 0.05, 1e-6);
    // Real time knows neither cap nor scale: 1.0 + 0.1 = 1.1, while game time reached only 1/3 +
    // 0.05.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.1, 1e-9);
    EXPECT_EQ(Time::frameCount(), 2);
}

struct RoutineHost : Behaviour {};

TEST_F(PlayerTest, RoutineWaitsUnderTimeScaleZeroAndRealTime) {
    auto* host = GameObject::Create("host")->AddComponent<RoutineHost>();
    int scaled = 0, real = 0;
    // The counter is passed as a parameter, not captured: the lambda object dies at the end of
    // this statement, and a capture would dangle when the routine resumes. Parameters live in the
    // coroutine's own frame.
    host->StartCoroutine([](int& n) -> Routine {
        co_await Seconds(0.5f);
        n = 1;
    }(scaled));
    host->StartCoroutine([](int& n) -> Routine {
        co_await RealSeconds(0.5f);
        n = 1;
    }(real));
    Time::SetTimeScale(0.0f);
    // Six real seconds pass while scaled time stands still, so only the RealSeconds wait can end.
    player.StepFrames(60, 0.1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.0f);
    // Four frames make 0.4 s, short of the 0.5 s wait; two more make 0.6 s. Checking at 4 and 6
    // frames keeps clear of rounding at exactly 0.5.
    player.StepFrames(4, 0.1);
    EXPECT_EQ(scaled, 0);
    player.StepFrames(2, 0.1);
    EXPECT_EQ(scaled, 1);
}

TEST_F(PlayerTest, WhileAndEndOfFrameWaitsResumeOnTheirFrames) {
    auto* host = GameObject::Create("host")->AddComponent<RoutineHost>();
    bool hold = true;
    std::vector<int64_t> frames;
    host->StartCoroutine([](bool& h, std::vector<int64_t>& f) -> Routine {
        co_await While([&h] { return h; });
        f.push_back(Time::frameCount());
        co_await EndOfFrame{};
        f.push_back(Time::frameCount());
        co_await EndOfFrame{}; // asked for inside the end-of-frame pass: the next frame's end
        f.push_back(Time::frameCount());
    }(hold, frames));
    player.StepFrames(3);
    EXPECT_TRUE(frames.empty());
    hold = false;
    player.StepFrames(3);
    // Frames 1 to 3 are held. In frame 4 the condition lets go in the routine phase and the first
    // end-of-frame wait ends in that same frame; the second ends in frame 5. Frame 6 adds nothing.
    EXPECT_EQ(frames, (std::vector<int64_t>{4, 4, 5}));
}

TEST_F(PlayerTest, RoutineStartsAtOnceAndAwaitsChild) {
    auto* host = GameObject::Create("host")->AddComponent<RoutineHost>();
    std::vector<int> steps;
    auto child = [](std::vector<int>& s) -> Routine {
        s.push_back(2);
        co_await NextFrame{};
        s.push_back(3);
    };
    host->StartCoroutine([](std::vector<int>& s, auto makeChild) -> Routine {
        s.push_back(1);
        co_await makeChild(s);
        s.push_back(4);
        // The list never grows past four entries here, so this wait keeps the routine alive for
        // the counts below.
        co_await Until([&s] { return s.size() > 10; });
    }(steps, child));
    // Starting runs the parent into the child and up to the child's first wait, all before any
    // frame. One step then ends the child and carries on the parent in the same frame, adding 3
    // and 4.
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    player.Step(0.016);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(player.world().RoutineCount(), 1u);
    host->gameObject()->SetActive(false); // a disabled host ends its routines
    EXPECT_EQ(player.world().RoutineCount(), 0u);
}

TEST_F(PlayerTest, RoutineExceptionEndsOnlyThatRoutine) {
    testsupport::LogCapture log;
    auto* host = GameObject::Create("thrower")->AddComponent<RoutineHost>();
    int survivor = 0;
    host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }());
    host->StartCoroutine([](int& n) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++n;
        }
    }(survivor));
    player.StepFrames(3);
    // The other routine's exception costs this one nothing: it still resumes once in each of the
    // three frames.
    EXPECT_EQ(survivor, 3);
    // The log must name the game object that hosts the routine as well as the exception's text.
    EXPECT_TRUE(log.Contains("thrower"));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(player.world().RoutineCount(), 1u);
}

TEST_F(PlayerTest, SharedSecondsObjectServesManyRoutines) {
    auto* host = GameObject::Create("host")->AddComponent<RoutineHost>();
    // Three routines wait on this same object at once, so awaiting it must not use it up or shift
    // the wait of the others.
    const Seconds wait(0.1f);
    int done = 0;
    for (int i = 0; i < 3; ++i) {
        host->StartCoroutine([](const Seconds& w, int& d) -> Routine {
            co_await w;
            ++d;
        }(wait, done));
    }
    // Seven frames of 0.02 make 0.14 s, past the 0.1 s wait.
    player.StepFrames(7, 0.02);
    EXPECT_EQ(done, 3);
}

TEST_F(PlayerTest, RoutineAwaitsOperationAndMainThreadPost) {
    auto* host = GameObject::Create("host")->AddComponent<RoutineHost>();
    auto op = std::make_shared<AsyncOperation>();
    bool resumed = false;
    host->StartCoroutine([](std::shared_ptr<AsyncOperation> o, bool& r) -> Routine {
        co_await o;
        r = true;
    }(op, resumed));
    player.Step(0.016);
    EXPECT_FALSE(resumed);
    // Posted work runs in the platform phase and routines resume later in the same frame, so a
    // single step both completes the operation and wakes the routine.
    MainThread::Post([op] { op->Complete(); });
    player.Step(0.016);
    EXPECT_TRUE(resumed);
}

// Work posted for later frames runs in the frame it names, each piece once, whatever the order of posting.
TEST_F(PlayerTest, WorkPostedAfterFramesRunsInTheFrameItNames) {
    std::vector<int> ran;
    MainThread::PostAfterFrames(2, [&ran] { ran.push_back(2); });
    MainThread::PostAfterFrames(0, [&ran] { ran.push_back(0); });
    MainThread::PostAfterFrames(-3, [&ran] { ran.push_back(-3); });
    player.Step(0.016);
    // A negative count is treated like 0, so both pieces run in the first drain, in the order they
    // were posted.
    EXPECT_EQ(ran, std::vector<int>({0, -3}));
    player.Step(0.016);
    // The second drain only posts the remaining piece again, so nothing is added to the list.
    EXPECT_EQ(ran.size(), 2u);
    player.Step(0.016);
    EXPECT_EQ(ran, std::vector<int>({0, -3, 2}));
    player.Step(0.016);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(PlayerTest, FixedStepsCatchUpWithScaledTime) {
    auto* go = GameObject::Create("fixed");
    go->AddComponent<Probe>();
    player.Step(0.1);
    const auto fixed = std::count(trace.begin(), trace.end(), "p.FixedUpdate");
    // The 0.1 s frame is shorter than the delta cap, so the fixed steps for all of it run within
    // this one frame.
    EXPECT_EQ(fixed, 5);
}

TEST_F(PlayerTest, DelayedDestroyFollowsScaledTime) {
    Ref<GameObject> go = GameObject::Create("timed");
    Destroy(go, 0.5f);
    // 0.4 s of scaled time is short of the 0.5 s delay, so the handle still holds; two more frames
    // pass it.
    player.StepFrames(4, 0.1);
    EXPECT_TRUE(go);
    player.StepFrames(2, 0.1);
    EXPECT_FALSE(go);
}

TEST_F(PlayerTest, SetParentKeepsOrResetsWorldPosition) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({10, 0, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({12, 3, 0});
    // With true the world position is kept and the local one worked out from it: 12 - 10 = 2 in x,
    // while y stays 3.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(b->transform()->localPosition().x, 2.0f, 1e-5);
    EXPECT_NEAR(b->transform()->position().y, 3.0f, 1e-5);
    GameObject* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({1, 0, 0});
    // With false the local position is kept, so the world position moves: 10 + 1 = 11 in x.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_NEAR(c->transform()->position().x, 11.0f, 1e-5);
    // b was parented first and holds index 0, so c has to move in front of it.
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    c->transform()->SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(c->transform()->localEulerAngles().y, 90.0f, 1e-3);
    // A quarter turn about y swings the forward direction onto the x axis.
    EXPECT_NEAR(c->transform()->forward().x, 1.0f, 1e-5);
}

// A global, because the systems write to it from their destructors while the player goes away.
std::vector<std::string> g_systemTrace;
struct FirstSystem : PlayerSystem {
    explicit FirstSystem(Player&) {}
    ~FirstSystem() override { g_systemTrace.push_back("first"); }
};
struct SecondSystem : PlayerSystem {
    // The destructor below still uses this reference. That works because the player destroys its
    // systems in the body of its own destructor, while its members are still alive.
    explicit SecondSystem(Player& p) : player(p) {}
    ~SecondSystem() override {
        // Made after the first, so it goes first and still finds the first, but not itself.
        g_systemTrace.push_back(player.FindSystem<FirstSystem>() ? "second sees first" : "second alone");
        g_systemTrace.push_back(player.FindSystem<SecondSystem>() ? "second sees itself" : "second gone");
    }
    Player& player;
};

TEST(PlayerSystemsTest, SystemsAreMadeOnceAndGoInReverseOrder) {
    g_systemTrace.clear();
    {
        // The inner scope destroys the player before the trace is compared.
        Player player;
        // The first call makes the system and the second must find that same one, so the addresses
        // match.
        EXPECT_EQ(&player.System<FirstSystem>(), &player.System<FirstSystem>());
        player.System<SecondSystem>();
    }
    EXPECT_EQ(g_systemTrace, (std::vector<std::string>{"second sees first", "second gone", "first"}));
}

} // namespace
} // namespace engine
