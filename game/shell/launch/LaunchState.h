// The steps of the start-up in their one order, and the reasons that may hold the first screen back.
#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class LaunchState : int32_t {
    None = 0,
    GameManagerLaunch = 1,
    ComplexLaunch = 2,
    RemoteAssets = 3,
    DataLaunch = 4,
    PreloadRes = 5,
    UILaunch = 6,
    GameStart = 7,
    Finished = 8,
};

enum class FreezeEnterReason : int32_t { Ads = 0, TrackPlan = 1 };

std::string LaunchStateName(LaunchState state);
std::string FreezeEnterReasonName(FreezeEnterReason reason);

} // namespace game
