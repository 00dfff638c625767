/*
 * Keeps the shop record in memory as an optional: loading fills it, the setters change it and
 * raise IsNeedSave, and GetSaveProfile turns it into JSON.
 */
#include "game/meta/shop/ShopSaveCtrl.h"

#include "game/framework/save/SaveKeys.h"

namespace game {

std::string ShopSaveCtrl::SaveContentKey() const {
    return SaveKeys::SHOP_MODEL_DATA_KEY;
}

void ShopSaveCtrl::LoadProfile(std::string_view InRecordContent) {
    saveData_.reset();
    if (!InRecordContent.empty()) saveData_ = JsonUtil::DeserializeObject<ShopSaveData>(InRecordContent);
    // Empty content and a failed read both end here, because the reset above has dropped any
    // earlier record.
    if (!saveData_) {
        saveData_ = ShopSaveData{};
        IsNeedSave = true;
    }
}

std::string ShopSaveCtrl::GetSaveProfile() {
    return JsonUtil::SerializeObject(Data());
}

ShopSaveData& ShopSaveCtrl::Data() {
    if (!saveData_) saveData_ = ShopSaveData{};
    return *saveData_;
}

void ShopSaveCtrl::SetRemoveAd(bool InValue) {
    Data().RemoveAd = InValue;
    IsNeedSave = true;
}

void ShopSaveCtrl::SetPurchaseStarterBundle(bool InValue) {
    Data().HasPurchaseStarterBundle = InValue;
    IsNeedSave = true;
}

} // namespace game
