/*
 * Turns the screen point into a ray, moves that ray into the rect's local space and intersects it
 * with the plane z = 0. The containment test reuses the hit point.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const glm::vec2& screenPoint,
                                                              const Camera* camera, glm::vec2& localPoint) {
    // Without a camera, screen coordinates serve directly as world x and y, and the ray runs along
    // +z from far behind the canvas.
    const Ray ray =
        camera != nullptr ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, -10000.0f}, {0, 0, 1}};
    const glm::mat4 inv = rect.worldToLocalMatrix();
    const glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0.0f));
    // A ray parallel to the plane would divide by almost zero below; localPoint is left unwritten
    // on failure.
    if (std::abs(d.z) < 1e-8f) return false;
    const float t = -o.z / d.z;
    if (t < 0.0f) return false;
    const glm::vec3 p = o + d * t;
    localPoint = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        const glm::vec2& screenPoint, const Camera* camera) {
    glm::vec2 p;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, p) && rect.rect().Contains(p);
}

} // namespace engine
