/*
 * Moves a transform along a 3D Bezier curve, writing all three axes. Each update and the
 * completion first check that the transform still exists, and otherwise do nothing.
 */
#include "game/shell/tween/TweenBezier3D.h"

#include "game/shell/tween/MathUtil.h"

namespace game {

TweenBezier3D::TweenBezier3D(const glm::vec3& startPoint, const glm::vec3& targetPoint,
                             std::vector<glm::vec3> controlPointList, engine::Transform* movePoint, float interval,
                             engine::Object* owner)
    : TweenBase(owner, interval), pointList_(std::move(controlPointList)), originStartPoint_(startPoint),
      endPoint_(targetPoint), movePoint_(movePoint) {
    // The start must sit at the front, since SetFromCurValueStart overwrites that slot and leaves
    // the other points alone.
    pointList_.insert(pointList_.begin(), startPoint);
    pointList_.push_back(targetPoint);
}

void TweenBezier3D::DoUpdate(float progress) {
    if (movePoint_) movePoint_->SetPosition(MathUtil::BezierPoint(pointList_, progress));
}

void TweenBezier3D::Complete() {
    if (movePoint_) movePoint_->SetPosition(endPoint_);
}

void TweenBezier3D::SetFromCurValueStart(bool isOn) {
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    // Only the first point changes, so the curve bends toward the same control points from a new
    // start; without a transform the original start is used.
    pointList_.front() = isOn && movePoint_ ? movePoint_->position() : originStartPoint_;
}

} // namespace game
