// The tag of every log line: one value per module of the game, in a fixed order that stored
// crash reports and white lists rely on.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class LogModule : int32_t {
    Pattern = 0,
    UtilModule,
    BaseSaveCtrl,
    AdaptUtil,
    SaveLoadMgr,
    ActionQueue,
    PoolModule,
    EventManager,
    TimeMgr,
    MD5Util,
    NetworkModule,
    ParticleLayer,
    DateTimeUtil,
    FileUtil,
    AssetBundle,
    LogEvent,
    LocalizationModule,
    Build,
    RedpointModule,
    AudioModule,
    Vibrator,
    UIModule,
    JsonUtil,
    DataModule,
    MathUtil,
    GameManage,
    GameLaunch,
    Coreplay,
    Island,
    SROptions,
    PlayerAsset,
    Theme,
    DownloadPop,
    Notification,
    Rate,
    Register,
    RemoteConfig,
    AppResume,
    SDK,
    AD,
    Shop,
    ToDo,
};

inline constexpr int32_t kLogModuleCount = static_cast<int32_t>(LogModule::ToDo) + 1;

// The enumerator's name, or an empty view for a value outside the enumeration.
std::string_view LogModuleName(LogModule tag);

} // namespace game
