/*
 * Turns a module tag into its text by using the enumerator's value as an index into a fixed table.
 */
#include "game/framework/log/LogModule.h"

#include <array>

namespace game {
namespace {
// The rows must keep the enumeration's order: NetworkModule is 10, so index 10 holds
// "NetworkModule". A forgotten row still compiles, shifts the names after it and leaves the last
// one empty.
constexpr std::array<std::string_view, kLogModuleCount> kNames = {
    "Pattern",
    "UtilModule",
    "BaseSaveCtrl",
    "AdaptUtil",
    "SaveLoadMgr",
    "ActionQueue",
    "PoolModule",
    "EventManager",
    "TimeMgr",
    "MD5Util",
    "NetworkModule",
    "ParticleLayer",
    "DateTimeUtil",
    "FileUtil",
    "AssetBundle",
    "LogEvent",
    "LocalizationModule",
    "Build",
    "RedpointModule",
    "AudioModule",
    "Vibrator",
    "UIModule",
    "JsonUtil",
    "DataModule",
    "MathUtil",
    "GameManage",
    "GameLaunch",
    "Coreplay",
    "Island",
    "SROptions",
    "PlayerAsset",
    "Theme",
    "DownloadPop",
    "Notification",
    "Rate",
    "Register",
    "RemoteConfig",
    "AppResume",
    "SDK",
    "AD",
    "Shop",
    "ToDo",
};
} // namespace

std::string_view LogModuleName(LogModule tag) {
    const auto index = static_cast<int32_t>(tag);
    // A cast can produce any number, so both ends are checked before indexing.
    if (index < 0 || index >= kLogModuleCount) return {};
    return kNames[static_cast<size_t>(index)];
}

} // namespace game
