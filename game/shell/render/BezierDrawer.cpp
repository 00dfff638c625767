/*
 * Samples a cubic curve at even steps of t and writes the points into the object's line renderer.
 * Start finds the renderer, and each Update reads the points and the segment count afresh, so
 * changes show at the next draw. Without a renderer nothing is drawn.
 */
#include "game/shell/render/BezierDrawer.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/log/LogUtil.h"

namespace game {

// Never returns less than 1, because the drawing loop divides by it.
int32_t BezierDrawer::Segments() {
    if (segmentCount >= 1) return segmentCount;
    if (!reportedSegments_) {
        reportedSegments_ = true;
        LogUtil::LogErrorFormat("BezierDrawer: segmentCount {0} is below 1, drawing 1 segment", LogModule::UtilModule,
                                segmentCount);
    }
    return 1;
}

void BezierDrawer::Start() {
    line_ = gameObject()->GetComponent<engine::LineRenderer>();
    if (line_) line_->SetPositionCount(Segments() + 1);
}

void BezierDrawer::DrawQuadraticBezier() {
    if (!line_) return;
    const int32_t segments = Segments();
    // The count may have changed since Start, so the line is resized before points are written.
    if (line_->positionCount() != segments + 1) line_->SetPositionCount(segments + 1);
    // Both ends are included: 30 segments write 31 points, from p0 at t = 0 to p3 at t = 1.
    for (int32_t i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        line_->SetPosition(i, GetCubicBezierPoint(t, p0, p1, p2, p3));
    }
}

void BezierDrawer::SetPoints(const glm::vec3& start, const glm::vec3& end, const glm::vec3& ctr1,
                             const glm::vec3& ctr2) {
    p0 = start;
    p1 = ctr1;
    p2 = ctr2;
    p3 = end;
}

// The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
glm::vec3 BezierDrawer::GetCubicBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                            const glm::vec3& p3) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

void BezierDrawer::RegisterType() {
    engine::TypeRegistry::Register<BezierDrawer>("BezierDrawer")
        .Field("p0", &BezierDrawer::p0)
        .Field("p1", &BezierDrawer::p1)
        .Field("p2", &BezierDrawer::p2)
        .Field("p3", &BezierDrawer::p3)
        .Field("segmentCount", &BezierDrawer::segmentCount);
}

} // namespace game
