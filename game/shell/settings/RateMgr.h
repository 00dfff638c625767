// The rate prompt's schedule: after which won levels the game asks for a rating and in which form
// (the five-star popup or the in-app review alone), from the played levels, the saved rate record
// and the rate configuration; and the two ways out to the store: the in-app review and the store
// application's page, with the store's web page when that cannot open.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Action.h"
#include "game/framework/core/Singleton.h"
#include "game/shell/settings/RateConfigMgr.h"
#include "game/shell/settings/RateDataCtrl.h"
#include "game/shell/settings/RateTypes.h"

namespace game {

class RateMgr : public Singleton<RateMgr> {
public:
    static constexpr const char* STORE_DATA_PREFIX = "market://details?id=";
    static constexpr const char* STORE_PACKAGE = "com.android.vending";
    static constexpr const char* STORE_WEB_DETAILS_PREFIX = "https://play.google.com/store/apps/details?id=";

    std::unique_ptr<RateDataCtrl> rateDataCtrl;
    RateConfigMgr rateConfigMgr;

    void Initialize();
    void GetRatePopType(RateShowType& OutShowRateType, RateStep& OutRateStep);
    // After every won level: a player past the fixed levels without five stars moves to class 2.
    void CheckUpdateRateData();
    void AddStepTwoPopNum() { rateDataCtrl->AddStepTwoPopNum(); }
    void AddStepThreePopNum() { rateDataCtrl->AddStepThreePopNum(); }
    void RecordStepOneRate();
    void AddStepFourRateNum() { rateDataCtrl->AddStepFourRateNum(); }

    // Runs the in-app review under a touch mask; a failure of InAppAndJump opens the store page.
    void TryInAppReview(RateShowType InShowRateUsType, const engine::Action<>& InOnSuccess,
                        const engine::Action<>& InOnFailed);
    void JumpToRate();

private:
    friend class Singleton<RateMgr>;
    RateMgr() : rateDataCtrl(BaseSaveCtrl::Create<RateDataCtrl>()) {}
};

} // namespace game
