// Making tweens: moves, scales, turns, fades and colours of components, value tweens through a
// getter and setter, sequences, and the lookups by target. Every tween made here runs at once on
// the current player's tween system (starting with the next Animate phase) and ends on its exact
// end value. The default ease is OutQuad; sequences are linear.
#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/tween/RotationTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class IAlphaTarget;
class IColorTarget;
class RectTransform;
class Transform;

class Tweens {
public:
    // World and local position, all axes or one.
    static std::shared_ptr<Vector3Tween> Move(Transform* t, const glm::vec3& to, float duration);
    static std::shared_ptr<FloatTween> MoveX(Transform* t, float to, float duration);
    static std::shared_ptr<FloatTween> MoveY(Transform* t, float to, float duration);
    static std::shared_ptr<FloatTween> MoveZ(Transform* t, float to, float duration);
    static std::shared_ptr<Vector3Tween> LocalMove(Transform* t, const glm::vec3& to, float duration);
    static std::shared_ptr<FloatTween> LocalMoveX(Transform* t, float to, float duration);
    static std::shared_ptr<FloatTween> LocalMoveY(Transform* t, float to, float duration);
    static std::shared_ptr<FloatTween> LocalMoveZ(Transform* t, float to, float duration);

    // A rect transform's anchored position (all of it or one axis) and size delta.
    static std::shared_ptr<Vector2Tween> AnchorPos(RectTransform* t, const glm::vec2& to, float duration);
    static std::shared_ptr<FloatTween> AnchorPosX(RectTransform* t, float to, float duration);
    static std::shared_ptr<FloatTween> AnchorPosY(RectTransform* t, float to, float duration);
    static std::shared_ptr<Vector2Tween> SizeDelta(RectTransform* t, const glm::vec2& to, float duration);

    // Local scale: to a vector, to the same value on all axes, or one axis.
    static std::shared_ptr<Vector3Tween> Scale(Transform* t, const glm::vec3& to, float duration);
    static std::shared_ptr<Vector3Tween> Scale(Transform* t, float to, float duration);
    static std::shared_ptr<FloatTween> ScaleX(Transform* t, float to, float duration);
    static std::shared_ptr<FloatTween> ScaleY(Transform* t, float to, float duration);
    static std::shared_ptr<FloatTween> ScaleZ(Transform* t, float to, float duration);

    // World or local rotation toward Euler angles in degrees.
    static std::shared_ptr<RotationTween> Rotate(Transform* t, const glm::vec3& euler, float duration,
                                                 RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<RotationTween> LocalRotate(Transform* t, const glm::vec3& euler, float duration,
                                                      RotateMode mode = RotateMode::Fast);

    // Alpha and colour of images, texts and canvas groups (anything with IColorTarget or IAlphaTarget).
    static std::shared_ptr<FloatTween> Fade(IColorTarget* target, float to, float duration);
    static std::shared_ptr<FloatTween> Fade(IAlphaTarget* target, float to, float duration);
    static std::shared_ptr<Vector4Tween> Color(IColorTarget* target, const glm::vec4& to, float duration);

    // Any value through a getter and a setter; `target` (optional) ties the tween's life to an object.
    static std::shared_ptr<FloatTween> To(std::function<float()> getter,
                                          std::function<void(const float&)> setter, float to, float duration,
                                          Object* target = nullptr);
    static std::shared_ptr<Vector2Tween> To(std::function<glm::vec2()> getter,
                                            std::function<void(const glm::vec2&)> setter, const glm::vec2& to,
                                            float duration, Object* target = nullptr);
    static std::shared_ptr<Vector3Tween> To(std::function<glm::vec3()> getter,
                                            std::function<void(const glm::vec3&)> setter, const glm::vec3& to,
                                            float duration, Object* target = nullptr);
    static std::shared_ptr<Vector4Tween> To(std::function<glm::vec4()> getter,
                                            std::function<void(const glm::vec4&)> setter, const glm::vec4& to,
                                            float duration, Object* target = nullptr);

    static SequencePtr CreateSequence();

    // The running tweens (not those inside sequences) made for the target.
    static int32_t Kill(const Object* target, bool complete = false);
    static int32_t Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static int32_t KillAll(bool complete = false);
    // Running top-level tweens.
    static int32_t ActiveCount();

private:
    template <class T> static std::shared_ptr<T> Start(std::shared_ptr<T> tween, Object* target);
    // As Start, for tweens that need their target: without one the tween is dead at once.
    template <class T>
    static std::shared_ptr<T> StartOn(std::shared_ptr<T> tween, Object* target, const char* what);
};

} // namespace engine
