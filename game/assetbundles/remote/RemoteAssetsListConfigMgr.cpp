/*
 * Decides at launch which asset list each module runs on, and later swaps in the lists that the
 * updater accepts. For each module the packed list is read first, then the stored one if its saved
 * versions beat the packed ones. When the last module has answered, the lists are spread into the
 * look-up tables and the inited flag is raised, which Init polls frame by frame. Lists sit in the
 * run's table as shared const objects, so an update replaces a pointer and leaves the old list
 * unedited. The look-ups only read that table.
 */
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/Seam.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/remote/RemoteAssetsListResponseData.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/save/PrefsUtil.h"

namespace game {
namespace {

void LogError(const std::string& message) {
    LogUtil::LogError(message, LogModule::AssetBundle);
}

} // namespace

RemoteAssetsListConfigMgr::RemoteAssetsListConfigMgr() {
    engine::Seam<RemoteAssetsLists>::Reset();
}

// Relies on the load of every module answering, since inited is raised only in the last of those
// callbacks. The application events are hooked up after that, so the checks and updates they start
// find the lists already in the tables.
engine::Routine RemoteAssetsListConfigMgr::Init() {
    // The downloads' waiting loop and the version cache that the lists and the managers need.
    ABDownloadMgr::Init();
    // Set before the updater is used, because TryUpdateConfig returns at once while updateConfig
    // is empty.
    updater_.updateConfig = [this](const std::string& module, RemoteAssetsListConfig config) {
        UpdateConfig(module, std::move(config));
    };
    updater_.TryCheckUpdate();
    InitRemoteAssetsListConfig();
    while (!lists().inited)
        co_await engine::NextFrame{};
    OnInitComplete.Invoke();
    co_await engine::NextFrame{};
    AppEventHub::Instance().Register(
        AppEvent::OnAppStart, engine::Action<>::Bind<&RemoteAssetsListUpdater::StartCheckUpadate>(&updater_),
        0);
    AppEventHub::Instance().Register(
        AppEvent::OnAppIdle, engine::Action<>::Bind<&RemoteAssetsListUpdater::TryUpdateConfig>(&updater_), 0);
    co_await engine::NextFrame{};
}

void RemoteAssetsListConfigMgr::InitRemoteAssetsListConfig() {
    const auto& modules = AssetBundleSettings::ModuleInfos();
    // The full count is set before the first load starts. Counting up inside the loop would let a
    // load that answers at once bring the count to zero while other modules have not been asked
    // for yet.
    pending_ = static_cast<int32_t>(modules.size());
    for (const AssetBundleModuleInfo& info : modules) {
        const std::string module = info.ModuleName;
        // For module listmod with Version 2 and SubVersion 5 the path is listmod/V2/, then the
        // directory prefix followed by 5, then the list's name.
        const std::string path = RemoteAssetBundleMgr::GetPackageAssetBundleUrl(
            module + "/V" + std::to_string(info.Version) + "/" + ABPathUtil::RemoteAssetListConfigPreDirName +
            std::to_string(info.SubVersion) + "/" + ABPathUtil::RemoteAssetListConfigName);
        RemoteAssetBundleMgr::LoadAssetAsyncFree<engine::TextAsset>(
            module, path, remoteConfigName, [this, module](std::shared_ptr<engine::TextAsset> text) {
                std::optional<RemoteAssetsListConfig> config;
                if (text) config = ParseList(text->text());
                if (config) {
                    RemoteAssetsLists::Put(lists().localRemoteAssetsListConfigs, module,
                                           std::make_shared<const RemoteAssetsListConfig>(*config));
                } else {
                    LogError("The packed asset list of " + module + " cannot be read");
                }
                // Runs whether or not the packed list could be read, so that the module is still
                // counted down. It must come after the Put above, because the fallback to the
                // packed list takes it from that table.
                TryLoadPersistence(module, [this] {
                    // With three modules the count goes 3, 2, 1, 0 and only the third answer
                    // passes. The bundle tables are filled before OnInited raises the flag that
                    // lets Init go on.
                    if (--pending_ != 0) return;
                    InitConfig();
                    OnInited();
                });
                RemoteAssetBundleMgr::ReleaseAsset(remoteConfigName, false);
            });
    }
}

// Puts the module's list in effect into the remote table and calls done once on each path, after
// the table is written. A stored list that fails to load or parse falls back to the packed one.
void RemoteAssetsListConfigMgr::TryLoadPersistence(const std::string& module, std::function<void()> done) {
    // Shares the packed list's pointer instead of copying the list. Without a packed list the
    // module gets no entry here, and RemoteConfig has nothing to give for it.
    const auto usePacked = [module] {
        if (ConfigPtr packed = lists().LocalConfig(module))
            RemoteAssetsLists::Put(lists().remoteAssetsListConfigs, module, packed);
    };
    if (!GetIsPersistentOnColdBoot(module)) {
        usePacked();
        done();
        return;
    }
    const std::string path =
        ABPathUtil::GetPersistentAssetBundleSavePath(GetRemoteListPersistenceKey(module));
    LoadAssetAsync<engine::TextAsset>(
        path, remoteConfigName, [this, module, usePacked, done](std::shared_ptr<engine::TextAsset> text) {
            std::optional<RemoteAssetsListConfig> config;
            if (text) config = ParseList(text->text());
            if (config) {
                RemoteAssetsLists::Put(lists().remoteAssetsListConfigs, module,
                                       std::make_shared<const RemoteAssetsListConfig>(std::move(*config)));
            } else {
                usePacked();
            }
            if (text) RemoteAssetBundleMgr::ReleaseAsset(remoteConfigName, false);
            done();
        });
}

std::optional<RemoteAssetsListConfig> RemoteAssetsListConfigMgr::ParseList(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value instead of a throw. The
    // text null is valid JSON, so it passes this test and is caught by the object test below.
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        LogError("RemoteAssetsListConfigMgr parse error " + text);
        return std::nullopt;
    }
    if (!j.is_object()) {
        LogError("Error in Load Persistent RemoteAssetsListConfig config is null");
        return std::nullopt;
    }
    RemoteAssetsListConfig config;
    // An object can still hold a field of the wrong type, which from_json reports by throwing. The
    // partly filled config is then dropped as a whole.
    try {
        from_json(j, config);
    } catch (const std::exception&) {
        LogError("RemoteAssetsListConfigMgr parse error " + text);
        return std::nullopt;
    }
    DropUnsafeEntries(config);
    return config;
}

// Both ways into the tables pass through here: ParseList for lists read at launch and UpdateConfig
// for lists the updater parsed by itself. An entry stays only if both of its keys pass, and erase
// returns the next entry, so the iterator is not advanced after a removal.
void RemoteAssetsListConfigMgr::DropUnsafeEntries(RemoteAssetsListConfig& config) {
    auto& list = config.bundleList;
    for (auto it = list.begin(); it != list.end();) {
        if (ABPathUtil::IsSafeKey(it->Key) && ABPathUtil::IsSafeKey(it->DownloadKey)) {
            ++it;
            continue;
        }
        LogError("RemoteAssetsListConfigMgr skips the entry with an unsafe key: " + it->Key + " / " +
                 it->DownloadKey);
        it = list.erase(it);
    }
}

// Judges by the saved version record, not by the versions inside the file. With a packed ver of 2
// and sver of 5, a record of 2/7 selects the stored list if its file exists, while 2/5 and 1/9
// keep the packed one and 3/7 keeps it with an error line.
bool RemoteAssetsListConfigMgr::GetIsPersistentOnColdBoot(const std::string& module) const {
    int32_t packedSver = 0;
    int32_t packedVer = 0;
    // Takes the sub-version first, whereas GetPersistentRemoteAssetsListVersion takes the version
    // first. All are int32_t, so the compiler does not notice a swap.
    AssetBundleSettings::QueryModuleVersion(module, packedSver, packedVer);
    int32_t ver = 0;
    int32_t sver = 0;
    GetPersistentRemoteAssetsListVersion(module, ver, sver);
    if (ver < packedVer) return false;
    if (ver > packedVer) {
        LogError("Fetal Error in RemoteAssetsListConfigMgr package ver:" + std::to_string(packedVer) +
                 "  persistent ver:" + std::to_string(ver));
        return false;
    }
    if (sver <= packedSver) return false;
    const std::string path =
        ABPathUtil::GetPersistentAssetBundleSavePath(GetRemoteListPersistenceKey(module));
    std::error_code ec;
    // The error_code overload reports a file system error as false instead of throwing, so the
    // packed list is used then too.
    if (std::filesystem::exists(path, ec)) return true;
    LogError("Error in RemoteAssetsListConfigMgr not exist url:" + path);
    return false;
}

void RemoteAssetsListConfigMgr::GetPersistentRemoteAssetsListVersion(const std::string& module, int32_t& ver,
                                                                     int32_t& sver) const {
    const std::string key = std::string(ABPathUtil::RemoteAssetListConfigVersionSaveKey) + module;
    if (PrefsUtil::HasKey(key)) {
        const nlohmann::ordered_json j =
            nlohmann::ordered_json::parse(PrefsUtil::GetString(key), nullptr, false);
        if (j.is_object()) {
            RemoteAssetsListResponseData data;
            // Parsing goes into a separate record, so a throw leaves ver and sver untouched for
            // the fallback below.
            try {
                from_json(j, data);
                ver = data.version;
                sver = data.cVersion;
                return;
            } catch (const std::exception&) {
            }
        }
    }
    // The fallback values lead back to the packed list: a packed ver of 2 beats the 1 set here,
    // and with a packed ver of 1 the sub-versions are equal, which is not enough for the stored
    // list to win.
    int32_t packedVer = 0;
    ver = 1;
    AssetBundleSettings::QueryModuleVersion(module, sver, packedVer);
}

std::string RemoteAssetsListConfigMgr::GetRemoteListPersistenceKey(const std::string& module) {
    return module + "/" + ABPathUtil::RemoteAssetListConfigName;
}

std::string RemoteAssetsListConfigMgr::GetKey(const std::string& /*path*/, const std::string& name) {
    return name;
}

void RemoteAssetsListConfigMgr::InitConfig() {
    RemoteAssetsLists& table = lists();
    RemoteAssetsLists::FillBundles(table.remoteAssetsListConfigs, table.remoteBundles);
    RemoteAssetsLists::FillBundles(table.localRemoteAssetsListConfigs, table.localBundles);
}

void RemoteAssetsListConfigMgr::OnInited() {
    RemoteAssetsLists& table = lists();
    table.inited = true;
    // Each turn overwrites the address, so the headUrl of the last list visited stays.
    for (const auto& [module, config] : table.remoteAssetsListConfigs)
        table.httpUrl = config->headUrl;
}

// Replaces the module's list in effect and rebuilds the look-up from all modules' lists, so
// entries the new list lacks can no longer be found. The packed tables stay as they were at
// launch.
void RemoteAssetsListConfigMgr::UpdateConfig(const std::string& module, RemoteAssetsListConfig config) {
    DropUnsafeEntries(config);
    RemoteAssetsLists& table = lists();
    RemoteAssetsLists::Put(table.remoteAssetsListConfigs, module,
                           std::make_shared<const RemoteAssetsListConfig>(std::move(config)));
    RemoteAssetsLists::FillBundles(table.remoteAssetsListConfigs, table.remoteBundles);
}

RemoteAssetsListConfigMgr::BundlePtr
RemoteAssetsListConfigMgr::TryGetRemoteBundle(const std::string& key) const {
    return lists().TryGetRemoteBundle(key);
}

RemoteAssetsListConfigMgr::BundlePtr
RemoteAssetsListConfigMgr::TryGetLocalBundle(const std::string& key) const {
    return lists().TryGetLocalBundle(key);
}

// A key without an entry gives 0, which a caller cannot tell from an entry whose Size is 0.
int32_t RemoteAssetsListConfigMgr::GetDownloadSize(const std::string& key) const {
    const BundlePtr entry = TryGetRemoteBundle(key);
    return entry ? entry->Size : 0;
}

RemoteAssetsListConfigMgr::ConfigPtr
RemoteAssetsListConfigMgr::RemoteConfig(const std::string& module) const {
    return lists().RemoteConfig(module);
}

RemoteAssetsListConfigMgr::ConfigPtr RemoteAssetsListConfigMgr::LocalConfig(const std::string& module) const {
    return lists().LocalConfig(module);
}

} // namespace game
