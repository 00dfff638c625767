// Draws a cubic Bezier curve (start, two control points, end) with the line renderer of its object,
// recomputed every frame so the curve follows its points.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/LineRenderer.h"

namespace game {

class BezierDrawer : public engine::Behaviour {
public:
    void Start() override;
    void Update() override { DrawQuadraticBezier(); }

    // Writes segmentCount + 1 points of the curve into the line.
    void DrawQuadraticBezier();
    void SetPoints(const glm::vec3& start, const glm::vec3& end, const glm::vec3& ctr1, const glm::vec3& ctr2);
    static glm::vec3 GetCubicBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                         const glm::vec3& p3);

    engine::LineRenderer* line() const { return line_.Get(); }
    const char* TypeName() const override { return "BezierDrawer"; }
    static void RegisterType();

    glm::vec3 p0{0.0f};
    glm::vec3 p1{0.0f};
    glm::vec3 p2{0.0f};
    glm::vec3 p3{0.0f};
    int32_t segmentCount = 30;

private:
    // The segment count in use: at least 1 (a smaller one is an error, reported once).
    int32_t Segments();

    engine::Ref<engine::LineRenderer> line_;
    bool reportedSegments_ = false;
};

} // namespace game
