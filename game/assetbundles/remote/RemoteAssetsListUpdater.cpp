/*
 * Asks the server for newer asset lists, downloads them and puts them into effect in a separate,
 * later step. TryCheckUpdate starts a cycle that posts the modules' versions; ParseResponse
 * compares the answer with the lists in effect and starts the downloads. A completed download only
 * saves its versions and sets isDirty, and TryUpdateConfig later loads the stored files and hands
 * accepted lists to updateConfig. The updating flag holds off a new cycle until OnUpdateEnd clears
 * it. Work that may end after the updater is gone tests the shared alive flag or is stopped by the
 * destructor.
 */
#include "game/assetbundles/remote/RemoteAssetsListUpdater.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/assetbundles/lists/RemoteAssetsLists.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/remote/RequestSignUtil.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/device/PrivacyPolicyMgr.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/net/HttpUtil.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/time/DateMgr.h"
#include "game/framework/time/WaitCache.h"
#include "game/framework/util/JsonText.h"
#include "game/framework/util/JsonUtil.h"

namespace game {
namespace {

void LogError(const std::string& message) {
    LogUtil::LogError(message, LogModule::AssetBundle);
}

float Now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

// One element of the answer as a record; nothing when it is not an object of the record's fields.
// The element is read where it stands: writing it out as text first would recurse as deep as the
// answer nests, and a hostile answer nests deep enough to exhaust the stack.
std::optional<RemoteAssetsListResponseData> ReadRecord(const nlohmann::ordered_json& element) {
    if (!element.is_object()) return std::nullopt;
    try {
        RemoteAssetsListResponseData record{};
        from_json(element, record);
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

const std::string kListAsset = std::string(ABPathUtil::RemoteAssetListConfigName) + ".json";

// Must stay equal to RemoteAssetsListConfigMgr::GetRemoteListPersistenceKey, for example
// listmod/RemoteAssetsList, because the file saved under this key is looked up under that one at
// the next launch.
std::string ListKey(const std::string& module) {
    return module + "/" + ABPathUtil::RemoteAssetListConfigName;
}

} // namespace

// Failures of the running cycle, set back to zero in CheckUpdate. The download count is shared by
// all modules of the cycle, so they draw on one budget of retries.
int32_t RemoteAssetsListUpdater::postFailCount = 0;
int32_t RemoteAssetsListUpdater::downloadFailCount = 0;

// Requests and downloads in flight hold a weak reference to the flag and do nothing once it is
// false or gone. Waiting routines do not test it and their continuation uses this object, so they
// are stopped here.
RemoteAssetsListUpdater::~RemoteAssetsListUpdater() {
    *alive_ = false;
    if (!CoroutineManager::HasInstance()) return;
    for (const engine::RoutineId id : routines_)
        CoroutineManager::Instance()->StopCor(id);
}

void RemoteAssetsListUpdater::Init(UpdateConfig InUpdateConfig) {
    updateConfig = std::move(InUpdateConfig);
    TryCheckUpdate();
}

// Opens the gate that TryCheckUpdate tests first. The configuration manager binds this to the
// application's start event.
void RemoteAssetsListUpdater::StartCheckUpadate() {
    startCheckUpdate = true;
    TryCheckUpdate();
}

void RemoteAssetsListUpdater::AddOnRemoteAssetsListConfigUpdate(const engine::Action<>& action) {
    std::lock_guard lock(eventLock_);
    onRemoteAssetsListConfigUpdate_.Add(action);
}

void RemoteAssetsListUpdater::RemoveOnRemoteAssetsListConfigUpdate(const engine::Action<>& action) {
    std::lock_guard lock(eventLock_);
    onRemoteAssetsListConfigUpdate_.Remove(action);
}

// Does nothing while a cycle runs or a downloaded list waits to be applied. With isDirty set the
// lists in effect are still the old ones, so a new check would find the same update and download
// it again.
void RemoteAssetsListUpdater::TryCheckUpdate() {
    if (!PrivacyPolicyMgr::IsAgreePrivacyPolicy() || !startCheckUpdate || updating || isDirty) return;
    // lastUpdateTime is taken when a cycle starts, so the interval runs from the start of the last
    // cycle, not from its end. A cycle that ended without applying an update it needed uses the
    // interval for failures.
    const float interval = lastSuccess ? REQUEST_INTERVAL_F : REQUEST_FAILED_INTERVAL_F;
    if (Now() - lastUpdateTime > interval) CheckUpdate();
}

// Lists the modules in the order of the settings, which ParseResponse relies on to match the
// answer by position. A module without a list in effect is sent with ver 0.
std::string RemoteAssetsListUpdater::BuildRequest() const {
    nlohmann::ordered_json param = nlohmann::ordered_json::array();
    for (const AssetBundleModuleInfo& module : AssetBundleSettings::ModuleInfos()) {
        const auto list = RemoteAssetsLists::Current().RemoteConfig(module.ModuleName);
        param.push_back({{"type", module.ModuleName}, {"ver", list ? list->ver : 0}});
    }
    nlohmann::ordered_json request;
    request["env"] = AssetBundleSettings::IsFormalServer() ? 0 : 1;
    // The array goes in as a string holding JSON, not as a nested array: one module listmod at ver
    // 2 gives the text [{"type":"listmod","ver":2}].
    request["param"] = param.dump();
    request["pname"] = engine::Application::identifier();
    // Comes after the other fields are set, since a field added later would not be there for the
    // signature call to see.
    RequestSignUtil::CreateSignatureHash(request);
    return request.dump();
}

void RemoteAssetsListUpdater::CheckUpdate() {
    updating = true;
    const std::string data = BuildRequest();
    lastUpdateTime = Now();
    postFailCount = 0;
    downloadFailCount = 0;
    Post(
        AssetBundleSettings::AddressResUpdateLink(), data,
        [this](const std::string& text) { ParseResponse(text); },
        [this](int64_t) { OnUpdateEnd(false, false); });
}

void RemoteAssetsListUpdater::Post(const std::string& link, const std::string& data,
                                   std::function<void(const std::string&)> onSuccess,
                                   std::function<void(int64_t)> onFailed) {
    // An empty link fails at once and uses no retries, as waiting for the network could not fill
    // it.
    if (link.empty()) {
        LogError(kRequestLinkEmpty);
        onFailed(404);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    HttpUtil::Instance().Post(
        link, data, true, engine::Action<const std::string&>([alive, onSuccess](const std::string& text) {
            if (alive.lock() && *alive.lock()) onSuccess(text);
        }),
        engine::Action<int64_t>([this, alive, link, data, onSuccess, onFailed](int64_t code) {
            if (!alive.lock() || !*alive.lock()) return;
            // Counts the failure before comparing, so the limit is the number of retries after the
            // first attempt. A limit of 3 would allow four posts in all, and the fourth failure
            // would reach onFailed.
            if (++postFailCount <= RETRY_COUNT_I)
                WaitNetworkToPost(link, data, onSuccess, onFailed);
            else
                onFailed(code);
        }));
}

void RemoteAssetsListUpdater::WaitNetworkToPost(const std::string& link, const std::string& data,
                                                std::function<void(const std::string&)> onSuccess,
                                                std::function<void(int64_t)> onFailed) {
    StartWaiting([this, link, data, onSuccess, onFailed] { Post(link, data, onSuccess, onFailed); });
}

void RemoteAssetsListUpdater::StartWaiting(std::function<void()> then) {
    routines_.push_back(CoroutineManager::Instance()->StartCor(WaitNetworkRoutine(std::move(then))));
}

// Polls until the network is reachable, with no upper limit on the wait. If it is reachable
// already, the loop body is skipped and the retry follows without a pause. The continuation is a
// by-value parameter, so it lives in the routine across its waits.
engine::Routine RemoteAssetsListUpdater::WaitNetworkRoutine(std::function<void()> then) {
    while (!DateMgr::Instance().InternetReachability())
        co_await WaitCache::ForSeconds(WAIT_NETWORK_SECONDS_F);
    then();
}

// Tests the answer from the outside in: text, array, length, then each element. A fault in any of
// these ends the cycle before a download starts, while a version mismatch counts against its own
// module only.
void RemoteAssetsListUpdater::ParseResponse(const std::string& text) {
    const auto& modules = AssetBundleSettings::ModuleInfos();
    if (text.empty()) {
        LogError("Response data is empty: " + text);
        OnUpdateEnd(false, false);
        return;
    }
    const nlohmann::ordered_json answer = nlohmann::ordered_json::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.is_array()) {
        LogError("Parse response data failed: " + text);
        OnUpdateEnd(false, false);
        return;
    }
    // Elements carry no module name that is read here, so element i belongs to module i and the
    // lengths have to agree.
    if (answer.size() != modules.size()) {
        LogError("Response data count mismatch: " + text);
        OnUpdateEnd(false, false);
        return;
    }
    // The answer is read whole before any module acts on it: an element that is neither null nor
    // a record makes the whole answer unreadable.
    std::vector<std::optional<RemoteAssetsListResponseData>> records(answer.size());
    for (size_t i = 0; i < answer.size(); ++i) {
        // A null leaves an empty record, which the second loop counts as a failure of that module
        // alone.
        if (answer[i].is_null()) continue;
        records[i] = ReadRecord(answer[i]);
        if (!records[i]) {
            LogError("Parse response data failed: " + text);
            OnUpdateEnd(false, false);
            return;
        }
    }
    // Shared by the handlers of the cycle's downloads.
    struct Cycle {
        int32_t finished = 0;
        bool success = true;
        int32_t count = 0;
    };
    auto cycle = std::make_shared<Cycle>();
    // Counts every module, including those settled inside the loop below, so a download's failure
    // cannot end the cycle while another module is still open.
    cycle->count = static_cast<int32_t>(modules.size());
    // Runs for a module whose retries are used up. If another module's download completed,
    // finished stays below count, and the cycle ends through TryUpdateConfig instead.
    const auto failed = [this, cycle] {
        ++cycle->finished;
        cycle->success = false;
        if (cycle->finished == cycle->count) OnUpdateEnd(true, false);
    };
    for (size_t i = 0; i < modules.size(); ++i) {
        const std::string module = modules[i].ModuleName;
        const auto list = RemoteAssetsLists::Current().RemoteConfig(module);
        const std::optional<RemoteAssetsListResponseData>& data = records[i];
        if (!data || !list) {
            LogError("Response data model empty, key: " + module);
            ++cycle->finished;
            cycle->success = false;
            continue;
        }
        // Only the sub-version may move on through an update. An answer for another main version
        // is refused, even if its cVersion is higher.
        if (data->version != list->ver) {
            LogError("Response data version mismatch, data ver: " + std::to_string(data->version) +
                     "; client ver: " + std::to_string(list->ver));
            ++cycle->finished;
            cycle->success = false;
            continue;
        }
        // The module is up to date, so it counts as finished without harming success. With sver 7
        // in effect, an answer of 7 or lower stops here and 8 is downloaded.
        if (data->cVersion <= list->sver) {
            ++cycle->finished;
            continue;
        }
        // Copied because the handlers run after this function has returned, when records no longer
        // exists.
        const RemoteAssetsListResponseData record = *data;
        DownloadRemoteAssetList(
            module, record.filePath, list->ver, record.cVersion,
            [this, module, record] {
                // A completed download does not raise finished. The cycle stays open, with
                // updating set, until TryUpdateConfig has loaded the file.
                SaveRemoteAssetsListVersion(module, record);
                isDirty = true;
            },
            failed);
    }
    // Two modules that are both up to date give finished 2 of 2, and the cycle ends here as a
    // success. If one of them started a download it is 1 of 2, and the end comes later.
    if (cycle->finished == cycle->count) OnUpdateEnd(true, cycle->success);
}

void RemoteAssetsListUpdater::DownloadRemoteAssetList(const std::string& module, const std::string& address,
                                                      int32_t ver, int32_t sver,
                                                      std::function<void()> completed,
                                                      std::function<void()> failed) {
    auto retry = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakRetry = retry;
    *retry = [this, module, address, ver, sver, completed, failed, weakRetry] {
        if (++downloadFailCount <= RETRY_COUNT_I) {
            auto again = weakRetry.lock();
            WaitNetworkToDownload([this, module, address, ver, sver, completed, again] {
                DownLoadABFromServer(module, address, ver, sver, completed, *again);
            });
        } else {
            failed();
        }
    };
    // The retry handler keeps itself alive through the copies the downloads hold.
    DownLoadABFromServer(module, address, ver, sver, completed, [retry] { (*retry)(); });
}

// Wraps both callbacks so that they do nothing once the updater is destroyed. Each wrapper holds
// the flag weakly and the function by value.
void RemoteAssetsListUpdater::DownLoadABFromServer(const std::string& module, const std::string& address,
                                                   int32_t ver, int32_t sver, std::function<void()> completed,
                                                   std::function<void()> retry) {
    std::weak_ptr<bool> alive = alive_;
    const auto guard = [alive](std::function<void()> fn) {
        return ABDownloadMgr::Callback([alive, fn] {
            if (alive.lock() && *alive.lock()) fn();
        });
    };
    ABDownloadMgr::DownloadRemoteAssetListAsync(ListKey(module), address, ver, sver, {}, guard(completed),
                                                guard(retry));
}

void RemoteAssetsListUpdater::WaitNetworkToDownload(std::function<void()> start) {
    StartWaiting(std::move(start));
}

// Field names and key have to match what
// RemoteAssetsListConfigMgr::GetPersistentRemoteAssetsListVersion reads. The record is saved as
// soon as the file is down, so the next launch can choose the new list even if this run never
// applies it.
void RemoteAssetsListUpdater::SaveRemoteAssetsListVersion(const std::string& module,
                                                          const RemoteAssetsListResponseData& data) {
    nlohmann::ordered_json record;
    record["version"] = data.version;
    record["cVersion"] = data.cVersion;
    record["filePath"] = data.filePath;
    PrefsUtil::SetString(std::string(ABPathUtil::RemoteAssetListConfigVersionSaveKey) + module,
                         JsonText::Dump(record));
}

// Loads the stored file of each module that has a list in effect, not just of those downloaded in
// this cycle. The cycle counts as a success if at least one list was applied.
void RemoteAssetsListUpdater::TryUpdateConfig() {
    if (ABDownloadMgr::ExistABIsDownloading() || !isDirty || !updateConfig) return;
    const auto& modules = AssetBundleSettings::ModuleInfos();
    struct Apply {
        int32_t pending = 0;
        bool success = false;
    };
    auto apply = std::make_shared<Apply>();
    std::vector<std::pair<std::string, RemoteAssetsLists::ConfigPtr>> lists;
    for (const AssetBundleModuleInfo& module : modules) {
        if (auto list = RemoteAssetsLists::Current().RemoteConfig(module.ModuleName))
            lists.emplace_back(module.ModuleName, list);
    }
    // Set from the finished collection before any load starts, so a load that answers at once
    // cannot bring the count to zero early.
    apply->pending = static_cast<int32_t>(lists.size());
    if (apply->pending == 0) {
        OnUpdateEnd(true, false);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    for (const auto& entry : lists) {
        // A named copy: some compilers refuse structured bindings in a lambda's capture list.
        const std::string module = entry.first;
        const auto& current = entry.second;
        // The versions to compare with are taken now, as plain numbers, and travel with the
        // callback.
        const int32_t ver = current->ver;
        const int32_t sver = current->sver;
        const std::string path = ABPathUtil::GetPersistentAssetBundleSavePath(ListKey(module));
        // A free load of the file, keyed by the list asset's name.
        RemoteAssetBundleMgr::LoadAssetAsyncFree<engine::TextAsset>(
            kListAsset, path, kListAsset,
            [this, alive, apply, module, ver, sver, path](std::shared_ptr<engine::TextAsset> asset) {
                if (!alive.lock() || !*alive.lock()) return;
                if (!asset) {
                    LogError("Error in TryUpdateConfig textasset is null");
                } else {
                    const auto parsed = nlohmann::json::parse(asset->text(), nullptr, false);
                    std::optional<RemoteAssetsListConfig> list;
                    if (parsed.is_discarded()) {
                        LogError("TryUpdateConfig RemoteAssetsListConfigMgr parse error " + asset->text());
                    } else if (!parsed.is_null()) {
                        list = JsonUtil::DeserializeObject<RemoteAssetsListConfig>(asset->text());
                    }
                    if (list) {
                        // Only a lower sub-version is refused. With sver 7 in effect, a file with
                        // 5 is logged and left in place, and a file with 7 is applied again and
                        // counts as success.
                        if (list->sver < sver) {
                            LogError("Error in TryUpdateConfig: sver:" + std::to_string(list->sver) +
                                     "  client sver:" + std::to_string(sver));
                        } else if (list->ver == ver) {
                            updateConfig(module, std::move(*list));
                            apply->success = true;
                        } else {
                            // A file of another main version cannot be applied, so it is removed.
                            // The error_code overload keeps a failed removal from throwing out of
                            // the callback.
                            std::error_code ec;
                            std::filesystem::remove(path, ec);
                            if (ec) LogError(ec.message());
                            LogError("Error in TryUpdateConfig: ver:" + std::to_string(list->ver) +
                                     "  client ver:" + std::to_string(ver));
                        }
                    }
                }
                // Reached after a missing asset or an unreadable text too, so one bad file does
                // not keep the cycle open.
                if (--apply->pending == 0) OnUpdateEnd(true, apply->success);
            });
    }
}

void RemoteAssetsListUpdater::OnUpdateEnd(bool needUpdate, bool updateSuccess) {
    // The flags are cleared before the handlers run, so a handler that asks for a new check is not
    // turned away by the cycle that is just ending.
    updating = false;
    isDirty = false;
    lastSuccess = !needUpdate || updateSuccess;
    if (!needUpdate || updateSuccess) {
        // The handlers are copied under the lock and invoked outside it, so one of them may add or
        // remove an action without meeting a lock its own thread holds.
        engine::Event<> handlers;
        {
            std::lock_guard lock(eventLock_);
            handlers = onRemoteAssetsListConfigUpdate_;
        }
        handlers.Invoke();
    }
    if (updateSuccess) AppEventHub::Instance().Trigger(AppEvent::OnRemoteResConfigUpdated);
}

} // namespace game
