/*
 * Turns each operation into a concrete tween object and passes it through StartTween, so a tween
 * handed to a caller is already registered with TweenManager. The UI operations first narrow the
 * transform with RectOf and use the result both as target and as owner. Some tweens get only an
 * end value, while the Bezier, vector and vertical curve ones are also given their start. DoKill
 * and DoComplete are the ways out: both take the tween off the manager, and only DoComplete
 * finishes it first.
 */
#include "game/shell/tween/TweenUtil.h"

#include "engine/core/RectTransform.h"
#include "game/shell/tween/TweenAnchoredPos.h"
#include "game/shell/tween/TweenBezier2D.h"
#include "game/shell/tween/TweenBezier3D.h"
#include "game/shell/tween/TweenBounceY.h"
#include "game/shell/tween/TweenFade.h"
#include "game/shell/tween/TweenFillAmount.h"
#include "game/shell/tween/TweenManager.h"
#include "game/shell/tween/TweenMove.h"
#include "game/shell/tween/TweenPosX.h"
#include "game/shell/tween/TweenRotate.h"
#include "game/shell/tween/TweenRotateZ.h"
#include "game/shell/tween/TweenScale.h"
#include "game/shell/tween/TweenScaleX.h"
#include "game/shell/tween/TweenVector2Action.h"
#include "game/shell/tween/TweenXXCurveY.h"

namespace game {

namespace {

// Gives null both for a null transform and for one that is not a RectTransform, so callers need no
// check of their own before building the tween.
engine::RectTransform* RectOf(engine::Transform* trans) {
    return dynamic_cast<engine::RectTransform*>(trans);
}

} // namespace

// Keeps the concrete type T, so Sequence_G can return a TweenSequence without a cast while the
// other operations convert to TweenPtr on return. The definition can stay in this source file
// because the template is private and used only here.
template <class T> std::shared_ptr<T> TweenUtil::StartTween(std::shared_ptr<T> t) {
    TweenManager::Instance().RegistTween(t);
    return t;
}

TweenUtil::TweenPtr TweenUtil::DoMove(engine::Transform* trans, const glm::vec3& endValue, float interval) {
    return StartTween(std::make_shared<TweenMove>(endValue, trans, interval, trans));
}

TweenUtil::TweenPtr TweenUtil::DoAnchorMove(engine::Transform* trans, const glm::vec2& endValue, float interval) {
    // The narrowed pointer must also be the owner: passing trans instead would leave a living
    // owner on a tween that has no target, and the manager would not drop it at its first step.
    engine::RectTransform* rect = RectOf(trans);
    return StartTween(std::make_shared<TweenAnchoredPos>(endValue, rect, interval, rect));
}

// Drives the rectangle's position, not its anchoredPosition, and sets z to 0: a rectangle at (1,
// 2, 5) sent to 9 stands at (5, 2, 0) halfway.
TweenUtil::TweenPtr TweenUtil::DoAnchorXMove(engine::Transform* trans, float endValue, float interval) {
    engine::RectTransform* rect = RectOf(trans);
    return StartTween(std::make_shared<TweenPosX>(endValue, rect, interval, rect));
}

TweenUtil::TweenPtr TweenUtil::DoScale(engine::Transform* trans, const glm::vec3& endValue, float interval) {
    return StartTween(std::make_shared<TweenScale>(endValue, trans, interval, trans));
}

TweenUtil::TweenPtr TweenUtil::DoScaleX(engine::Transform* trans, float endValue, float interval) {
    return StartTween(std::make_shared<TweenScaleX>(endValue, trans, interval, trans));
}

TweenUtil::TweenPtr TweenUtil::DoRoate(engine::Transform* trans, const glm::vec3& endValue, float interval) {
    return StartTween(std::make_shared<TweenRotate>(endValue, trans, interval, trans));
}

TweenUtil::TweenPtr TweenUtil::DoRoateZ(engine::Transform* trans, float endValue, float interval) {
    return StartTween(std::make_shared<TweenRotateZ>(endValue, trans, interval, trans));
}

TweenUtil::TweenPtr TweenUtil::DoFillAmount(engine::Image* target, float endValue, float interval) {
    return StartTween(std::make_shared<TweenFillAmount>(endValue, target, interval, target));
}

TweenUtil::TweenPtr TweenUtil::DoBezier2D(engine::Transform* movePoint, const glm::vec2& startPoint,
                                          const glm::vec2& targetPoint, std::vector<glm::vec2> controlPointList,
                                          float interval) {
    // The control points were taken by value, so moving them on leaves the caller's list
    // untouched.
    return StartTween(std::make_shared<TweenBezier2D>(startPoint, targetPoint, std::move(controlPointList), movePoint,
                                                      interval, movePoint));
}

TweenUtil::TweenPtr TweenUtil::DoBezier3D(engine::Transform* movePoint, const glm::vec3& startPoint,
                                          const glm::vec3& targetPoint, std::vector<glm::vec3> controlPointList,
                                          float interval) {
    return StartTween(std::make_shared<TweenBezier3D>(startPoint, targetPoint, std::move(controlPointList), movePoint,
                                                      interval, movePoint));
}

// The sequence starts with an interval of 0 and is registered at once, with the game object as its
// owner.
std::shared_ptr<TweenSequence> TweenUtil::Sequence_G(engine::GameObject* gameObject) {
    return StartTween(std::make_shared<TweenSequence>(gameObject, 0.0f));
}

// An end value outside 0 to 1 is limited by the tween: 1.5 ends at alpha 1 and -0.2 at alpha 0.
TweenUtil::TweenPtr TweenUtil::DoFade(engine::CanvasGroup* canvasGroup, float endValue, float interval) {
    return StartTween(std::make_shared<TweenFade>(canvasGroup, endValue, interval, canvasGroup));
}

TweenUtil::TweenPtr TweenUtil::DoMoveInVectorAction(BaseHasVector2Action* hasVector2Action,
                                                    const glm::vec2& startValue, const glm::vec2& endValue,
                                                    float interval) {
    return StartTween(
        std::make_shared<TweenVector2Action>(hasVector2Action, startValue, endValue, interval, hasVector2Action));
}

TweenUtil::TweenPtr TweenUtil::DoSineCurveY(engine::Transform* tran, float startValue, float endValue,
                                            float interval) {
    engine::RectTransform* rect = RectOf(tran);
    return StartTween(std::make_shared<TweenBounceY>(rect, startValue, endValue, interval, rect));
}

TweenUtil::TweenPtr TweenUtil::DoXXCurveY(engine::Transform* tran, float startValue, float endValue, float interval) {
    engine::RectTransform* rect = RectOf(tran);
    return StartTween(std::make_shared<TweenXXCurveY>(rect, startValue, endValue, interval, rect));
}

// A null handle is ignored, so a caller may pass one that was never set.
void TweenUtil::DoKill(const TweenPtr& t) {
    if (t) TweenManager::Instance().DisregistTween(t);
}

void TweenUtil::DoComplete(const TweenPtr& t) {
    if (!t) return;
    // Finishing comes before leaving the manager, so onComplete runs while the tween is still
    // registered.
    t->DoComplete();
    TweenManager::Instance().DisregistTween(t);
}

} // namespace game
