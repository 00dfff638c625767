/*
 * Turns the stored text into a usable gold box record and back, and applies each step of progress
 * to it. Changes only set IsNeedSave; the text itself is made in GetSaveProfile.
 */
#include "game/meta/reward/GoldProgressData.h"

#include <optional>

#include "game/framework/log/LogUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/meta/reward/GoldProgressMgr.h"

namespace game {

std::string GoldProgressData::SaveContentKey() const {
    return SaveKeys::GOLD_MODEL_DATA_KEY;
}

void GoldProgressData::SetGoldProgress(int32_t value) {
    if (value < 0) return;
    const int32_t boxSize = owner_.LevelsToObtainGold();
    // The size was read before the manager can change it. At size 6, writing 6 stores 0, counts
    // one more box, and only then has the manager pick a size from the new count.
    saveData.GoldProgress = value % boxSize;
    if (value == boxSize) {
        ++saveData.ObtainedTimes;
        owner_.UpdateLevelsToObtainGold();
    }
    IsNeedSave = true;
}

void GoldProgressData::LoadProfile(std::string_view InRecordContent) {
    std::optional<GoldBoxSaveData> record;
    if (!InRecordContent.empty()) record = JsonUtil::DeserializeObject<GoldBoxSaveData>(InRecordContent);
    // Empty text and text that does not parse both start a new record, marked for saving.
    if (!record) {
        saveData = GoldBoxSaveData{};
        IsNeedSave = true;
        return;
    }
    saveData = *record;
    // A negative count would never reach a full box, or would pick a box size before the list.
    if (saveData.GoldProgress < 0) {
        LogUtil::LogErrorFormat("GoldProgressData GoldProgress {0} below 0 read as 0", LogModule::Coreplay,
                                saveData.GoldProgress);
        saveData.GoldProgress = 0;
        IsNeedSave = true;
    }
    if (saveData.ObtainedTimes < 0) {
        LogUtil::LogErrorFormat("GoldProgressData ObtainedTimes {0} below 0 read as 0", LogModule::Coreplay,
                                saveData.ObtainedTimes);
        saveData.ObtainedTimes = 0;
        IsNeedSave = true;
    }
}

std::string GoldProgressData::GetSaveProfile() {
    std::string text = JsonUtil::SerializeObject(saveData);
    // Empty text is logged but still returned to the caller.
    if (text.empty()) LogUtil::LogError("Error in GoldProgressData SaveProfile", LogModule::Coreplay);
    return text;
}

} // namespace game
