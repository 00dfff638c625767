// The persistent counts of the player's assets, in the order the types were first entered.
// A type without an entry counts 0.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/coreplay/model/AssetType.h"
#include "game/framework/save/BaseSaveCtrl.h"
#include "game/meta/assets/PlayerAssetSaveData.h"

namespace game {

class PlayerAssetDataCtrl : public BaseSaveCtrl {
public:
    // Type and count, in the order the types were entered.
    std::vector<std::pair<AssetType, int32_t>> playerAssetData;

    std::string SaveContentKey() const override;
    void LoadProfile(std::string_view InRecordContent) override;
    std::string GetSaveProfile() override;

    int32_t GetAssetCount(AssetType InType);
    void AddAsset(AssetType InType, int32_t InCount);
    bool UseAsset(AssetType InType, int32_t InCount);

    static PlayerAssetSaveData DefaultRecord();

private:
    // The entry of the type, made with 0 when missing.
    int32_t& Entry(AssetType InType);
};

} // namespace game
