// The island view's own content: the island scene parent (the sliding content with its three
// platforms, the parking place and the step, finish and unlock effects) and the launch scene's
// island total view (the island camera, the backdrop behind the island, the scene parent's place
// and the night volume), patched into the launch scene so the rest of that scene stays as written.
#pragma once

#include <string>
#include <vector>

#include "tools/islandgen/IslandFiles.h"

namespace tools {

// The scene parent template, relative to the content folder.
IslandFile MakeIslandSceneParent();
// The launch scene with its "IslandTotalView" object made anew; false with `error` when the scene
// does not read or has no such object.
bool PatchLaunchScene(const std::vector<uint8_t>& launchScene, std::vector<uint8_t>& out, std::string& error);

inline constexpr const char* kLaunchScenePath = "_resources/Scenes/Launch.prefab";

} // namespace tools
