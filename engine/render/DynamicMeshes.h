// Meshes a renderer rebuilds for every camera that draws it (camera-facing particles, lines and
// trails): one mesh per camera of the frame, reused frame after frame so the GPU copies stay.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class DynamicMeshes {
public:
    // A cleared mesh for the next camera of this frame.
    std::shared_ptr<Mesh> Next();

private:
    std::vector<std::shared_ptr<Mesh>> meshes_;
    int64_t frame_ = -1;
    size_t used_ = 0;
};

} // namespace engine
