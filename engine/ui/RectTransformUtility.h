// Points between the screen and a rect transform's plane: through a camera, or straight for
// overlay canvases (camera null).
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point of the rect's plane under the screen point, in the rect's own space; false when
    // the plane cannot be hit (edge-on or behind the camera).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   const Camera* camera, glm::vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint,
                                             const Camera* camera);
};

} // namespace engine
