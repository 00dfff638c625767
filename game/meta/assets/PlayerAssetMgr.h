// The one place where the player's counted assets are read, added and spent. Whoever changes a
// count raises GameEvent UpdateAssetText with the type; the manager itself raises nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "game/framework/core/Singleton.h"
#include "game/meta/assets/PlayerAssetDataCtrl.h"

namespace game {

class PlayerAssetMgr : public Singleton<PlayerAssetMgr> {
public:
    void Initialize() {}
    int32_t GetAssetCount(AssetType InType) { return dataCtrl_->GetAssetCount(InType); }
    void AddAsset(AssetType InType, int32_t InCount) { dataCtrl_->AddAsset(InType, InCount); }
    bool UseAsset(AssetType InType, int32_t InCount) { return dataCtrl_->UseAsset(InType, InCount); }

    PlayerAssetDataCtrl& dataCtrl() { return *dataCtrl_; }

private:
    friend class Singleton<PlayerAssetMgr>;
    PlayerAssetMgr() : dataCtrl_(BaseSaveCtrl::Create<PlayerAssetDataCtrl>()) {}

    std::unique_ptr<PlayerAssetDataCtrl> dataCtrl_;
};

} // namespace game
