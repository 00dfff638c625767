// A trail behind a moving object: the places it passed in the last `time` seconds, drawn as a
// strip facing the camera, its width and colour gradient running from the object (0) to the
// trail's oldest end (1).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/StripRenderer.h"

namespace engine {

class TrailRenderer : public StripRenderer {
public:
    const char* TypeName() const override { return "TrailRenderer"; }

    // How long a point of the trail lasts, in seconds.
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = std::max(0.0f, seconds); }
    // A new point is kept once the object has moved this far from the last one.
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = std::max(0.0f, d); }
    // False: no new points (the old ones still fade).
    bool emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    void Clear() { points_.clear(); }
    // Kept points, the object's current place not counted.
    int32_t positionCount() const { return static_cast<int32_t>(points_.size()); }
    glm::vec3 GetPosition(int32_t index) const;

    void OnEnable() override;
    void LateUpdate() override;
    Bounds bounds() const override;
    void CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) override;

private:
    struct Point {
        glm::vec3 position;
        double time;
    };
    std::vector<Point> points_;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
};

} // namespace engine
