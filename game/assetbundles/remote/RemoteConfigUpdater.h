// Refreshes a set of configuration bundles together: downloads every bundle of the given asset
// addresses through the download facade once the network is usable, retries the keys that failed
// (waiting for the network before each attempt) until all are in place, then calls back once.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/assetbundles/settings/AssetAddress.h"

namespace game {

class RemoteConfigUpdater {
public:
    static constexpr float WAIT_NETWORK_SECONDS_F = 2.0f;

    RemoteConfigUpdater(int32_t InCapacity, std::function<void()> InUpdateCompleteCallback);
    ~RemoteConfigUpdater();
    RemoteConfigUpdater(const RemoteConfigUpdater&) = delete;
    RemoteConfigUpdater& operator=(const RemoteConfigUpdater&) = delete;

    void UpdateRemoteConfigs(const std::vector<AssetAddress>& InKeys);
    bool IsUpdating() const { return isUpdating_; }
    const std::set<std::string>& workUpdateKeys() const { return workUpdateKeys_; }

private:
    void WaitNetworkToUpdate();
    engine::Routine WaitNetworkRoutine();
    void TryUpdate();
    void OnCompleted();
    void OnFailed(const std::string& key);
    void TryOnDownloadComplete();
    void UpdateComplete();

    bool isUpdating_ = false;
    std::set<std::string> workUpdateKeys_;
    std::vector<std::string> failUpdateKeys;
    int32_t workUpdateCount = 0;
    std::function<void()> onUpdateComplete;
    engine::RoutineId waitRoutine_{};
    bool waiting_ = false;
};

} // namespace game
