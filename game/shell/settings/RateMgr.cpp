/*
 * Decides from the played level count, the saved record and the configuration whether a prompt is
 * due, and carries out the review and the store jump. GetRatePopType changes no state: the caller
 * has to report shown or rated prompts through the Add and Record methods, or the later steps are
 * not reached. CheckUpdateRateData goes before it on a win, so that a player just past the fixed
 * levels is already in class 2.
 */
#include "game/shell/settings/RateMgr.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Seam.h"
#include "game/framework/log/LogUtil.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/settings/InAppReviewCtr.h"
#include "game/shell/ui/UIManager.h"
#include "sdk/browser/Browser.h"
#include "sdk/store/StorePage.h"

namespace game {
namespace {

// p lies a whole number of intervals past start; an interval of 0 never matches.
bool IsMultipleAfter(int32_t p, int32_t start, int32_t interval) {
    // The zero test must come first, as a remainder by 0 is undefined. With start 105 and interval
    // 50, 155 matches but 105 itself does not.
    return interval != 0 && p > start && (p - start) % interval == 0;
}

} // namespace

void RateMgr::Initialize() {
    rateConfigMgr.LoadConfig();
}

void RateMgr::GetRatePopType(RateShowType& OutShowRateType, RateStep& OutRateStep) {
    OutShowRateType = RateShowType::None;
    // Step One also stands when no prompt is due, so the caller must test the show type before
    // using the step.
    OutRateStep = RateStep::One;
    const int32_t p = engine::Seam<LevelProgressPort>::Get().PlayedLevelCount();
    const RateConfigMgr& c = rateConfigMgr;
    const RateDataCtrl& d = *rateDataCtrl;
    const int32_t base = d.BaseLevel();
    if (d.StepClass() == 0) {
        const std::vector<int32_t>& fixed = c.FixedLevelList();
        if (std::find(fixed.begin(), fixed.end(), p) != fixed.end()) OutShowRateType = RateShowType::InAppAndJump;
        return;
    }
    if (d.StepClass() == 1) {
        const int32_t stepTwoEnd = base + c.ClassOneStepTwoNum() * c.ClassOneStepTwoLevel();
        if (d.StepTwoPopNum() < c.ClassOneStepTwoNum()) {
            // The count so far picks the next level: base 5, spacing 20 and one popup counted give
            // 5 + 20 * 2 = 45. The match is exact, so a win that is passed uncounted is not made
            // up later.
            if (p == base + c.ClassOneStepTwoLevel() * (d.StepTwoPopNum() + 1)) {
                OutShowRateType = RateShowType::InAppAndJump;
                OutRateStep = RateStep::Two;
            }
        } else if (d.StepThreePopNum() < c.ClassOneStepThreeNum()) {
            // Counts on from the end of step two: with that end at 45 and a spacing of 30, the
            // prompts fall on 75 and 105.
            if (p == stepTwoEnd + c.ClassOneStepThreeLevel() * (d.StepThreePopNum() + 1)) {
                OutShowRateType = RateShowType::OnlyInApp;
                OutRateStep = RateStep::Three;
            }
        } else if (d.StepFourRateFiveNum() < c.ClassOneStepFourNum()) {
            // This step is limited by five-star ratings, not by showings, so the prompt returns at
            // each interval until enough are recorded.
            const int32_t start = stepTwoEnd + c.ClassOneStepThreeNum() * c.ClassOneStepThreeLevel();
            if (IsMultipleAfter(p, start, c.ClassOneStepFourLevel())) {
                OutShowRateType = RateShowType::OnlyJump;
                OutRateStep = RateStep::Four;
            }
        }
        return;
    }
    // A class other than 0 and 1 lands here. It has no step two; the offset moves the start
    // instead, so base 25 and offset 5 count from 30.
    const int32_t stepThreeBase = base + c.ClassTwoStepThreeOffset();
    if (d.StepThreePopNum() < c.ClassTwoStepThreeNum()) {
        if (p == stepThreeBase + c.ClassTwoStepThreeLevel() * (d.StepThreePopNum() + 1)) {
            OutShowRateType = RateShowType::OnlyInApp;
            OutRateStep = RateStep::Three;
        }
    } else if (d.StepFourRateFiveNum() < c.ClassTwoStepFourNum()) {
        const int32_t start = stepThreeBase + c.ClassTwoStepThreeNum() * c.ClassTwoStepThreeLevel();
        if (IsMultipleAfter(p, start, c.ClassTwoStepFourLevel())) {
            OutShowRateType = RateShowType::OnlyJump;
            OutRateStep = RateStep::Four;
        }
    }
}

void RateMgr::CheckUpdateRateData() {
    const int32_t maxFixed = rateConfigMgr.GetMaxFixedLevel();
    // At the last fixed level itself the player stays in class 0 and can still be asked. With a
    // last level of 25 the move comes at 26, yet the base is 25.
    if (engine::Seam<LevelProgressPort>::Get().PlayedLevelCount() > maxFixed && rateDataCtrl->StepClass() == 0) {
        rateDataCtrl->SetStepClass(2);
        rateDataCtrl->SetBaseLevel(maxFixed);
    }
}

void RateMgr::RecordStepOneRate() {
    rateDataCtrl->RecordStepOneRate(engine::Seam<LevelProgressPort>::Get().PlayedLevelCount());
}

void RateMgr::TryInAppReview(RateShowType InShowRateUsType, const engine::Action<>& InOnSuccess,
                             const engine::Action<>& InOnFailed) {
    AppFocusCtrl::Instance().curLoseFocusType = AppLeaveReason::Rate;
    UIManager::Instance()->AddTouchMask();
    // The callbacks capture copies of the actions, because the references may no longer be valid
    // when the review ends. Each outcome removes the one mask added above.
    InAppReviewCtr::Instance()->InAppReview(
        [InOnSuccess] {
            if (InOnSuccess) InOnSuccess();
            UIManager::Instance()->RemoveTouchMask();
        },
        [InOnFailed, InShowRateUsType] {
            if (InOnFailed) InOnFailed();
            UIManager::Instance()->RemoveTouchMask();
            if (InShowRateUsType == RateShowType::InAppAndJump) RateMgr::Instance().JumpToRate();
        });
}

void RateMgr::JumpToRate() {
    AppFocusCtrl::Instance().curLoseFocusType = AppLeaveReason::Rate;
    const std::string& id = engine::Application::identifier();
    try {
        // The web page is tried only if this call throws a std::exception.
        sdk::StoreIntent::StartActivity(sdk::StoreIntent::ACTION_VIEW, STORE_DATA_PREFIX + id, STORE_PACKAGE);
    } catch (const std::exception& e) {
        LogUtil::LogWarning(std::string("JumpToRate store page does not open: ") + e.what(), LogModule::Rate);
        sdk::Browser::OpenURL(STORE_WEB_DETAILS_PREFIX + id);
    }
}

} // namespace game
