#include "game/meta/shop/ShopMgr.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/AssetAddress.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

const AssetAddress kProductConfig{"shop/config", "ProductConfig.json"};

} // namespace

void ShopMgr::Init() {
    products_.clear();
    const auto text = LocalAssetBundleMgr::LoadAssetSync<engine::TextAsset>(kProductConfig);
    const nlohmann::json config = text ? nlohmann::json::parse(text->text(), nullptr, false) : nlohmann::json();
    LocalAssetBundleMgr::ReleaseAsset(kProductConfig.key, false);
    if (!config.is_object()) {
        LogUtil::LogError("ProductConfig.json is missing or unreadable", LogModule::Shop);
        return;
    }
    for (const auto& [id, product] : config.items())
        products_.emplace(id, product.dump());
}

} // namespace game
