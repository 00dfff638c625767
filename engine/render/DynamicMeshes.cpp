/*
 * Hands out pooled meshes in call order, starting over when the frame count changes and growing
 * only when all are used.
 */
#include "engine/render/DynamicMeshes.h"

#include "engine/core/Time.h"

namespace engine {

std::shared_ptr<Mesh> DynamicMeshes::Next() {
    if (Time::frameCount() != frame_) {
        frame_ = Time::frameCount();
        used_ = 0;
    }
    if (used_ == meshes_.size()) meshes_.push_back(std::make_shared<Mesh>("Dynamic"));
    std::shared_ptr<Mesh> mesh = meshes_[used_++];
    mesh->Clear();
    return mesh;
}

} // namespace engine
