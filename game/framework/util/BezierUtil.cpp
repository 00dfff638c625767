/*
 * Evaluates Bezier curves from their Bernstein weights, and solves a quadratic for t when x is
 * given instead. The list builders check the count first, then call the point overload that
 * matches their number of points for evenly spaced t. No state is kept between calls.
 */
#include "game/framework/util/BezierUtil.h"

#include <cmath>

#include "engine/text/Format.h"
#include "game/framework/log/LogUtil.h"

namespace game {
namespace {

// Zero passes and simply yields an empty list. Negative counts must stop here, because cast to
// size_t they would ask reserve for a huge size.
bool CountIsUsable(int32_t count, const char* operation) {
    if (count >= 0) return true;
    LogUtil::LogError(engine::Format("{0} segment count must not be negative: {1}", operation, count),
                      LogModule::MathUtil);
    return false;
}

} // namespace

// Three points make this the quadratic form: the last argument is the end of the curve, reached at
// t = 1, and not a second handle.
glm::vec3 BezierUtil::CalculateCubicBezierPoint(float InTime, const glm::vec3& InStartPoint,
                                                const glm::vec3& InControlPoint1, const glm::vec3& InControlPoint2) {
    const float t = InTime;
    const float u = 1.0f - t;
    return InStartPoint * (u * u) + InControlPoint1 * (2.0f * u * t) + InControlPoint2 * (t * t);
}

glm::vec3 BezierUtil::CalculateCubicBezierPoint(float InTime, const glm::vec3& InStartPoint,
                                                const glm::vec3& InControlPoint1, const glm::vec3& InControlPoint2,
                                                const glm::vec3& InEndPoint) {
    const float t = InTime;
    const float u = 1.0f - t;
    return InStartPoint * (u * u * u) + InControlPoint1 * (3.0f * u * u * t) + InControlPoint2 * (3.0f * u * t * t) +
           InEndPoint * (t * t * t);
}

glm::vec2 BezierUtil::CalculateCubicBezierPoint(float InX, const glm::vec2& InStartPoint,
                                                const glm::vec2& InControlPoint, const glm::vec2& InEndPoint) {
    // Collects x(t) into a*t*t + b*t + start.x. For x values 0, 2, 3 this gives a = -1 and b = 4.
    const float a = InEndPoint.x + (InStartPoint.x - 2.0f * InControlPoint.x);
    const float b = 2.0f * (InControlPoint.x - InStartPoint.x);
    float t = 0.0f;
    // With no square term x is linear in t, and the quadratic formula would divide by zero.
    if (a == 0.0f) {
        t = (InX - InStartPoint.x) / b;
    } else {
        const float root = std::sqrt(InX / a + (b * b - InStartPoint.x * 4.0f * a) / (a * 4.0f * a));
        // Both signs choose the solution at which x grows with t. With a = -1, b = 4 and InX =
        // 1.75 the root is 1.5, so t = 2 - 1.5 = 0.5.
        t = a > 0.0f ? root - b / (2.0f * a) : -b / (2.0f * a) - root;
    }
    const float u = 1.0f - t;
    return InStartPoint * (u * u) + InControlPoint * (2.0f * t * u) + InEndPoint * (t * t);
}

std::vector<glm::vec3> BezierUtil::GetBezierList(const glm::vec3& InStartPoint, const glm::vec3& InControlPoint,
                                                 const glm::vec3& InEndPoint, int32_t InSegmentNum) {
    if (!CountIsUsable(InSegmentNum, "GetBezierList")) return {};
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(InSegmentNum));
    // Counting from 1 leaves out the start point. Dividing afresh each time avoids summed rounding
    // errors, and the last t is exactly 1.
    for (int32_t i = 1; i <= InSegmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(InSegmentNum);
        points.push_back(CalculateCubicBezierPoint(t, InStartPoint, InControlPoint, InEndPoint));
    }
    return points;
}

std::vector<glm::vec3> BezierUtil::GetCubicBezierList(const glm::vec3& InStartPoint, const glm::vec3& InControlPoint,
                                                      const glm::vec3& InControlPoint2, const glm::vec3& InEndPoint,
                                                      int32_t InSegmentNum) {
    if (!CountIsUsable(InSegmentNum, "GetCubicBezierList")) return {};
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(InSegmentNum));
    for (int32_t i = 1; i <= InSegmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(InSegmentNum);
        points.push_back(CalculateCubicBezierPoint(t, InStartPoint, InControlPoint, InControlPoint2, InEndPoint));
    }
    return points;
}

} // namespace game
