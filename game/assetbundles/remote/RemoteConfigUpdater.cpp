/*
 * Works through a set of bundle keys in rounds. Each round waits for the network, starts a
 * download for every key and counts the answers down; the keys that failed become the set of the
 * next round. The number of rounds has no limit, and the completion callback runs once a round
 * ends without failures.
 */
#include "game/assetbundles/remote/RemoteConfigUpdater.h"

#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/time/DateMgr.h"
#include "game/framework/time/WaitCache.h"

namespace game {

RemoteConfigUpdater::RemoteConfigUpdater(int32_t InCapacity, std::function<void()> InUpdateCompleteCallback)
    : onUpdateComplete(std::move(InUpdateCompleteCallback)) {
    // A negative capacity becomes 0, since cast to size_t it would be a huge number and reserve
    // would throw.
    failUpdateKeys.reserve(static_cast<size_t>(InCapacity > 0 ? InCapacity : 0));
}

RemoteConfigUpdater::~RemoteConfigUpdater() {
    // A waiting routine must not outlive the updater it calls back into.
    if (waiting_ && CoroutineManager::HasInstance()) CoroutineManager::Instance()->StopCor(waitRoutine_);
}

void RemoteConfigUpdater::UpdateRemoteConfigs(const std::vector<AssetAddress>& InKeys) {
    workUpdateKeys_.clear();
    // The set merges addresses that share a bundle, so each key is downloaded once.
    for (const AssetAddress& address : InKeys)
        workUpdateKeys_.insert(address.key);
    isUpdating_ = true;
    WaitNetworkToUpdate();
}

void RemoteConfigUpdater::WaitNetworkToUpdate() {
    if (waiting_) return;
    waiting_ = true;
    waitRoutine_ = CoroutineManager::Instance()->StartCor(WaitNetworkRoutine());
}

engine::Routine RemoteConfigUpdater::WaitNetworkRoutine() {
    while (!DateMgr::Instance().InternetReachability())
        co_await WaitCache::ForSeconds(WAIT_NETWORK_SECONDS_F);
    // Cleared before TryUpdate: if callbacks arriving at once end the round with failures, the
    // next wait would otherwise be refused and the retry lost.
    waiting_ = false;
    TryUpdate();
}

void RemoteConfigUpdater::TryUpdate() {
    if (workUpdateKeys_.empty()) {
        UpdateComplete();
        return;
    }
    // Set in full before the first download starts. Counting up in the loop would let a callback
    // that arrives at once reach 0 and end the round early.
    workUpdateCount = static_cast<int32_t>(workUpdateKeys_.size());
    // A copy: a callback that arrives at once may change the set.
    const std::set<std::string> keys = workUpdateKeys_;
    for (const std::string& key : keys) {
        ABDownloadMgr::DownloadRemoteAssetAsync(
            key, {}, ABDownloadMgr::Callback::Bind<&RemoteConfigUpdater::OnCompleted>(this),
            ABDownloadMgr::Callback([this, key] { OnFailed(key); }), {});
    }
}

void RemoteConfigUpdater::OnCompleted() {
    if (--workUpdateCount == 0) TryOnDownloadComplete();
}

void RemoteConfigUpdater::OnFailed(const std::string& key) {
    --workUpdateCount;
    // Stored before the check for 0, so that a failure in last place still leads to another round.
    failUpdateKeys.push_back(key);
    if (workUpdateCount == 0) TryOnDownloadComplete();
}

void RemoteConfigUpdater::TryOnDownloadComplete() {
    if (failUpdateKeys.empty()) {
        UpdateComplete();
        return;
    }
    workUpdateKeys_.clear();
    workUpdateKeys_.insert(failUpdateKeys.begin(), failUpdateKeys.end());
    failUpdateKeys.clear();
    WaitNetworkToUpdate();
}

void RemoteConfigUpdater::UpdateComplete() {
    workUpdateKeys_.clear();
    failUpdateKeys.clear();
    isUpdating_ = false;
    // Runs last, when the state is already cleared, so a callback that asks IsUpdating gets false.
    if (onUpdateComplete) onUpdateComplete();
}

} // namespace game
