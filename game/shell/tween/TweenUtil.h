// The factory of the game's own tweens: each operation makes a tween of its target, registers it
// with TweenManager (first stepped at the manager's next run) and returns it, so the caller can set
// its ease and onComplete in the same frame. The target is always the tween's owner.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shell/tween/BaseHasVector2Action.h"
#include "game/shell/tween/TweenBase.h"
#include "game/shell/tween/TweenSequence.h"

namespace game {

class TweenUtil {
public:
    using TweenPtr = std::shared_ptr<TweenBase>;

    static TweenPtr DoMove(engine::Transform* trans, const glm::vec3& endValue, float interval);
    // The UI forms drive the transform's rectangle; a transform that is none gives a tween without
    // an owner, which the manager drops at its first step with its warning.
    static TweenPtr DoAnchorMove(engine::Transform* trans, const glm::vec2& endValue, float interval);
    static TweenPtr DoAnchorXMove(engine::Transform* trans, float endValue, float interval);
    static TweenPtr DoScale(engine::Transform* trans, const glm::vec3& endValue, float interval);
    static TweenPtr DoScaleX(engine::Transform* trans, float endValue, float interval);
    static TweenPtr DoRoate(engine::Transform* trans, const glm::vec3& endValue, float interval);
    static TweenPtr DoRoateZ(engine::Transform* trans, float endValue, float interval);
    static TweenPtr DoFillAmount(engine::Image* target, float endValue, float interval);
    static TweenPtr DoBezier2D(engine::Transform* movePoint, const glm::vec2& startPoint, const glm::vec2& targetPoint,
                               std::vector<glm::vec2> controlPointList, float interval);
    static TweenPtr DoBezier3D(engine::Transform* movePoint, const glm::vec3& startPoint, const glm::vec3& targetPoint,
                               std::vector<glm::vec3> controlPointList, float interval);
    static std::shared_ptr<TweenSequence> Sequence_G(engine::GameObject* gameObject);
    static TweenPtr DoFade(engine::CanvasGroup* canvasGroup, float endValue, float interval);
    static TweenPtr DoMoveInVectorAction(BaseHasVector2Action* hasVector2Action, const glm::vec2& startValue,
                                         const glm::vec2& endValue, float interval);
    static TweenPtr DoSineCurveY(engine::Transform* tran, float startValue, float endValue, float interval);
    static TweenPtr DoXXCurveY(engine::Transform* tran, float startValue, float endValue, float interval);

    // Stops the tween where its last step left the target: no final value, no onComplete.
    static void DoKill(const TweenPtr& t);
    // The final value and onComplete at once, then the tween leaves the manager.
    static void DoComplete(const TweenPtr& t);

private:
    template <class T> static std::shared_ptr<T> StartTween(std::shared_ptr<T> t);
};

} // namespace game
