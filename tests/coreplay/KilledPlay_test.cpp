// What the player earned survives a kill at any moment: the real game, started through the same
// start-up library as hexisle, is run in a child process that plays levels through taps on the
// bolts (and pays island steps with its coins), reporting to the parent what the player saw; the
// parent kills it at a random frame, starts the next child on the same store, and checks that the
// restarted game holds every win whose popup showed, every coin it paid, and records that agree.
#include "tests/coreplay/LevelScreenTest.h"

#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "engine/core/Player.h"
#include "engine/log/testing/LogCapture.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/island/IslandSceneSO.h"
#include "game/meta/reward/GoldProgressMgr.h"
#include "game/meta/theme/ThemeMgr.h"
#include "game/shell/launch/WelcomePop.h"

namespace game {
namespace {

// How many kills a run makes; bench/kill_play.sh asks for 100.
int Rounds() {
    const char* asked = std::getenv("HEXISLE_KILL_ROUNDS");
    const int n = asked != nullptr ? std::atoi(asked) : 0;
    return n > 0 ? n : 5;
}

// What the player holds, as the child saw it: at a start (R), as a win popup showed (W), as a
// payment into the island returned (P). Every frame the child also sends a tick (T).
struct Holding {
    char kind = 0;
    int64_t played = 0;
    int64_t coins = 0;
    int64_t gold = 0;
    int64_t goldProgress = 0;
    int64_t goldBoxes = 0;
    int64_t themes = 0;
    int64_t paid = 0;

    std::string Line() const {
        std::ostringstream out;
        out << kind << ' ' << played << ' ' << coins << ' ' << gold << ' ' << goldProgress << ' ' << goldBoxes
            << ' ' << themes << ' ' << paid << '\n';
        return out.str();
    }
    static Holding Parse(const std::string& line) {
        Holding h;
        std::istringstream in(line);
        in >> h.kind >> h.played >> h.coins >> h.gold >> h.goldProgress >> h.goldBoxes >> h.themes >> h.paid;
        return h;
    }
    std::string Text() const { return Line().substr(0, Line().size() - 1); }
};

// The cost of each step of the first scene, as the first child found them; later children inherit
// the table through the fork, so what they count does not hang on how far their start-up got.
std::map<int32_t, int64_t>& StepCosts() {
    static std::map<int32_t, int64_t> costs;
    return costs;
}

// Coins paid into the island: every complete step of the current scene and the step being built.
int64_t PaidIntoIsland() {
    const IslandSaveModel& save = IslandMgr::Instance().IslandSaveModel();
    const IslandSceneSaveData& cur = save.data().curSceneSaveData;
    int64_t paid = cur.curStepConsumeNutsCount;
    for (const int32_t step : cur.completeStepList) {
        if (step == cur.curStep) continue;
        const auto it = StepCosts().find(step);
        paid += it != StepCosts().end() ? it->second : IslandConfigMgr::Instance().GetStepConsume(cur.sceneId, step);
    }
    return paid;
}

Holding Now(char kind) {
    Holding h;
    h.kind = kind;
    h.played = CoreplayMgr::Instance().PlayedLevelCount();
    h.coins = PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin);
    h.gold = PlayerAssetMgr::Instance().GetAssetCount(AssetType::GoldCoin);
    h.goldProgress = GoldProgressMgr::Instance().goldProgressData->GoldProgress();
    h.goldBoxes = GoldProgressMgr::Instance().goldProgressData->ObtainedTimes();
    const auto& themes = ThemeMgr::Instance().themeDataCtrl->saveData;
    h.themes = themes ? static_cast<int64_t>(themes->obtainedBgId.size()) : 0;
    h.paid = PaidIntoIsland();
    return h;
}

class KilledPlayTest : public LevelScreenTest {
protected:
    // One child's life: the game started on the test's store, then `play` until it is killed. What
    // it saw goes to the pipe; the child never returns into the test.
    template <class Play> [[noreturn]] void ChildLife(int fd, Play play) {
        out_ = fd;
        Start();
        const auto firstScreen = [] {
            return FirstScreenSettled(UIView::GamePanel) || FirstScreenSettled(UIView::HomePage);
        };
        // Until the welcome was answered once, every start asks again.
        TicksUntil([&] { return WelcomePopUp() || firstScreen(); });
        if (WelcomePopUp()) ClickWelcomePlay();
        TicksUntil(firstScreen);
        Send(Now('R'));
        play();
        Send(Holding{'D'});
        for (;;) Tick(); // waits for the kill, the game running on
    }

    void Send(const Holding& h) const {
        const std::string line = h.Line();
        if (write(out_, line.data(), line.size()) < 0) _exit(3);
    }
    void Tick() {
        Frame();
        if (write(out_, "T\n", 2) < 0) _exit(3);
    }
    template <class P> bool TicksUntil(P done, int max = 1200) {
        for (int i = 0; i < max && !done(); ++i) Tick();
        return done();
    }
    void TapTicked(const glm::vec2& at) {
        engine::Input::ReportMousePosition(at);
        engine::Input::ReportMouseButton(0, true);
        Tick();
        engine::Input::ReportMouseButton(0, false);
        Tick();
    }
    static bool WelcomePopUp();
    static void ClickWelcomePlay();

    // The level in play, from the home page when the game opened there, won through taps; true once
    // its win popup showed.
    bool WinALevel() {
        // Where the child got stuck, for the parent's message.
        const auto stuck = [this](int64_t at) {
            Holding h = Now('X');
            h.paid = at;
            Send(h);
            return false;
        };
        if (Settled(UIView::HomePage)) {
            engine::GameObject* play = engine::GameObject::Find("UIRoot/Bottom/HomePage/Panel/PlayButton");
            if (play == nullptr) return stuck(1);
            Tick();
            TapTicked(ScreenCentre(play));
        }
        // The touch mask lets go in the frame after its last hold has gone.
        if (!TicksUntil([] { return Settled(UIView::GamePanel); })) return stuck(2);
        Tick();
        auto* panel = dynamic_cast<GamePanel*>(UIManager::Instance()->GetCached(UIView::GamePanel));
        if (panel == nullptr) return stuck(3);
        // A level resumed half played starts over, so the solver's moves fit the board.
        if (CoreplayMgr::Instance().CheckHasTryed()) {
            CoreplayMgr::Instance().RestartGame();
            if (!TicksUntil([] { return Settled(UIView::GamePanel); })) return stuck(4);
            Tick();
        }
        for (const LevelSolver::Move& m : Solution()) {
            TapTicked(ScreenOf(*panel->m_GameView->containerHandlers.at(static_cast<size_t>(m.Source))->transform()));
            TapTicked(ScreenOf(*panel->m_GameView->containerHandlers.at(static_cast<size_t>(m.Target))->transform()));
        }
        if (!TicksUntil([] { return Shown(UIView::WinPop); })) return stuck(CoreplayMgr::Instance().CheckWin() ? 6 : 5);
        Send(Now('W'));
        return true;
    }
    // Past one periodic save interval on the fake clock, in frames of a quarter second.
    void RunPastAPeriodicInterval() {
        for (double t = 0; t < SaveLoadMgr::DETECTION_INTERVAL_F + 2.0; t += 0.25) {
            engine::WorkerPool::Shared().WaitIdle();
            app_->Step(0.25);
            if (write(out_, "T\n", 2) < 0) _exit(3);
        }
    }

    struct Round {
        std::vector<Holding> seen;
        int ticks = 0;
    };
    // Forks a child that lives `play`, kills it after `killAt` ticks (or once it is done), and
    // returns what it reported, also what it wrote just before the kill.
    template <class Play> Round RunChild(int killAt, Play play) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            ChildLife(fds[1], play);
        }
        close(fds[1]);
        Round round;
        std::string pending;
        bool killed = false;
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<size_t>(n));
            for (size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, eol);
                pending.erase(0, eol + 1);
                if (line == "T") {
                    ++round.ticks;
                } else {
                    round.seen.push_back(Holding::Parse(line));
                }
                const bool done = !round.seen.empty() && round.seen.back().kind == 'D';
                if (!killed && (round.ticks >= killAt || done)) {
                    kill(child, SIGKILL);
                    killed = true;
                }
            }
        }
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
        return round;
    }

    // A first child living `play` to its end, which measures a life; Rounds() children, each
    // killed at a random frame of such a life; one more that only starts and shows what the last
    // kill left. `check` sees what each reported.
    template <class Play, class Check> void KillRounds(Play play, Check check) {
        int lastTicks = 1;
        const int rounds = Rounds();
        for (int r = 0; r <= rounds + 1; ++r) {
            SCOPED_TRACE("round " + std::to_string(r));
            const bool last = r == rounds + 1;
            const int killAt = last || r == 0 ? 1 << 30 : std::uniform_int_distribution<int>(1, lastTicks)(random_);
            const Round round = RunChild(killAt, [&play, last] {
                if (!last) play();
            });
            lastTicks = std::max(lastTicks, round.ticks);
            check(round);
        }
    }

    int out_ = -1;
    std::mt19937 random_{20261230};
};

bool KilledPlayTest::WelcomePopUp() {
    return WelcomePop::Instance() != nullptr;
}

void KilledPlayTest::ClickWelcomePlay() {
    WelcomePop::Instance()->OnPlayBtnClick();
}

// Levels won through taps, each child running past a periodic save and killed at a random frame:
// the restarted game holds every win whose popup showed, with its coins, gold box and theme
// progress, and a win recorded without its popup carries all of its records, never some.
TEST_F(KilledPlayTest, AKillAtAnyFrameLosesNoWinWhosePopupShowedAndNoCoinItPaid) {
    std::optional<Holding> lastWin;
    int shownWins = 0;
    const auto play = [this] {
        if (WinALevel()) RunPastAPeriodicInterval();
    };
    KillRounds(play, [&](const Round& round) {
        if (round.seen.empty() || round.seen.front().kind != 'R') return; // killed during the start
        const Holding& restored = round.seen.front();
        if (!lastWin) lastWin = restored; // the fresh store, as the first start found it
        EXPECT_GE(restored.played, lastWin->played) << restored.Text() << " after " << lastWin->Text();
        if (restored.played == lastWin->played) {
            // No win since the last popup: every record is as that popup saw it.
            EXPECT_EQ(restored.coins, lastWin->coins) << restored.Text();
            EXPECT_EQ(restored.gold, lastWin->gold) << restored.Text();
            EXPECT_EQ(restored.goldProgress, lastWin->goldProgress) << restored.Text();
            EXPECT_EQ(restored.goldBoxes, lastWin->goldBoxes) << restored.Text();
            EXPECT_EQ(restored.themes, lastWin->themes) << restored.Text();
        } else {
            // A win whose popup did not show yet came with all of its records.
            EXPECT_EQ(restored.played, lastWin->played + 1) << restored.Text();
            EXPECT_GT(restored.coins, lastWin->coins) << restored.Text();
            EXPECT_NE(std::make_pair(restored.goldBoxes, restored.goldProgress),
                      std::make_pair(lastWin->goldBoxes, lastWin->goldProgress))
                << restored.Text();
        }
        lastWin = restored; // what this start found is on disk, and the next start must find it too
        for (const Holding& h : round.seen) {
            EXPECT_NE(h.kind, 'X') << "the child could not play on, at step " << h.paid << ": " << h.Text();
            if (h.kind != 'W') continue;
            lastWin = h;
            ++shownWins;
        }
    });
    EXPECT_GT(shownWins, 0) << "no kill came after a win popup";
}

// The island is paid from the coins a player holds, a step at a time, while the child is killed at
// random frames: after every restart the coins held and the coins paid into the island add up to
// the coins earned, so no step is paid twice or for free.
TEST_F(KilledPlayTest, AKillWhilePayingIslandStepsKeepsCoinsAndPaymentsInStep) {
    // The first child earns the coins, one fewer than the first scene costs (so the scene, and its
    // record with it, never moves on), and writes them; then it is killed.
    const Round seeded = RunChild(1 << 30, [this] {
        const IslandSaveModel& save = IslandMgr::Instance().IslandSaveModel();
        int64_t cost = 0;
        IslandSceneResMgr::Instance().LoadSceneSO(save.CurSceneId(), [&](const std::shared_ptr<const IslandSceneSO>& so) {
            if (so == nullptr) return;
            for (const IslandStepConfig& step : so->sceneStepList) {
                const int32_t each = IslandConfigMgr::Instance().GetStepConsume(save.CurSceneId(), step.stepId);
                cost += each;
                Holding h{'C'};
                h.played = step.stepId;
                h.coins = each;
                Send(h);
            }
        });
        PlayerAssetMgr::Instance().AddAsset(AssetType::BuildingCoin, static_cast<int32_t>(std::max<int64_t>(0, cost - 1)));
        SaveLoadMgr::Instance()->HighPrioritySave();
        Send(Now('P'));
    });
    for (const Holding& h : seeded.seen)
        if (h.kind == 'C') StepCosts()[static_cast<int32_t>(h.played)] = h.coins;
    ASSERT_FALSE(StepCosts().empty());
    ASSERT_GE(seeded.seen.size(), 3u);
    ASSERT_EQ(seeded.seen.back().kind, 'D');
    const Holding start = seeded.seen[seeded.seen.size() - 2];
    ASSERT_GT(start.coins, 20) << "the first scene is built and costs coins";
    const int64_t earned = start.coins + start.paid;

    int payments = 0;
    const auto pay = [this] {
        IslandSaveModel& save = IslandMgr::Instance().IslandSaveModel();
        for (int tick = 0; tick < 120; ++tick) {
            // A tick of the build button: spend, then record what was spent; a paid step moves on
            // to the next.
            const int32_t remain = save.GetRemainStepTotalConsume();
            const int32_t coins = std::max(1, std::min(remain, 7));
            if (remain <= 0 || !PlayerAssetMgr::Instance().UseAsset(AssetType::BuildingCoin, coins)) {
                save.TryStartStep(save.CurSceneId(), {});
            } else if (save.AddCurStepComsume(coins)) {
                save.TryStartStep(save.CurSceneId(), {});
            }
            Send(Now('P'));
            Tick();
        }
    };
    KillRounds(pay, [&](const Round& round) {
        for (const Holding& h : round.seen) {
            if (h.kind == 'D' || h.kind == 'C') continue;
            EXPECT_EQ(h.coins + h.paid, earned) << h.Text();
            payments += h.kind == 'P' ? 1 : 0;
        }
    });
    EXPECT_GT(payments, 0);
}

// Another process holds the store while the game starts: the game runs on defaults, and once the
// store is free its pause-save wrote those defaults over the stored rows (500 coins became 20).
// Now no stored row is written over, and the next start finds them all.
TEST_F(KilledPlayTest, AStoreLockedAtStartLosesNoStoredRow) {
    ASSERT_TRUE(StartPastWelcome());
    PlayerAssetMgr::Instance().AddAsset(AssetType::BuildingCoin, 500);
    app_->player().ReportPause(true);
    Frame();
    Quit();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "data" / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM prefs;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    engine::PlayerPrefs::SetFirstOpenWait(50);
    testsupport::LogCapture log;
    GamePanel* panel = OpenLevelScreen();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.CountContaining("is locked by another process"), 1);
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin), 0) << "the run read nothing";
    PlayToAWin(*panel, 0);
    EXPECT_GT(PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin), 0);
    sqlite3_close(other);
    app_->player().ReportPause(true);
    Frame();
    Quit();

    Start();
    ASSERT_TRUE(FramesUntil([] { return FirstScreenSettled(UIView::GamePanel) || FirstScreenSettled(UIView::HomePage); }));
    EXPECT_EQ(PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin), 500);
}

} // namespace
} // namespace game
