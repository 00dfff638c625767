/*
 * Loads the configuration text, turns it into a table keyed by view and answers lookups from it.
 * Initialize fetches the asset and hands its text to Read, which clears the table and then checks
 * entries one by one, so a bad entry costs only itself. Initialize has to run before GetUIInfo can
 * find anything.
 */
#include "game/shell/ui/UIConfigMgr.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

constexpr LogModule kTag = LogModule::UIModule;

// Checks all three fields before writing, so a refused item leaves out untouched. Other keys are
// ignored.
bool ReadEntry(const nlohmann::json& item, UIInfo& out) {
    if (!item.is_object()) return false;
    const auto name = item.find("name");
    const auto path = item.find("path");
    const auto isLocal = item.find("isLocal");
    if (name == item.end() || !name->is_string() || path == item.end() || !path->is_string() ||
        isLocal == item.end() || !isLocal->is_boolean())
        return false;
    out.name = name->get<std::string>();
    out.path = path->get<std::string>();
    out.isLocal = isLocal->get<bool>();
    return true;
}

} // namespace

std::unordered_map<UIView, UIInfo>& UIConfigMgr::UIPaths() {
    // A function-local static is built on first use, so it does not depend on the start order of
    // other globals.
    static std::unordered_map<UIView, UIInfo> paths;
    return paths;
}

void UIConfigMgr::Initialize() {
    const auto text = LocalAssetBundleMgr::LoadAssetSync<engine::TextAsset>(LocalAssetKeys::UIConfig);
    if (text) {
        Read(text->text());
    } else {
        UIPaths().clear();
        LogUtil::LogError("The UI configuration " + LocalAssetKeys::UIConfig.name + " could not be loaded.", kTag);
    }
    // Released only after Read has copied the strings into the table, and on the failed path too.
    LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::UIConfig.key, false);
}

void UIConfigMgr::Read(const std::string& json) {
    auto& paths = UIPaths();
    paths.clear();
    // The last argument turns exceptions off: broken text comes back as a discarded value, tested
    // below.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_array()) {
        LogUtil::LogError("The UI configuration is not a JSON array of entries.", kTag);
        return;
    }
    for (size_t index = 0; index < root.size(); ++index) {
        const nlohmann::json& item = root[index];
        UIInfo info;
        // Named by its place: an entry from outside can be of any size or depth.
        if (!ReadEntry(item, info)) {
            LogUtil::LogErrorFormat("A UI configuration entry lacks its \"name\", \"path\" or \"isLocal\": entry {0}",
                                    kTag, index);
            continue;
        }
        const std::optional<UIView> view = UIViewUtil::FromName(info.name);
        if (!view || *view == UIView::None) {
            LogUtil::LogErrorFormat("The UI configuration names {0}, which is no view.", kTag, info.name);
            continue;
        }
        // Only accepted entries are in the table, so a malformed first entry does not block a good
        // later one for the same view.
        if (paths.contains(*view)) {
            LogUtil::LogErrorFormat("The UI configuration names {0} twice; the first entry is kept.", kTag, info.name);
            continue;
        }
        paths.emplace(*view, std::move(info));
    }
}

bool UIConfigMgr::GetUIInfo(UIView InUIName, const UIInfo*& InOutInfo) {
    const auto& paths = UIPaths();
    if (const auto it = paths.find(InUIName); it != paths.end()) {
        // Points into the table itself, so it holds only until the next Read clears it. Copy the
        // entry to keep it longer.
        InOutInfo = &it->second;
        return true;
    }
    InOutInfo = nullptr;
    LogUtil::LogErrorFormat(
        "Can't find the ui, which name is: {0}. You can try excute \"Tools/Custom/UI/CreateUIViewConfig\".", kTag,
        UIViewUtil::Name(InUIName));
    return false;
}

} // namespace game
