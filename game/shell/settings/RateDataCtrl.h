// The rate prompt's save controller: the schedule class, its base level and the counters, each
// change marking the record for saving.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/save/BaseSaveCtrl.h"
#include "game/shell/settings/RateSaveData.h"

namespace game {

class RateDataCtrl : public BaseSaveCtrl {
public:
    RateSaveData saveData;

    int32_t StepClass() const { return saveData.stepClass; }
    int32_t BaseLevel() const { return saveData.baseLevel; }
    int32_t StepTwoPopNum() const { return saveData.stepTwoPopNum; }
    int32_t StepThreePopNum() const { return saveData.stepThreePopNum; }
    int32_t StepFourRateFiveNum() const { return saveData.stepFourRateFiveNum; }

    void SetStepClass(int32_t value);
    void SetBaseLevel(int32_t value);
    void AddStepTwoPopNum();
    void AddStepThreePopNum();
    void AddStepFourRateNum();
    // Class 1 counted from the played levels now.
    void RecordStepOneRate(int32_t InPlayedLevelCount);

    std::string SaveContentKey() const override;
    void LoadProfile(std::string_view InRecordContent) override;
    std::string GetSaveProfile() override;
};

} // namespace game
