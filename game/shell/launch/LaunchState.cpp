/*
 * Turns the launch enums into text, giving the enumerator's name where there is one and the number
 * otherwise.
 */
#include "game/shell/launch/LaunchState.h"

namespace game {

std::string LaunchStateName(LaunchState state) {
    switch (state) {
    case LaunchState::None: return "None";
    case LaunchState::GameManagerLaunch: return "GameManagerLaunch";
    case LaunchState::ComplexLaunch: return "ComplexLaunch";
    case LaunchState::RemoteAssets: return "RemoteAssets";
    case LaunchState::DataLaunch: return "DataLaunch";
    case LaunchState::PreloadRes: return "PreloadRes";
    case LaunchState::UILaunch: return "UILaunch";
    case LaunchState::GameStart: return "GameStart";
    case LaunchState::Finished: return "Finished";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer: 9 gives
    // "9". A new enumerator needs its own case above.
    return std::to_string(static_cast<int32_t>(state));
}

std::string FreezeEnterReasonName(FreezeEnterReason reason) {
    switch (reason) {
    case FreezeEnterReason::Ads: return "Ads";
    case FreezeEnterReason::TrackPlan: return "TrackPlan";
    }
    // Same fallback as for the states: 2 gives "2".
    return std::to_string(static_cast<int32_t>(reason));
}

} // namespace game
