// The shop's save controller: the two flags of the shop record, each only ever switched on in play.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/framework/save/BaseSaveCtrl.h"
#include "game/meta/shop/ShopSaveData.h"

namespace game {

class ShopSaveCtrl : public BaseSaveCtrl {
public:
    bool RemoveAd() const { return saveData_ && saveData_->RemoveAd; }
    bool HasPurchaseStarterBundle() const { return saveData_ && saveData_->HasPurchaseStarterBundle; }
    void SetRemoveAd(bool InValue);
    void SetPurchaseStarterBundle(bool InValue);

    std::string SaveContentKey() const override;
    // A record that is missing or does not read gives the default one, marked to be written.
    void LoadProfile(std::string_view InRecordContent) override;
    std::string GetSaveProfile() override;

private:
    ShopSaveData& Data();
    std::optional<ShopSaveData> saveData_;
};

} // namespace game
