#include "game/meta/shop/ShopMgr.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/AssetAddress.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

const AssetAddress kProductConfig{"shop/config", "ProductConfig.json"};
// Deeper than any product record is; writing out a deeper one recurses once per level.
constexpr size_t kMaxProductDepth = 32;

// How deeply the value nests, counted without recursion and no further than `limit` + 1.
size_t DepthUpTo(const nlohmann::json& value, size_t limit) {
    std::vector<std::pair<const nlohmann::json*, size_t>> open{{&value, 1}};
    size_t deepest = 0;
    while (!open.empty()) {
        const auto [at, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        if (depth > limit) return depth;
        if (at->is_structured())
            for (const auto& child : *at) open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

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
    size_t index = 0;
    for (const auto& [id, product] : config.items()) {
        if (DepthUpTo(product, kMaxProductDepth) > kMaxProductDepth) {
            LogUtil::LogErrorFormat("ProductConfig.json product {0} is nested too deeply and is left out", LogModule::Shop,
                                    index);
        } else {
            products_.emplace(id, product.dump());
        }
        ++index;
    }
}

} // namespace game
