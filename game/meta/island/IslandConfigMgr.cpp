/*
 * Turns the configuration text into the play chain and answers lookups on it. Init passes the
 * bundled text and the save's shown scenes to LoadConfig, then may start a download, which does
 * not rebuild the chain in memory. LoadConfig sorts the entries, repairs costs and rebuilds the id
 * set, the map by scene id and the ordered list together. Cost, name and colour queries go through
 * the map, while position queries scan the list.
 */
#include "game/meta/island/IslandConfigMgr.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/assets/TextAsset.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/settings/RemoteConfigKeys.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/CommonMathUtil.h"
#include "game/meta/island/IslandMgr.h"

namespace game {
namespace {

constexpr engine::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Compares the squared distance over four channels: one byte step in one channel is 1/255, about
// 1.5e-5 squared, far above 1e-10, so FFFFFE does not count as white.
bool IsOpaqueWhite(const engine::Color& c) {
    const float dr = c.r - 1.0f, dg = c.g - 1.0f, db = c.b - 1.0f, da = c.a - 1.0f;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

} // namespace

void IslandConfigMgr::Init() {
    const AssetAddress& address = RemoteConfigKeys::IslandConfig;
    const std::shared_ptr<engine::TextAsset> asset =
        RemoteAssetBundleMgr::LoadAssetSync<engine::TextAsset>(address);
    // A failed load gives an empty text, which LoadConfig logs and ignores; the copy keeps the
    // text usable after the release below.
    const std::string text = asset ? asset->text() : std::string();
    RemoteAssetBundleMgr::ReleaseAsset(address.key, false);
    IslandMgr& mgr = IslandMgr::Instance();
    // With no save model the shown list is empty and the chain follows the configured order alone.
    LoadConfig(text, mgr.HasSaveModel() ? mgr.IslandSaveModel().GetCanShowScenes() : std::vector<int32_t>{});
    TryUpdateConfig();
}

void IslandConfigMgr::LoadConfig(std::string_view content, const std::vector<int32_t>& canShowSceneList) {
    if (content.empty()) {
        LogUtil::LogError(" LoadRemoteConfig Error " + std::string(content), LogModule::Island);
        return;
    }
    // Parsing finishes before any collection is cleared, so a text that does not read leaves the
    // previous chain whole.
    std::optional<IslandTotalConfig> config = JsonUtil::DeserializeObject<IslandTotalConfig>(content);
    if (!config) return;
    // Equal order indexes keep the file's order, so the chain never depends on the sort's whims.
    std::stable_sort(config->orders.begin(), config->orders.end(),
                     [](const IslandItemConfig& a, const IslandItemConfig& b) { return a.orderIndex < b.orderIndex; });
    // A cost of nothing (or less) could never be paid in steps of coins: it is read as 1.
    for (IslandItemConfig& item : config->orders) {
        for (size_t i = 0; i < item.consumeList.size(); ++i) {
            if (item.consumeList[i] > 0) continue;
            LogUtil::LogErrorFormat("IslandConfig cost below 1 read as 1 sceneid: {0}, stepid: {1}, cost: {2}",
                                    LogModule::Island, item.sceneId, i + 1, item.consumeList[i]);
            item.consumeList[i] = 1;
        }
    }
    TotalSceneHashSet.clear();
    CurReliableSceneList.clear();
    TotalReliableSceneDic.clear();
    for (const IslandItemConfig& item : config->orders) {
        TotalSceneHashSet.insert(item.sceneId);
        // emplace keeps the first entry of a repeated scene id, and the entries are already
        // sorted: orders 5 and 3 for one scene leave the entry with 3.
        TotalReliableSceneDic.emplace(item.sceneId, item);
    }
    // Shared by both passes below, so a scene listed twice, or both shown and configured, takes
    // one place.
    std::unordered_set<int32_t> inChain;
    for (const int32_t sceneId : canShowSceneList) {
        const auto it = TotalReliableSceneDic.find(sceneId);
        if (it == TotalReliableSceneDic.end()) {
            LogUtil::LogErrorFormat("canshow scene not in islandconfig {0}", LogModule::Island, sceneId);
            continue;
        }
        if (inChain.insert(sceneId).second) CurReliableSceneList.push_back(it->second);
    }
    for (const IslandItemConfig& item : config->orders)
        if (inChain.insert(item.sceneId).second) CurReliableSceneList.push_back(TotalReliableSceneDic.at(item.sceneId));
}

void IslandConfigMgr::TryUpdateConfig() {
    const std::string& key = RemoteConfigKeys::IslandConfig.key;
    if (ABDownloadMgr::CheckABExist(key, false)) return;
    ABDownloadMgr::DownloadRemoteAssetAsync(key);
}

// The pointer leads into the map and goes stale when LoadConfig clears it, so callers read it at
// once and do not keep it.
const IslandItemConfig* IslandConfigMgr::Find(int32_t sceneId) const {
    const auto it = TotalReliableSceneDic.find(sceneId);
    return it == TotalReliableSceneDic.end() ? nullptr : &it->second;
}

int32_t IslandConfigMgr::GetStepConsume(int32_t sceneId, int32_t stepId) const {
    const IslandItemConfig* item = Find(sceneId);
    if (item == nullptr) {
        LogUtil::LogErrorFormat("GetStepConsume island not exist {0}", LogModule::Island, sceneId);
        return 1;
    }
    // Step ids count from 1: with four costs, 1 to 4 are valid, while 0 and 5 are logged and cost
    // 1.
    if (stepId < 1 || static_cast<size_t>(stepId) > item->consumeList.size()) {
        LogUtil::LogErrorFormat("GetStepConsume stepid not exist sceneid: {0}, stepid: {1}", LogModule::Island,
                                sceneId, stepId);
        return 1;
    }
    return item->consumeList[static_cast<size_t>(stepId - 1)];
}

std::string IslandConfigMgr::GetSceneName(int32_t sceneId) const {
    const IslandItemConfig* item = Find(sceneId);
    if (item == nullptr) {
        LogUtil::LogErrorFormat("GetSceneName island not exist {0}", LogModule::Island, sceneId);
        return "Coming_Soon";
    }
    return item->Name;
}

bool IslandConfigMgr::GetSceneColor(int32_t sceneId, engine::Color& top, engine::Color& bottom) const {
    top = GetColorByColorString("473A41");
    bottom = GetColorByColorString("443B39");
    const IslandItemConfig* item = Find(sceneId);
    if (item == nullptr) {
        LogUtil::LogErrorFormat("GetSceneColor island not exist {0}", LogModule::Island, sceneId);
        return false;
    }
    // Parsed into locals, so one unreadable colour leaves both defaults in place and a gradient
    // never mixes the two sources.
    const engine::Color parsedTop = GetColorByColorString(item->TopColor);
    const engine::Color parsedBottom = GetColorByColorString(item->BottomColor);
    // White is also what GetColorByColorString returns for unreadable text, so a scene configured
    // as FFFFFF is refused too.
    if (IsOpaqueWhite(parsedTop) || IsOpaqueWhite(parsedBottom)) {
        LogUtil::LogErrorFormat("GetSceneColor color parse error {0}", LogModule::Island, sceneId);
        return false;
    }
    top = parsedTop;
    bottom = parsedBottom;
    return true;
}

// This is the place in the chain, not orderIndex: the scene shown first has index 0 whatever its
// configured order.
int32_t IslandConfigMgr::GetSceneIndex(int32_t sceneId) const {
    for (size_t i = 0; i < CurReliableSceneList.size(); ++i)
        if (CurReliableSceneList[i].sceneId == sceneId) return static_cast<int32_t>(i);
    return -1;
}

engine::Color IslandConfigMgr::GetColorByColorString(std::string_view text) {
    // A scene colour that cannot be read whole is white, never the channels read before the fault.
    engine::Color colour;
    return CommonMathUtil::TryGetColorByColorString(text, colour) ? colour : kOpaqueWhite;
}

} // namespace game
