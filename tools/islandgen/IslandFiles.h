// Turns an island design into the files of its bundles, relative to the content folder: the step
// list asset, the scene model with its mesh file, the preview model with its mesh file, and the
// island's music. The same design gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/islandgen/IslandDesigns.h"

namespace tools {

struct IslandFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

// Every file of the island, in a fixed order; false with `error` when the music cannot be encoded.
bool MakeIslandFiles(const IslandDesign& design, std::vector<IslandFile>& out, std::string& error);

} // namespace tools
