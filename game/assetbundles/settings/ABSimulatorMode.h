// How bundles are obtained in the authoring tool; the running game always uses the server mode.
#pragma once

#include <cstdint>

namespace game {

enum class ABSimulatorMode : int32_t {
    Editor = 0,
    AssetBundleWithoutServerStandalone = 1,
    AssetBundleWithoutServer = 2,
    AssetBundleWithServer = 3,
};

} // namespace game
