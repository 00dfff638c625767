// The body of the Bezier tweens: a transform moved along a curve from a start point through control
// points to a target point. The progress is not limited, so an overshooting ease carries the point
// beyond the curve's ends.
#pragma once

#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/shell/tween/MathUtil.h"
#include "game/shell/tween/TweenBase.h"

namespace game {

template <class V> class TweenBezier : public TweenBase {
public:
    // The control points become the tween's own list, with the start put in front and the target
    // at the back.
    TweenBezier(const V& startPoint, const V& targetPoint, std::vector<V> controlPointList,
                engine::Transform* movePoint, float interval, engine::Object* owner)
        : TweenBase(owner, interval), pointList_(std::move(controlPointList)), originStartPoint_(startPoint),
          endPoint_(targetPoint), movePoint_(movePoint) {
        pointList_.insert(pointList_.begin(), startPoint);
        pointList_.push_back(targetPoint);
    }

    void DoUpdate(float progress) override {
        if (movePoint_) Place(MathUtil::BezierPoint(pointList_, progress));
    }
    void Complete() override {
        if (movePoint_) Place(endPoint_);
    }
    // Replaces the curve's first point by the current position (on) or the original start (off).
    void SetFromCurValueStart(bool isOn) override {
        if (isOn == isFromCurValueStart_) return;
        isFromCurValueStart_ = isOn;
        pointList_.front() = isOn && movePoint_ ? V(movePoint_->position()) : originStartPoint_;
    }

    const std::vector<V>& pointList() const { return pointList_; }

private:
    // A 2D point lands at world z 0.
    void Place(const V& p) {
        if constexpr (std::is_same_v<V, glm::vec2>) {
            movePoint_->SetPosition({p.x, p.y, 0.0f});
        } else {
            movePoint_->SetPosition(p);
        }
    }

    std::vector<V> pointList_;
    V originStartPoint_;
    V endPoint_;
    engine::Ref<engine::Transform> movePoint_;
};

} // namespace game
