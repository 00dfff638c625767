// A line through a list of points (world or local), drawn as a strip facing the camera with a
// width and a colour gradient along it, optionally closed into a loop.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/StripRenderer.h"

namespace engine {

class LineRenderer : public StripRenderer {
public:
    const char* TypeName() const override { return "LineRenderer"; }

    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int32_t count);
    glm::vec3 GetPosition(int32_t index) const;
    // Out-of-range indices are ignored.
    void SetPosition(int32_t index, const glm::vec3& position);
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    // False: the points are in the object's local space.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    Bounds bounds() const override;
    void CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) override;

private:
    std::vector<glm::vec3> WorldPoints() const;

    std::vector<glm::vec3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

} // namespace engine
