// The rate popups after a win, on the shipped templates, against the stand-ins of the in-app
// review service, the store intent and the browser: every way through them ends on the win popup,
// five stars lead to the review or the store page by the prompt's show type, and the touch mask
// held around a review is always given back. With reference pictures of the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/system/DateTime.h"
#include "engine/system/NetworkReachability.h"
#include "game/coreplay/ui/WinPop.h"
#include "game/framework/testing/BindFake.h"
#include "game/meta/testing/WinScreenScene.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/settings/RateEvaluatePop.h"
#include "sdk/review/ReviewService.h"
#include "sdk/browser/Browser.h"
#include "sdk/store/StorePage.h"

namespace game {
namespace {

// The rating stars as the analytics receive them.
class StarsLink : public ServicesPort {
public:
    std::vector<std::pair<int32_t, int32_t>> stars;
    void LogRatePopShow(int32_t InLevel, int32_t InStarNumber) override { stars.emplace_back(InLevel, InStarNumber); }
};

constexpr const char* kLevel = "3-3-3-3|false|2_2_2,1_1,1,|false";

class RateFlowTest : public testsupport::WinScreenScene {
protected:
    void SetUp() override {
        WinScreenScene::SetUp();
        engine::Seam<sdk::ReviewManager::State>::Reset();
        engine::Seam<sdk::StoreIntent::State>::Reset();
        engine::Seam<sdk::Browser::State>::Reset();
        sdk::Browser::SetConfig({.launch = false});
        stars_ = &testsupport::BindFake<ServicesPort, StarsLink>();
        // Pins the device as online, so a review can only fail for the reason a test sets;
        // TearDown lifts the pin again.
        engine::Seam<engine::NetworkReachability::State>::Get().fixed =
            engine::NetworkReachabilityKind::ReachableViaLocalAreaNetwork;
        // This identifier ends up in the market link and the web address, so StorePage() and the
        // browser test must spell the same one.
        engine::Application::SetIdentifier("com.example.hexisle");
        engine::Player* p = &player();
        const engine::DateTime start(2026, 3, 1, 12, 0, 0);
        // Wall-clock time follows the stepped player instead of the real clock: 90 unscaled
        // seconds after the player's zero read as 12:01:30. Pauses measured by DateTime are
        // therefore repeatable however slowly the test runs.
        engine::DateTime::SetClockSource([p, start] {
            return start + engine::TimeSpan(static_cast<int64_t>(p->time().unscaledTime * engine::TimeSpan::TicksPerSecond));
        });
        // The fifth win: the first prompt of the shipped schedule.
        Play(kLevel, 4);
        // Four levels played before plus this win make five, which is why the tests expect base
        // level 5 and log entries for level 6.
        RecordWin();
    }
    void TearDown() override {
        InAppReviewCtr::DestroySelf();
        // The clock source holds a raw pointer to the scene's player, so it has to go before the
        // scene is torn down.
        engine::DateTime::SetClockSource(nullptr);
        engine::Seam<engine::NetworkReachability::State>::Get().fixed = std::nullopt;
        engine::Seam<sdk::ReviewManager::State>::Reset();
        engine::Seam<sdk::StoreIntent::State>::Reset();
        engine::Seam<sdk::Browser::State>::Reset();
        engine::Seam<ServicesPort>::Reset();
        WinScreenScene::TearDown();
    }
    // Hands the show type and step to the popup directly, so a test can choose a combination that
    // the schedule would not offer after the fifth win.
    RateEvaluatePop* OpenRate(RateShowType type, RateStep step) {
        return OpenAndSettle<RateEvaluatePop>(UIView::RateEvaluatePop, RateUIData{type, step});
    }
    // Can be polled before the popup exists: a null from the cache passes through the cast and
    // reads as not showing.
    bool WinPopShowing() {
        auto* pop = dynamic_cast<WinPop*>(ui_->GetCached(UIView::WinPop));
        return pop != nullptr && pop->Showing();
    }
    // The mask is counted rather than switched, so zero means that every holder has let go.
    int32_t MaskHolds() const { return ui_->Mask()->Count(); }
    StarsLink* stars_ = nullptr;
    static std::string StorePage() { return "android.intent.action.VIEW market://details?id=com.example.hexisle com.android.vending"; }
};

TEST_F(RateFlowTest, FiveStarsAndAReviewSheetUpLongEnoughRecordTheRatingWithoutTheStorePage) {
    RateShowType type;
    RateStep step;
    RateMgr::Instance().GetRatePopType(type, step);
    ASSERT_EQ(type, RateShowType::InAppAndJump);
    RateEvaluatePop* pop = OpenRate(type, step);
    ASSERT_NE(pop, nullptr);
    // The pause decides the outcome: with the same 30 and 30 frames, 0.5 seconds counts as a
    // review here, while 0.3 seconds in the next test does not.
    sdk::ReviewManager::SetConfig({.requestFrames = 30, .launchFrames = 30, .pauseSeconds = 0.5});
    pop->OnClickStar(5);
    // No frame has been stepped since the tap, so the leave reason and the mask must both be set
    // inside OnClickStar, before the service answers.
    EXPECT_EQ(AppFocusCtrl::Instance().curLoseFocusType, AppLeaveReason::Rate);
    EXPECT_GE(MaskHolds(), 1);
    ASSERT_TRUE(FramesUntil([this] { return WinPopShowing(); }, 300));
    // Success is recorded on the schedule: the step class moves from 0 to 1 and the level of this
    // win, 5, becomes the base level.
    EXPECT_EQ(RateMgr::Instance().rateDataCtrl->StepClass(), 1);
    EXPECT_EQ(RateMgr::Instance().rateDataCtrl->BaseLevel(), 5);
    EXPECT_TRUE(sdk::StoreIntent::Calls().empty());
    // The mask may still be held when the win popup first shows, so its count is read a second
    // later.
    Seconds(1.0);
    EXPECT_EQ(MaskHolds(), 0);
    // The level is the one to play next, after the fifth win.
    EXPECT_EQ(stars_->stars, (std::vector<std::pair<int32_t, int32_t>>{{6, 5}}));
}

TEST_F(RateFlowTest, AFailedReviewOpensTheStorePageAndStillEndsOnTheWinPopup) {
    struct Case {
        const char* name;
        sdk::ReviewServiceConfig config;
        bool reachable;
    };
    // Fields left out keep the service's defaults, so each row changes only what its name says; a
    // requestFrames of -1 stands for a request that is never answered.
    const std::vector<Case> cases = {
        {"a pause too short", {.requestFrames = 30, .launchFrames = 30, .pauseSeconds = 0.3}, true},
        {"no pause before the rest time ran out", {.requestFrames = 30, .launchFrames = 30}, true},
        {"the request never ends", {.requestFrames = -1}, true},
        {"no network", {}, false},
        {"the service reports an error", {.launchError = sdk::ReviewErrorCode::InternalError}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases share one scene. Without this reset the second round would find two
        // recorded calls and fail the comparison with a single store page.
        engine::Seam<sdk::StoreIntent::State>::Reset();
        engine::Seam<engine::NetworkReachability::State>::Get().fixed =
            c.reachable ? engine::NetworkReachabilityKind::ReachableViaLocalAreaNetwork
                        : engine::NetworkReachabilityKind::NotReachable;
        sdk::ReviewManager::SetConfig(c.config);
        RateEvaluatePop* pop = OpenRate(RateShowType::InAppAndJump, RateStep::One);
        ASSERT_NE(pop, nullptr);
        pop->OnClickStar(5);
        // For the request that never ends, no answer can bring the popup up, so arriving within
        // 400 frames shows that the wait has a limit of its own.
        ASSERT_TRUE(FramesUntil([this] { return WinPopShowing(); }, 400));
        EXPECT_EQ(sdk::StoreIntent::Calls(), std::vector<std::string>{StorePage()});
        Seconds(1.0);
        EXPECT_EQ(MaskHolds(), 0);
        // A win popup left open would satisfy the next round's wait at once, before that round's
        // review had failed.
        ui_->Close(UIView::WinPop);
        Seconds(0.5);
    }
}

TEST_F(RateFlowTest, AFlowThatEndsAtOnceFailsWithoutWaiting) {
    // The 0.5 second pause that succeeds in the first test does not help here, because request and
    // launch finish without a single frame passing.
    sdk::ReviewManager::SetConfig({.requestFrames = 0, .launchFrames = 0, .pauseSeconds = 0.5});
    RateEvaluatePop* pop = OpenRate(RateShowType::InAppAndJump, RateStep::One);
    ASSERT_NE(pop, nullptr);
    pop->OnClickStar(5);
    // Failed in the tap itself: the store page is already open.
    EXPECT_EQ(sdk::StoreIntent::Calls(), std::vector<std::string>{StorePage()});
    ASSERT_TRUE(FramesUntil([this] { return WinPopShowing(); }, 120));
}

TEST_F(RateFlowTest, ASecondReviewWhileOneRunsFailsAtOnceAndEveryMaskIsGivenBack) {
    sdk::ReviewManager::SetConfig({.requestFrames = 30, .launchFrames = 30, .pauseSeconds = 0.5});
    RateEvaluatePop* pop = OpenRate(RateShowType::InAppAndJump, RateStep::One);
    ASSERT_NE(pop, nullptr);
    pop->OnClickStar(5);
    // Five of the 30 request frames have passed, so the first review is still waiting for its
    // answer when the second is asked for.
    Frames(5);
    int secondFailed = 0;
    // The failure callback has to run inside this call, since the count is checked before another
    // frame is stepped; the success callback is left empty.
    RateMgr::Instance().TryInAppReview(RateShowType::OnlyInApp, {}, [&secondFailed] { ++secondFailed; });
    EXPECT_EQ(secondFailed, 1);
    // The first still answers: success, so no store page.
    ASSERT_TRUE(FramesUntil([this] { return WinPopShowing(); }, 300));
    EXPECT_TRUE(sdk::StoreIntent::Calls().empty());
    Seconds(1.0);
    EXPECT_EQ(MaskHolds(), 0);
}

TEST_F(RateFlowTest, AStorePageThatCannotOpenFallsBackToTheWebPage) {
    sdk::StoreIntent::SetConfig({.raises = true});
    RateEvaluatePop* pop = OpenRate(RateShowType::OnlyJump, RateStep::Four);
    ASSERT_NE(pop, nullptr);
    pop->OnClickStar(5);
    // The attempt is recorded even though it raises, so one store call and one browser call
    // together show the fallback.
    EXPECT_EQ(sdk::StoreIntent::Calls().size(), 1u);
    const std::vector<sdk::BrowserCall> opened = sdk::Browser::Calls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].url, "https://play.google.com/store/apps/details?id=com.example.hexisle");
    EXPECT_TRUE(opened[0].accepted);
    // Five stars at step four have a counter of their own, and it rises although the store itself
    // did not open.
    EXPECT_EQ(RateMgr::Instance().rateDataCtrl->StepFourRateFiveNum(), 1);
    ASSERT_TRUE(FramesUntil([this] { return WinPopShowing(); }, 120));
    // OnlyJump goes straight to the store, so the review service must not have been asked at all.
    EXPECT_TRUE(sdk::ReviewManager::Calls().empty());
}

TEST_F(RateFlowTest, FewerStarsThankThePlayerAndOnlyTheFirstChoiceCounts) {
    RateEvaluatePop* pop = OpenRate(RateShowType::InAppAndJump, RateStep::One);
    ASSERT_NE(pop, nullptr);
    pop->OnClickStar(3);
    // The choice of three is final: neither this tap nor the close below may change the lit stars,
    // add a second log entry or keep the thanks popup from coming.
    pop->OnClickStar(5);
    pop->OnCloseAndShowWinPop();
    for (size_t i = 0; i < pop->m_StarImgList.size(); ++i)
        EXPECT_EQ(pop->m_StarImgList[i]->color().a, i < 3 ? 1.0f : 0.0f) << i;
    EXPECT_EQ(stars_->stars, (std::vector<std::pair<int32_t, int32_t>>{{6, 3}}));
    // The thanks popup comes after a delay, leaving the chosen stars in view: at 0.9 seconds it
    // must not exist yet.
    Seconds(0.9);
    EXPECT_FALSE(ui_->CheckUIExist(UIView::RateThanksPop));
    auto* thanks = static_cast<RateThanksPop*>(nullptr);
    ASSERT_TRUE(FramesUntil([&] {
        thanks = dynamic_cast<RateThanksPop*>(ui_->GetCached(UIView::RateThanksPop));
        // Being cached is not enough; the click below needs a popup that has finished opening.
        return thanks != nullptr && thanks->State() == UIState::Enabled;
    }));
    // Three stars leave the step class at 0, where five stars with a completed review move it to
    // 1.
    EXPECT_EQ(RateMgr::Instance().rateDataCtrl->StepClass(), 0);
    EXPECT_TRUE(sdk::ReviewManager::Calls().empty());
    thanks->OnCloseOrOkClick();
    ASSERT_TRUE(FramesUntil([this] { return WinPopShowing(); }, 120));
}

TEST_F(RateFlowTest, ScreenshotOfTheRatePopupWithNoStarLit) {
    ASSERT_NE(OpenRate(RateShowType::InAppAndJump, RateStep::One), nullptr);
    Seconds(0.3);
    ExpectScreenshot("rate_no_star");
}

TEST_F(RateFlowTest, ScreenshotOfTheRatePopupWithThreeStarsLit) {
    RateEvaluatePop* pop = OpenRate(RateShowType::InAppAndJump, RateStep::One);
    ASSERT_NE(pop, nullptr);
    pop->OnClickStar(3);
    Seconds(0.3);
    ExpectScreenshot("rate_three_stars");
}

// In English, Arabic (the tick and the word mirrored) and Japanese.
TEST_F(RateFlowTest, ScreenshotOfTheThanksPopupWithItsTickedOk) {
    for (const LocalizationType language : {LocalizationType::en, LocalizationType::ar, LocalizationType::ja}) {
        const std::string name(LocalizationTypeUtil::Name(language));
        SCOPED_TRACE(name);
        // The language changes while the popup is closed, so each opening lays itself out in the
        // new one; the close at the end of the round keeps that true for the next.
        LocalizationManager::Instance().ChangeLocalization(language);
        RateThanksPop* thanks = OpenAndSettle<RateThanksPop>(UIView::RateThanksPop);
        ASSERT_NE(thanks, nullptr);
        Seconds(0.3);
        ExpectScreenshot("rate_thanks_" + name);
        ui_->Close(UIView::RateThanksPop);
        Seconds(0.5);
    }
}

} // namespace
} // namespace game
