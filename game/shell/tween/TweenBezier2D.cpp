/*
 * Moves a transform along a 2D Bezier curve held as one point list, start first and target last.
 * DoUpdate evaluates the list, while Complete writes the stored target directly, so the end does
 * not depend on the ease or on rounding.
 */
#include "game/shell/tween/TweenBezier2D.h"

#include "game/shell/tween/MathUtil.h"

namespace game {

TweenBezier2D::TweenBezier2D(const glm::vec2& startPoint, const glm::vec2& targetPoint,
                             std::vector<glm::vec2> controlPointList, engine::Transform* movePoint, float interval,
                             engine::Object* owner)
    : TweenBase(owner, interval), pointList_(std::move(controlPointList)), originStartPoint_(startPoint),
      endPoint_(targetPoint), movePoint_(movePoint) {
    // One control point thus makes three points, a quadratic curve; the list is never empty, which
    // front() below relies on.
    pointList_.insert(pointList_.begin(), startPoint);
    pointList_.push_back(targetPoint);
}

void TweenBezier2D::DoUpdate(float progress) {
    if (!movePoint_) return;
    const glm::vec2 p = MathUtil::BezierPoint(pointList_, progress);
    movePoint_->SetPosition({p.x, p.y, 0.0f});
}

void TweenBezier2D::Complete() {
    if (movePoint_) movePoint_->SetPosition({endPoint_.x, endPoint_.y, 0.0f});
}

void TweenBezier2D::SetFromCurValueStart(bool isOn) {
    // Switching on twice does not read the position again; it must be switched off in between.
    if (isOn == isFromCurValueStart_) return;
    isFromCurValueStart_ = isOn;
    const glm::vec2 first = isOn && movePoint_ ? glm::vec2(movePoint_->position()) : originStartPoint_;
    pointList_.front() = first;
}

} // namespace game
