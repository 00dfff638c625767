// The island mascot, "NailMan": a small builder in overalls and a yellow hard hat, made of rigid
// parts (body, head, two arms) with its animator states, its appear clip and its material.
#pragma once

#include <vector>

#include "tools/islandgen/IslandFiles.h"

namespace tools {

// The prefab and its mesh file for the bundle "island/prefabs".
std::vector<IslandFile> MakeMascot();

} // namespace tools
