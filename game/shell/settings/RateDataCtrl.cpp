/*
 * Holds the saved rate record and turns it to and from JSON text. The methods that change it raise
 * IsNeedSave, and the two setters skip an equal value. A direct write to the public saveData
 * raises nothing.
 */
#include "game/shell/settings/RateDataCtrl.h"

#include <optional>

#include "game/framework/log/LogUtil.h"
#include "game/framework/save/SaveKeys.h"

namespace game {

void RateDataCtrl::SetStepClass(int32_t value) {
    if (saveData.stepClass == value) return;
    saveData.stepClass = value;
    IsNeedSave = true;
}

void RateDataCtrl::SetBaseLevel(int32_t value) {
    if (saveData.baseLevel == value) return;
    saveData.baseLevel = value;
    IsNeedSave = true;
}

void RateDataCtrl::AddStepTwoPopNum() {
    ++saveData.stepTwoPopNum;
    IsNeedSave = true;
}

void RateDataCtrl::AddStepThreePopNum() {
    ++saveData.stepThreePopNum;
    IsNeedSave = true;
}

void RateDataCtrl::AddStepFourRateNum() {
    ++saveData.stepFourRateFiveNum;
    IsNeedSave = true;
}

void RateDataCtrl::RecordStepOneRate(int32_t InPlayedLevelCount) {
    // The class 1 steps count from this base, so both are set together: a rating at 5 played
    // levels stores class 1 and base 5.
    SetStepClass(1);
    SetBaseLevel(InPlayedLevelCount);
}

std::string RateDataCtrl::SaveContentKey() const {
    return SaveKeys::RATE_MODEL_DATA_KEY;
}

void RateDataCtrl::LoadProfile(std::string_view InRecordContent) {
    std::optional<RateSaveData> record;
    if (!InRecordContent.empty()) record = JsonUtil::DeserializeObject<RateSaveData>(InRecordContent);
    if (!record) {
        // Empty or unreadable content gives the default record, class 0 and base level -1, marked
        // so that it gets written.
        saveData = RateSaveData{};
        IsNeedSave = true;
        return;
    }
    saveData = *record;
}

std::string RateDataCtrl::GetSaveProfile() {
    std::string text = JsonUtil::SerializeObject(saveData);
    if (text.empty()) LogUtil::LogError("Error in RateDataCtrl SaveProfile", LogModule::Rate);
    return text;
}

} // namespace game
