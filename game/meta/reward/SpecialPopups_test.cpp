// The special-level offer and exit popups on their shipped templates over the real level
// controller: Play starts the special level, Skip the next main level, both reported with the
// number of the next main level; the exit popup's No leaves the level running, Yes gives it up and
// goes to the home page.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/framework/testing/BindFake.h"
#include "game/coreplay/level/GameDataCtrl.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/coreplay/ui/SpecialExitPop.h"
#include "game/coreplay/ui/SpecialRecommondPop.h"
#include "game/meta/testing/WinScreenScene.h"

namespace game {
namespace {

constexpr const char* kLevel = "3-3-3-3|false|2_2_2,1_1,1,|false";

// What the puzzle reports, as the analytics receive it.
class LevelEvents : public LevelAnalyticsPort {
public:
    std::vector<std::string> events;
    void LogLevelStartEvent(const GameDataCtrl& InGameData, const std::string& InEntryType) override {
        events.push_back("start " + std::to_string(static_cast<int>(InGameData.curLevelKind)) + " " + InEntryType);
    }
    void LogLevelEndEvent(const GameDataCtrl&, const std::string& InEndReason) override {
        events.push_back("end " + InEndReason);
    }
    void LogSpecialRecommendPopShow(int32_t InLevel, const std::string& InOption) override {
        events.push_back("S_E_P " + std::to_string(InLevel) + " " + InOption);
    }
};

class SpecialPopupsTest : public testsupport::WinScreenScene {
protected:
    void SetUp() override {
        WinScreenScene::SetUp();
        events_ = &testsupport::BindFake<LevelAnalyticsPort, LevelEvents>();
    }
    void TearDown() override {
        engine::Seam<LevelAnalyticsPort>::Reset();
        WinScreenScene::TearDown();
    }
    LevelEvents* events_ = nullptr;
};

TEST_F(SpecialPopupsTest, PlayStartsTheSpecialLevelAndSkipTheNextMainLevel) {
    struct Case {
        bool play;
        LevelKind kind;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{true, LevelKind::SpecialLevel, {"start 1 Win_Special", "S_E_P 9 play"}},
                          Case{false, LevelKind::MainLevel, {"start 0 Other_Main", "S_E_P 9 skip"}}}) {
        SCOPED_TRACE(c.play);
        Play(kLevel, 7);
        RecordWin();
        events_->events.clear();
        auto* offer = OpenAndSettle<SpecialRecommondPop>(UIView::SpecialRecommondPop);
        ASSERT_NE(offer, nullptr);
        if (c.play) {
            offer->OnPlayBtnClicked();
        } else {
            offer->OnSkipBtnClicked();
        }
        Seconds(0.5);
        EXPECT_FALSE(ui_->CheckUIExist(UIView::SpecialRecommondPop));
        EXPECT_EQ(CoreplayMgr::Instance().CurLevelKind(), c.kind);
        EXPECT_TRUE(CoreplayMgr::Instance().CheckSaveData());
        EXPECT_EQ(events_->events, c.events);
    }
}

TEST_F(SpecialPopupsTest, NoLeavesTheSpecialLevelRunningAndYesGivesItUpForTheHomePage) {
    Play(kLevel, 8, LevelKind::SpecialLevel);
    auto* exit = OpenAndSettle<SpecialExitPop>(UIView::SpecialExitPop);
    ASSERT_NE(exit, nullptr);
    exit->CloseWindow();
    Seconds(0.5);
    EXPECT_FALSE(ui_->CheckUIExist(UIView::SpecialExitPop));
    EXPECT_EQ(CoreplayMgr::Instance().CurLevelKind(), LevelKind::SpecialLevel);
    EXPECT_TRUE(CoreplayMgr::Instance().CheckSaveData());
    EXPECT_TRUE(events_->events.empty());

    exit = OpenAndSettle<SpecialExitPop>(UIView::SpecialExitPop);
    ASSERT_NE(exit, nullptr);
    exit->OnYesClick();
    EXPECT_EQ(events_->events, std::vector<std::string>{"end Leave"});
    // The popup goes at once; the home page opens once the loading cover is up.
    Seconds(2.0);
    EXPECT_FALSE(ui_->CheckUIExist(UIView::SpecialExitPop));
    EXPECT_TRUE(ui_->CheckUIExist(UIView::HomePage));
    EXPECT_EQ(ui_->GetCached(UIView::HomePage)->OpenFrom, UIView::GamePanel);
}

// In English, Arabic (the pair of the mark and the word mirrored) and Japanese.
TEST_F(SpecialPopupsTest, ScreenshotOfTheExitPopupsYesWithItsTickAndNoWithItsCross) {
    Play(kLevel, 8, LevelKind::SpecialLevel);
    for (const LocalizationType language : {LocalizationType::en, LocalizationType::ar, LocalizationType::ja}) {
        const std::string name(LocalizationTypeUtil::Name(language));
        SCOPED_TRACE(name);
        LocalizationManager::Instance().ChangeLocalization(language);
        SpecialExitPop* exit = OpenAndSettle<SpecialExitPop>(UIView::SpecialExitPop);
        ASSERT_NE(exit, nullptr);
        Seconds(0.3);
        ExpectScreenshot("special_exit_" + name);
        exit->CloseWindow();
        Seconds(0.5);
    }
}

} // namespace
} // namespace game
