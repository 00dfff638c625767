// The level screen's own rules, on a bare screen over the real level controller: the dead-lock
// test, the nut counter's count-up, and the boosters against the player's counts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/testing/BindFake.h"
#include "game/framework/testing/Forget.h"
#include "engine/core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/ui/BannerLayerCtrl.h"
#include "game/coreplay/ui/BoosterBtnCtrl.h"
#include "game/coreplay/ui/GamePanel.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/events/GameEventHub.h"
#include "engine/prefs/testing/PrefsTestFolder.h"

namespace game {
namespace {

// The player's counts as the meta game keeps them.
class CountingLink : public CoreplayMetaPort {
public:
    std::map<AssetType, int32_t> counts{{AssetType::Undo, 0}, {AssetType::ExtraContainer, 0}};
    int32_t GetAssetCount(AssetType InType) override { return counts[InType]; }
    void AddAsset(AssetType InType, int32_t InCount) override { counts[InType] += InCount; }
    bool UseAsset(AssetType InType, int32_t InCount) override {
        if (counts[InType] < InCount) return false;
        counts[InType] -= InCount;
        return true;
    }
};

// An ad policy whose adverts are always ready: it records each request, and a video rewards at once.
class ReadyAds : public AdPolicyPort {
public:
    std::vector<std::string> asked;
    bool bannersAllowed = true;
    void ShowInterstitial(const std::string& pos, const engine::Action<>& endAction) override {
        asked.push_back(pos);
        if (endAction) endAction();
    }
    void ShowVideoOnlyReward(const std::string& pos, const engine::Action<>& rewardAction) override {
        asked.push_back(pos);
        if (rewardAction) rewardAction();
    }
    bool CheckCanShowBAD() override { return bannersAllowed; }
    float GetBannerHeight() override { return 50.0f; }
};

class GamePanelTest : public ::testing::Test {
protected:
    GamePanelTest() {
        engine::Seam<AppEventHub::State>::Reset();
        engine::Seam<GameEventHub::State>::Reset();
        engine::Seam<CoreplayEventHub::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        SaveLoadMgr::Instance()->Initialize();
        testsupport::Forget<CoreplayMgr>();
        link_ = &testsupport::BindFake<CoreplayMetaPort, CountingLink>();
        panel_ = engine::GameObject::Create("GamePanel")->AddComponent<GamePanel>();
        engine::GameObject* count = engine::UIObjects::Create("Count", panel_->gameObject()->transform());
        text_ = count->AddComponent<engine::Text>();
        panel_->m_BuildingCoinText = text_;
    }
    ~GamePanelTest() override {
        engine::Seam<CoreplayMetaPort>::Reset();
        testsupport::Forget<CoreplayMgr>();
        player_.reset();
        engine::Seam<CoreplayEventHub::State>::Reset();
        engine::Seam<GameEventHub::State>::Reset();
        engine::Seam<AppEventHub::State>::Reset();
    }
    static void Play(const std::string& line, int32_t played = 5) {
        GameDataCtrl& data = *CoreplayMgr::Instance().gameData;
        data.playedLevelCount = played;
        data.curLevelKind = LevelKind::MainLevel;
        data.playingLevelInfo = line;
        ASSERT_NE(data.levelModel.GetLevelDataByString(line), nullptr) << line;
        data.InitGame(0);
    }
    // A pour on the model, recorded for undo as a tap would.
    static int32_t Pour(size_t from, size_t to) {
        return CoreplayMgr::Instance().Pour(static_cast<int32_t>(from), static_cast<int32_t>(to)).Moved;
    }

    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
    CountingLink* link_ = nullptr;
    GamePanel* panel_ = nullptr;
    engine::Text* text_ = nullptr;
};

TEST_F(GamePanelTest, DeadLockTable) {
    struct Case {
        const char* name;
        const char* line;
        int32_t played;
        bool dead;
    };
    for (const Case& c : std::vector<Case>{
             {"a free top of the same colour", "3-3|false|1_2,2|false", 1, false},
             {"tops of other colours, no room", "2-2-2|false|1_2,2_1,1_2|false", 1, true},
             {"an empty bolt takes any run", "2-2-2-2|false|1_2,2_1,1_2,|false", 1, false},
             // Every stack is one colour and the only room is an empty bolt of the same size.
             {"one-colour stacks and an empty twin", "2-2-2|false|1,2,|false", 1, true},
             {"the extra bolt at capacity 0 is no room", "2-2-2|false|1_2,2_1,1_2|false", 4, true},
             {"a won board", "2-2|false|1_1,2_2|false", 1, false},
         }) {
        Play(c.line, c.played);
        EXPECT_EQ(panel_->IsDeadLock(), c.dead) << c.name;
    }
    // Growing the extra bolt gives room again.
    Play("2-2-2|false|1_2,2_1,1_2|false", 4);
    ASSERT_TRUE(CoreplayMgr::Instance().AddContainer());
    EXPECT_FALSE(panel_->IsDeadLock());
}

TEST_F(GamePanelTest, TopRunCountsTheSameColourFromTheTop) {
    struct Case {
        std::vector<int32_t> nuts;
        int32_t color;
        int32_t run;
    };
    for (const Case& c : std::vector<Case>{{{}, 1, 0}, {{2, 1, 1}, 1, 2}, {{1, 1, 1}, 1, 3}, {{1, 2}, 1, 0}}) {
        const ReadOnlyList<int32_t> list(c.nuts);
        EXPECT_EQ(GamePanel::GetTopSameColorNutNum(c.color, list), c.run);
    }
}

TEST_F(GamePanelTest, CounterCountsUpAfterItsWaitAndASecondFlyCountsFromWhereTheFirstGot) {
    Play("2-2-2|false|1_2,2_1,|false", 1);
    panel_->RefreshUI();
    ASSERT_EQ(Pour(0, 2), 1);
    ASSERT_EQ(Pour(1, 0), 1);
    ASSERT_EQ(Pour(2, 1), 1); // both bolts complete: 4 nuts sorted
    panel_->currentNutNum = 0;
    panel_->FlyNutEndLogic();
    EXPECT_TRUE(panel_->IsCounting());
    player_->Step(0.05);
    EXPECT_EQ(panel_->currentNutNum, 0);
    player_->Step(0.06); // past the wait: the number holds the target, the text climbs
    EXPECT_EQ(panel_->currentNutNum, 4);
    EXPECT_EQ(text_->text(), "2");
    player_->Step(0.05);
    player_->Step(0.05);
    EXPECT_EQ(text_->text(), "4");
    EXPECT_FALSE(panel_->IsCounting());
    // A fly ending when the counter already shows everything changes nothing.
    panel_->FlyNutEndLogic();
    EXPECT_FALSE(panel_->IsCounting());
}

TEST_F(GamePanelTest, RefreshAndUndoStopARunningCountUp) {
    Play("2-2-2|false|1_2,2_1,|false", 1);
    ASSERT_EQ(Pour(0, 2), 1);
    ASSERT_EQ(Pour(1, 0), 1);
    ASSERT_EQ(Pour(2, 1), 1);
    panel_->currentNutNum = 0;
    panel_->FlyNutEndLogic();
    player_->Step(0.11);
    ASSERT_TRUE(panel_->IsCounting());
    // A restart rebuilds the board: nothing sorted, and the old count-up must not write 4.
    CoreplayMgr::Instance().RestartGame();
    panel_->RefreshUI();
    for (int i = 0; i < 10; ++i)
        player_->Step(0.05);
    EXPECT_EQ(panel_->currentNutNum, 0);
    EXPECT_EQ(text_->text(), "0");
    EXPECT_FALSE(panel_->IsCounting());

    // An undo of the completing pour while the count-up runs: the counter falls back and stays.
    panel_->m_UndoBtnCtrl = engine::GameObject::Create("Undo")->AddComponent<UndoBtnCtrl>();
    link_->counts[AssetType::Undo] = 1;
    ASSERT_EQ(Pour(0, 2), 1);
    ASSERT_EQ(Pour(1, 0), 1);
    ASSERT_EQ(Pour(2, 1), 1);
    panel_->currentNutNum = 0;
    panel_->FlyNutEndLogic();
    player_->Step(0.11);
    ASSERT_TRUE(panel_->IsCounting());
    panel_->OnClickUndo();
    for (int i = 0; i < 10; ++i)
        player_->Step(0.05);
    EXPECT_FALSE(panel_->IsCounting());
    EXPECT_EQ(panel_->currentNutNum, 2);
    EXPECT_EQ(text_->text(), "2");
}

TEST_F(GamePanelTest, ExtraBoltVideoRewardIsUsedOnlyOnItsLevelStillInProgress) {
    struct Case {
        const char* name;
        int32_t levelOffset;
        bool win;
        int32_t grownBefore; // slots the extra bolt had before the video
        int32_t capacity;
        int32_t count;
        size_t recorded; // tools recorded by the reward
    };
    // The extra bolt of this board grows to two places at most.
    for (const Case& c : std::vector<Case>{{"same level", 0, false, 0, 1, 0, 1},
                                           {"another level", 1, false, 0, 0, 1, 0},
                                           {"same level already won", 0, true, 0, 0, 1, 0},
                                           {"same level, extra bolt at its largest", 0, false, 2, 2, 1, 0}}) {
        if (!panel_->m_AddConstainerBtnCtrl)
            panel_->m_AddConstainerBtnCtrl = engine::GameObject::Create("Add")->AddComponent<AddContainerBtnCtrl>();
        Play("2-2-2|false|1_2,2_1,|false", 4);
        for (int32_t i = 0; i < c.grownBefore; ++i) ASSERT_TRUE(CoreplayMgr::Instance().AddContainer()) << c.name;
        if (c.win) {
            ASSERT_EQ(Pour(0, 2), 1);
            ASSERT_EQ(Pour(1, 0), 1);
            ASSERT_EQ(Pour(2, 1), 1);
            CoreplayMgr::Instance().OnDataWin();
            CoreplayMgr::Instance().gameData->playedLevelCount = 4;
        }
        link_->counts[AssetType::ExtraContainer] = 1; // granted by the video
        CoreplayMgr::Instance().gameData->toolUsedRecord.clear();
        panel_->OnExtraContainerADRewarded(CoreplayMgr::Instance().CurLevelIndex() + c.levelOffset);
        EXPECT_EQ(CoreplayMgr::Instance().Containers().LastItem()->Capacity, c.capacity) << c.name;
        EXPECT_EQ(link_->counts[AssetType::ExtraContainer], c.count) << c.name;
        EXPECT_EQ(CoreplayMgr::Instance().gameData->toolUsedRecord.size(), c.recorded) << c.name;
    }
}

// Without an extra bolt that can still grow (levels 1 and 2 have none; this one is at its largest)
// the add-bolt button does nothing at all: no video, nothing spent, not even the dead-lock refresh.
TEST_F(GamePanelTest, AddBoltDoesNothingWhileTheExtraBoltCannotGrow) {
    ReadyAds& ads = testsupport::BindFake<AdPolicyPort, ReadyAds>();
    auto* add = engine::GameObject::Create("Add")->AddComponent<AddContainerBtnCtrl>();
    add->m_Effect = engine::GameObject::Create("Effect");
    panel_->m_AddConstainerBtnCtrl = add;
    struct Case {
        const char* name;
        int32_t played;
        int32_t grownBefore;
    };
    for (const Case& c : std::vector<Case>{{"level 2", 1, 0}, {"extra bolt at its largest", 4, 2}}) {
        for (const int32_t held : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + ", holding " + std::to_string(held));
            Play("2-2-2|false|1_2,2_1,|false", c.played);
            for (int32_t i = 0; i < c.grownBefore; ++i) ASSERT_TRUE(CoreplayMgr::Instance().AddContainer());
            ASSERT_FALSE(CoreplayMgr::Instance().CanAddContainer());
            const int32_t bolts = CoreplayMgr::Instance().Containers().Count();
            const int32_t lastCapacity = CoreplayMgr::Instance().Containers().LastItem()->Capacity;
            link_->counts[AssetType::ExtraContainer] = held;
            // Lit by hand: this board is not dead-locked, so a refresh would put it out.
            add->m_Effect->SetActive(true);
            ads.asked.clear();
            panel_->OnClickAddContainer();
            EXPECT_TRUE(ads.asked.empty());
            EXPECT_EQ(link_->counts[AssetType::ExtraContainer], held);
            EXPECT_EQ(CoreplayMgr::Instance().Containers().Count(), bolts);
            EXPECT_EQ(CoreplayMgr::Instance().Containers().LastItem()->Capacity, lastCapacity);
            EXPECT_TRUE(add->m_Effect->activeSelf());
        }
    }
    engine::Seam<AdPolicyPort>::Reset();
}

TEST_F(GamePanelTest, UndoWithoutARecordSpendsNothing) {
    Play("2-2-2|false|1_2,2_1,|false", 4);
    link_->counts[AssetType::Undo] = 3;
    panel_->OnClickUndo(); // no undo control: nothing to spend from
    auto* ctrl = engine::GameObject::Create("Undo")->AddComponent<UndoBtnCtrl>();
    panel_->m_UndoBtnCtrl = ctrl;
    panel_->OnClickUndo();
    EXPECT_EQ(link_->counts[AssetType::Undo], 3);
    ASSERT_EQ(Pour(0, 2), 1);
    panel_->OnClickUndo();
    EXPECT_EQ(link_->counts[AssetType::Undo], 2);
    EXPECT_EQ(CoreplayMgr::Instance().Containers()[0]->fillers, (std::vector<int32_t>{1, 2}));
}

TEST_F(GamePanelTest, VideosAtNoneGrantTheirBoostersAndRestartAsksForItsInterstitial) {
    ReadyAds& ads = testsupport::BindFake<AdPolicyPort, ReadyAds>();
    Play("2-2-2|false|1_2,2_1,|false", 4);
    auto* undo = engine::GameObject::Create("Undo")->AddComponent<UndoBtnCtrl>();
    auto* add = engine::GameObject::Create("Add")->AddComponent<AddContainerBtnCtrl>();
    panel_->m_UndoBtnCtrl = undo;
    panel_->m_AddConstainerBtnCtrl = add;
    int undoRewards = 0;
    GameEventHub::Instance().Register(GameEvent::UndoADRewarded, engine::Action<>([&undoRewards] { ++undoRewards; }));
    ASSERT_EQ(Pour(0, 2), 1);

    // No undo held: the video grants five and undoes nothing.
    panel_->OnClickUndo();
    EXPECT_EQ(link_->counts[AssetType::Undo], 5);
    EXPECT_EQ(undoRewards, 1);
    EXPECT_EQ(CoreplayMgr::Instance().Containers()[2]->fillers.size(), 1u);

    // No extra bolt held: the video grants one, which goes on the extra bolt of this level at once.
    // The screen is not shown, so the reward reaches it directly.
    GameEventHub::Instance().Register(GameEvent::ExtraContainerADRewarded,
                                      engine::Action<int32_t>::Bind<&GamePanel::OnExtraContainerADRewarded>(panel_));
    panel_->OnClickAddContainer();
    EXPECT_EQ(CoreplayMgr::Instance().Containers().LastItem()->Capacity, 1);
    EXPECT_EQ(link_->counts[AssetType::ExtraContainer], 0);

    panel_->OnClickRestart();
    EXPECT_EQ(ads.asked, (std::vector<std::string>{"VUF", "VSO", "INR"}));
    engine::Seam<AdPolicyPort>::Reset();
}

TEST_F(GamePanelTest, TheBannerStripKeepsTheBannersHeightAndEightMoreOnlyWhileBannersMayShow) {
    ReadyAds& ads = testsupport::BindFake<AdPolicyPort, ReadyAds>();
    engine::GameObject* strip = engine::UIObjects::Create("Banner", panel_->gameObject()->transform());
    auto* banner = strip->AddComponent<BannerLayerCtrl>();
    banner->m_BannerLayerRectTrans = static_cast<engine::RectTransform*>(strip->transform());
    auto* content = static_cast<engine::RectTransform*>(
        engine::UIObjects::Create("Content", panel_->gameObject()->transform())->transform());
    banner->m_ContentRect = content;
    banner->CheckShowBannerLayer();
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_FLOAT_EQ(banner->m_BannerLayerRectTrans->rect().height, 58.0f);
    // The board and the bars stand on the strip.
    EXPECT_FLOAT_EQ(content->offsetMin().y, 58.0f);
    // Adverts removed: the strip goes at once on the announcement, and the content comes down.
    ads.bannersAllowed = false;
    banner->RegisterAction();
    GameEventHub::Instance().Trigger(GameEvent::OnAdRemoved);
    EXPECT_FALSE(strip->activeSelf());
    EXPECT_FLOAT_EQ(content->offsetMin().y, 0.0f);
    banner->UnRegisterAction();
    engine::Seam<AdPolicyPort>::Reset();
}

} // namespace
} // namespace game
