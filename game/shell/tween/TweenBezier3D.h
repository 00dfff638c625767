// Moves a transform along a 3D Bezier curve from a start point through control points to a target
// point. The progress is not limited, so an overshooting ease carries the point beyond the ends.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

class TweenBezier3D : public TweenBase {
public:
    // The control points become the tween's own list, with the start put in front and the target
    // at the back.
    TweenBezier3D(const glm::vec3& startPoint, const glm::vec3& targetPoint, std::vector<glm::vec3> controlPointList,
                  engine::Transform* movePoint, float interval, engine::Object* owner);

    void DoUpdate(float progress) override;
    void Complete() override;
    // Replaces the curve's first point by the current position (on) or the original start (off).
    void SetFromCurValueStart(bool isOn) override;

    const std::vector<glm::vec3>& pointList() const { return pointList_; }

private:
    std::vector<glm::vec3> pointList_;
    glm::vec3 originStartPoint_;
    glm::vec3 endPoint_;
    engine::Ref<engine::Transform> movePoint_;
};

} // namespace game
