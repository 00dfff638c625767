// Points of quadratic and cubic Bezier curves: one point for a time, the point of a quadratic
// curve at a given x, and evenly timed lists of points without the start point.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

class BezierUtil {
public:
    // The quadratic point at InTime (not clamped).
    static glm::vec3 CalculateCubicBezierPoint(float InTime, const glm::vec3& InStartPoint,
                                               const glm::vec3& InControlPoint1, const glm::vec3& InControlPoint2);
    // The cubic point at InTime (not clamped).
    static glm::vec3 CalculateCubicBezierPoint(float InTime, const glm::vec3& InStartPoint,
                                               const glm::vec3& InControlPoint1, const glm::vec3& InControlPoint2,
                                               const glm::vec3& InEndPoint);
    // The point of the quadratic curve whose x is InX.
    static glm::vec2 CalculateCubicBezierPoint(float InX, const glm::vec2& InStartPoint,
                                               const glm::vec2& InControlPoint, const glm::vec2& InEndPoint);
    // InSegmentNum points at t = 1/n .. 1; 0 gives none, a negative count none and an error line.
    static std::vector<glm::vec3> GetBezierList(const glm::vec3& InStartPoint, const glm::vec3& InControlPoint,
                                                const glm::vec3& InEndPoint, int32_t InSegmentNum);
    static std::vector<glm::vec3> GetCubicBezierList(const glm::vec3& InStartPoint, const glm::vec3& InControlPoint,
                                                     const glm::vec3& InControlPoint2, const glm::vec3& InEndPoint,
                                                     int32_t InSegmentNum);
};

} // namespace game
