/*
 * Reads the settings asset into a record once and hands out copies, so a caller's change to its
 * copy reaches nobody else. Only a complete read is kept; after a failed one the next call tries
 * again.
 */
#include "game/framework/device/BuildInfo.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/core/SeamImpl.h"
#include "engine/log/Log.h"

namespace game {

struct BuildInfo::State {
    std::unique_ptr<BuildInfo> loaded;
};

namespace {
std::unique_ptr<BuildInfo>& Loaded() {
    return engine::Seam<BuildInfo::State>::Get().loaded;
}

} // namespace

BuildInfo BuildInfo::Instance() {
    auto& loaded = Loaded();
    if (loaded) return *loaded;
    const auto* asset = engine::Resources::Load<engine::ScriptableSettings>(InfoReadPath);
    // A missing asset, or one that is not a JSON object, gives the empty record without a log
    // line, unlike a field of the wrong type.
    if (asset == nullptr || !asset->data().is_object()) return BuildInfo();
    const nlohmann::json& d = asset->data();
    // Filled apart from the kept record, so an exception halfway leaves no partly read data
    // behind.
    auto info = std::make_unique<BuildInfo>();
    try {
        // The default stands in only for an absent key; a key holding text where a number is
        // expected throws.
        info->AppVersionCode = d.value("AppVersionCode", 0);
        info->AppVersionStr = d.value("AppVersionStr", std::string());
        info->BuildAppTime = d.value("BuildAppTime", std::string());
        info->ResServerHostName = d.value("ResServerHostName", std::string());
        info->BuildAssetBundleTime = d.value("BuildAssetBundleTime", std::string());
        info->SvnRevision = d.value("SvnRevision", 0);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("BuildInfo: a field has the wrong type: ") + e.what());
        return BuildInfo();
    }
    loaded = std::move(info);
    return *loaded;
}

} // namespace game

HEXISLE_SEAM(game::BuildInfo::State);
