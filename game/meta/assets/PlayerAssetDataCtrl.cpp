/*
 * Holds the asset counts as a list of type and count pairs, filled from the saved record and
 * turned back into two parallel lists for saving. Reads and changes go through Entry, which walks
 * the list and appends a 0 entry for a type it does not find. Counts stay between 0 and the
 * int32_t maximum. IsNeedSave is set by a successful add or spend and by a corrected load, not by
 * a lookup that merely adds an entry.
 */
#include "game/meta/assets/PlayerAssetDataCtrl.h"

#include <algorithm>

#include "game/coreplay/model/BoosterConst.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/util/SaturatingInt.h"

namespace game {

std::string PlayerAssetDataCtrl::SaveContentKey() const {
    return SaveKeys::PLAYER_ASSET_DATA_KEY;
}

PlayerAssetSaveData PlayerAssetDataCtrl::DefaultRecord() {
    return {{static_cast<int32_t>(AssetType::Undo), static_cast<int32_t>(AssetType::ExtraContainer)},
            {BoosterConst::UNDO_DEFAULT_COUNT, BoosterConst::EXTRA_CONTAINER_DEFAULT_COUNT}};
}

// An empty text and one that cannot be read as a record both give the defaults, without marking
// the record for saving.
void PlayerAssetDataCtrl::LoadProfile(std::string_view InRecordContent) {
    std::optional<PlayerAssetSaveData> record;
    if (!InRecordContent.empty()) record = JsonUtil::DeserializeObject<PlayerAssetSaveData>(InRecordContent);
    const PlayerAssetSaveData data = record.value_or(DefaultRecord());
    playerAssetData.clear();
    // Keys [0,1,2] with values [7,8] give two entries; the unpaired key 2 is dropped.
    const size_t n = std::min(data.keys.size(), data.values.size());
    for (size_t i = 0; i < n; ++i) {
        // A negative count could never be spent from and would count up from below zero.
        if (data.values[i] < 0) {
            LogUtil::LogErrorFormat("PlayerAssetDataCtrl asset {0} count {1} below 0 read as 0", LogModule::PlayerAsset,
                                    data.keys[i], data.values[i]);
            IsNeedSave = true;
        }
        // Going through Entry means a repeated key overwrites its earlier count instead of making
        // a second entry.
        Entry(static_cast<AssetType>(data.keys[i])) = std::max(0, data.values[i]);
    }
}

std::string PlayerAssetDataCtrl::GetSaveProfile() {
    PlayerAssetSaveData data;
    for (const auto& [type, count] : playerAssetData) {
        data.keys.push_back(static_cast<int32_t>(type));
        data.values.push_back(count);
    }
    return JsonUtil::SerializeObject(data);
}

// The reference points into the vector, so a later call that appends an entry can leave it
// dangling; finish with it before asking for another type.
int32_t& PlayerAssetDataCtrl::Entry(AssetType InType) {
    for (auto& [type, count] : playerAssetData)
        if (type == InType) return count;
    playerAssetData.emplace_back(InType, 0);
    return playerAssetData.back().second;
}

int32_t PlayerAssetDataCtrl::GetAssetCount(AssetType InType) {
    return Entry(InType);
}

void PlayerAssetDataCtrl::AddAsset(AssetType InType, int32_t InCount) {
    if (InCount < 0) {
        LogUtil::LogError("Error In ChangeAssetCount < 0", LogModule::PlayerAsset);
        return;
    }
    int32_t& count = Entry(InType);
    // 2147483647 plus 30 stays 2147483647 instead of overflowing.
    count = SaturatingAdd(count, InCount);
    IsNeedSave = true;
}

bool PlayerAssetDataCtrl::UseAsset(AssetType InType, int32_t InCount) {
    // Subtracting a negative amount would raise the count.
    if (InCount < 0) {
        LogUtil::LogError("Error In ChangeAssetCount < 0", LogModule::PlayerAsset);
        return false;
    }
    // A type never held cannot be spent, not even nothing of it; asking makes its 0 entry.
    const bool held = std::any_of(playerAssetData.begin(), playerAssetData.end(),
                                  [InType](const auto& entry) { return entry.first == InType; });
    int32_t& count = Entry(InType);
    if (!held || count < InCount) return false;
    count -= InCount;
    IsNeedSave = true;
    return true;
}

} // namespace game
