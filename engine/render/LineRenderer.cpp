/*
 * Stores the line's points and converts them to world space whenever bounds or draws are asked
 * for, so a moved object needs no update of its points.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

// A negative count empties the line; points that remain keep their values.
void LineRenderer::SetPositionCount(int32_t count) {
    positions_.resize(static_cast<size_t>(std::max(0, count)), glm::vec3(0.0f));
}

glm::vec3 LineRenderer::GetPosition(int32_t index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int32_t index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = position;
}

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace_) return positions_;
    std::vector<glm::vec3> world;
    world.reserve(positions_.size());
    for (const glm::vec3& p : positions_)
        world.push_back(transform()->TransformPoint(p));
    return world;
}

Bounds LineRenderer::bounds() const {
    // The margin is half the wider end: widths 0.2 and 0.6 with multiplier 2 give 0.6.
    return PointBounds(WorldPoints(), std::max(startWidth(), endWidth()) * widthMultiplier() * 0.5f);
}

void LineRenderer::CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) {
    DrawStrip(WorldPoints(), {}, loop_, ctx, out);
}

} // namespace engine
