// The level screen's own small parts, each on its own over the real level controller and hubs:
// the newcomer guide following the taps, the dead-lock hints on the boosters, and the banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIObjects.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/ui/BannerLayerCtrl.h"
#include "game/coreplay/ui/BoosterBtnCtrl.h"
#include "game/coreplay/ui/DeadLockHints.h"
#include "game/coreplay/ui/LevelBanner.h"
#include "game/coreplay/ui/NewcomerGuide.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/BindFake.h"
#include "game/framework/testing/Forget.h"
#include "game/shell/ads/AdDealHook.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/events/ShellPorts.h"

namespace game {
namespace {

// Common ground for the three part fixtures below. Hubs and level controller outlive a single
// test, so both ends of the fixture clear them; otherwise handlers or a board left by one test
// would reach the next.
class LevelScreenPartsTest : public ::testing::Test {
protected:
    LevelScreenPartsTest() {
        engine::Seam<AppEventHub::State>::Reset();
        engine::Seam<GameEventHub::State>::Reset();
        engine::Seam<CoreplayEventHub::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        SaveLoadMgr::Instance()->Initialize();
        testsupport::Forget<CoreplayMgr>();
        root_ = engine::UIObjects::Create("Screen", nullptr);
    }
    // Takes things down in the reverse order of the constructor: the screen's objects go while the
    // controller, the player and the hubs still stand. Derived destructors have already run by
    // then, so each part must let go of its listeners there.
    ~LevelScreenPartsTest() override {
        engine::DestroyImmediate(root_);
        testsupport::Forget<CoreplayMgr>();
        player_.reset();
        engine::Seam<CoreplayEventHub::State>::Reset();
        engine::Seam<GameEventHub::State>::Reset();
        engine::Seam<AppEventHub::State>::Reset();
    }
    // The played count is one less than the level on screen: 0 goes with level 1, 1 with level 2.
    // In a line such as "2-2-2|false|1_2,2_1,|false" the second field from the end lists the
    // bolts' nuts from the bottom up, so 1_2 has colour 2 on top and the empty last entry is an
    // empty bolt. A line that does not parse ends only this helper, not the test that called it.
    static void Play(const std::string& line, int32_t played) {
        GameDataCtrl& data = *CoreplayMgr::Instance().gameData;
        data.playedLevelCount = played;
        data.playingLevelInfo = line;
        ASSERT_NE(data.levelModel.GetLevelDataByString(line), nullptr) << line;
        data.InitGame(0);
    }
    engine::GameObject* Child(const char* name) {
        return engine::UIObjects::Create(name, root_->transform());
    }
    // Sends the event alone; no nut moves on the model. A guide that looks at the board on a pour
    // therefore sees it exactly as Play set it up.
    static void Raise(CoreplayEvent e) { CoreplayEventHub::Instance().Trigger(e); }

    // Declared first, so it is in place before the constructor body initializes the saves and is
    // destroyed last.
    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
    engine::GameObject* root_ = nullptr;
};

class NewcomerGuideTest : public LevelScreenPartsTest {
protected:
    NewcomerGuideTest() {
        tip1_ = Child("Tip1");
        tip2_ = Child("Tip2");
        tipTwo_ = Child("LevelTwoTip");
        engine::GameObject* hand = Child("Hand");
        hand_ = hand->transform()->AsRect();
        handGroup_ = hand->AddComponent<engine::CanvasGroup>();
        guide_.Bind({nullptr, tip1_, tip2_, tipTwo_, hand_, handGroup_});
    }
    // Must end the guide here, before the base destructor destroys the tips and the hand it drives
    // and resets the hub it listens to.
    ~NewcomerGuideTest() override { guide_.EndGuideAction(); }
    // Which of tip 1, tip 2, the level-2 tip and the hand show.
    std::vector<bool> Shown() const {
        return {tip1_->activeSelf(), tip2_->activeSelf(), tipTwo_->activeSelf(),
                hand_->gameObject()->activeSelf()};
    }

    NewcomerGuide guide_;
    engine::GameObject* tip1_ = nullptr;
    engine::GameObject* tip2_ = nullptr;
    engine::GameObject* tipTwo_ = nullptr;
    engine::RectTransform* hand_ = nullptr;
    engine::CanvasGroup* handGroup_ = nullptr;
};

TEST_F(NewcomerGuideTest, LevelOneSwitchesItsTipsWithTheTapsAndShowsTheHandAfterAPour) {
    Play("2-2-2|false|1_2,2_1,|false", 0);
    guide_.Restart(1);
    EXPECT_TRUE(guide_.levelOneRegistered);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    Raise(CoreplayEvent::ContainerSelect);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    Raise(CoreplayEvent::ContainerCancelSelect);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    Raise(CoreplayEvent::ContainerSelect);
    Raise(CoreplayEvent::ContainerPour);
    // The hand fades in from nothing.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, true}));
    // The player is never stepped in this test, so the fade is still at its first value although
    // the hand is already active.
    EXPECT_EQ(handGroup_->alpha(), 0.0f);
}

TEST_F(NewcomerGuideTest, TheWinningPourHidesTheHand) {
    // Both bolts are full and of one colour from the start, so the raised pour finds a finished
    // board and counts as the winning one.
    Play("2-2|false|1_1,2_2|false", 0);
    guide_.Restart(1);
    // Asked for beforehand, since a hand that was never wanted would make the check after the pour
    // prove little.
    guide_.CheckShowHand(true);
    Raise(CoreplayEvent::ContainerPour);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(NewcomerGuideTest, LevelTwoShowsItsTipAndLaterLevelsNone) {
    Play("2-2-2|false|1_2,2_1,|false", 1);
    guide_.Restart(2);
    EXPECT_TRUE(guide_.levelTwoRegistered);
    EXPECT_FALSE(guide_.levelOneRegistered);
    Raise(CoreplayEvent::ContainerSelect);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    // Goes straight from level 2 to level 3 without EndGuideAction: Restart itself has to drop the
    // earlier level's registration and tip.
    guide_.Restart(3);
    EXPECT_FALSE(guide_.levelTwoRegistered);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(NewcomerGuideTest, AnEndedGuideNoLongerFollowsTheTaps) {
    Play("2-2-2|false|1_2,2_1,|false", 0);
    guide_.Restart(1);
    guide_.EndGuideAction();
    EXPECT_FALSE(guide_.levelOneRegistered);
    Raise(CoreplayEvent::ContainerSelect);
    Raise(CoreplayEvent::ContainerPour);
    // Ending leaves tip 1 as Restart put it. Had the guide still listened, the pour would have
    // brought up the hand, as it does in the level 1 test.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    // Ending twice is harmless.
    guide_.EndGuideAction();
}

class DeadLockHintsTest : public LevelScreenPartsTest {
protected:
    DeadLockHintsTest() {
        undo_ = Child("Undo")->AddComponent<UndoBtnCtrl>();
        undo_->m_Effect = Child("UndoEffect");
        add_ = Child("Add")->AddComponent<AddContainerBtnCtrl>();
        add_->m_Effect = Child("AddEffect");
        hints_.Bind(undo_, add_);
    }
    // Undo first, then add-container; the expected pairs below rely on this order.
    std::vector<bool> Lit() const { return {undo_->m_Effect->activeSelf(), add_->m_Effect->activeSelf()}; }

    DeadLockHints hints_;
    UndoBtnCtrl* undo_ = nullptr;
    AddContainerBtnCtrl* add_ = nullptr;
};

TEST_F(DeadLockHintsTest, TheBoostersLightExactlyWhileTheBoardIsDeadLocked) {
    struct Case {
        const char* name;
        const char* line;
        bool lit;
    };
    // One hints object goes through all the cases, and the expected state flips each time, so from
    // the second case on a check that changed nothing would fail. In the first board the tops are
    // 2, 1, 2 and every bolt is full, so nothing can move; the second adds an empty bolt that
    // takes any of them. The won board has no move left either, yet must not light the boosters.
    for (const Case& c : std::vector<Case>{
             {"no room for any top run", "2-2-2|false|1_2,2_1,1_2|false", true},
             {"an empty bolt", "2-2-2-2|false|1_2,2_1,1_2,|false", false},
             {"dead-locked again", "2-2-2|false|1_2,2_1,1_2|false", true},
             {"a won board", "2-2|false|1_1,2_2|false", false},
         }) {
        Play(c.line, 1);
        hints_.CheckShowDeadTip();
        EXPECT_EQ(Lit(), (std::vector<bool>{c.lit, c.lit})) << c.name;
    }
}

TEST_F(DeadLockHintsTest, StopClearsBothAndMissingButtonsAreSkipped) {
    Play("2-2-2|false|1_2,2_1,1_2|false", 1);
    hints_.CheckShowDeadTip();
    hints_.StopDeadTip();
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false}));
    // Never bound, so both buttons are null. The board is still dead-locked, which sends the check
    // down the path that would light them.
    DeadLockHints bare;
    bare.CheckShowDeadTip();
    bare.StopDeadTip();
}

// An ad policy that records what the level screen asks of it.
class RecordingAds : public AdPolicyPort {
public:
    // Points at the fixture's list, so the policy's entries and the deal hook's fall into one
    // sequence. It must be set before a banner is shown or hidden, as both write through it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    bool bannersAllowed = true;
    void TryShowBanner() override { log->push_back("show"); }
    void HideBanner() override { log->push_back("hide"); }
    bool CheckCanShowBAD() override { return bannersAllowed; }
    float GetBannerHeight() override { return 50.0f; }
};

class LevelBannerTest : public LevelScreenPartsTest {
protected:
    LevelBannerTest() {
        ads_ = &testsupport::BindFake<AdPolicyPort, RecordingAds>();
        ads_->log = &log_;
        // The hook is static and this handler captures the fixture, so the destructor has to clear
        // it; left in place, it would write to a destroyed list at the next deal.
        AdDealHook::BeginDeal.Add(engine::Action<>([this] { log_.push_back("deal"); }));
        engine::GameObject* strip = Child("Strip");
        strip_ = strip->AddComponent<BannerLayerCtrl>();
        strip_->m_BannerLayerRectTrans = strip->transform()->AsRect();
        banner_.Bind(strip_);
    }
    ~LevelBannerTest() override {
        banner_.UnRegisterAction();
        AdDealHook::BeginDeal.Clear();
        engine::Seam<AdPolicyPort>::Reset();
    }

    std::vector<std::string> log_;
    RecordingAds* ads_ = nullptr;
    BannerLayerCtrl* strip_ = nullptr;
    LevelBanner banner_;
};

TEST_F(LevelBannerTest, TheDealHookRunsBeforeTheBannerIsAskedFor) {
    banner_.TryShowBanner();
    banner_.HideBanner();
    EXPECT_EQ(log_, (std::vector<std::string>{"deal", "show", "hide"}));
}

TEST_F(LevelBannerTest, TheStripFollowsWhetherBannersMayShowWhileRegistered) {
    // Nothing is registered yet, so this direct call alone must size and show the strip.
    banner_.Refresh();
    EXPECT_TRUE(strip_->gameObject()->activeSelf());
    EXPECT_EQ(strip_->m_BannerLayerRectTrans->rect().height, 50.0f + BannerLayerCtrl::BANNER_MARGIN_F);
    banner_.RegisterAction();
    ads_->bannersAllowed = false;
    GameEventHub::Instance().Trigger(GameEvent::OnAdRemoved);
    EXPECT_FALSE(strip_->gameObject()->activeSelf());
    banner_.UnRegisterAction();
    // Banners are allowed again before the second announcement, so a strip that still listened
    // would come back; staying hidden shows that it was unregistered.
    ads_->bannersAllowed = true;
    GameEventHub::Instance().Trigger(GameEvent::OnAdRemoved);
    EXPECT_FALSE(strip_->gameObject()->activeSelf());
}

} // namespace
} // namespace game
