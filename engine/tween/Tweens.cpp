/*
 * Builds tweens for components and free values and hands them to the running player's TweenSystem.
 * Apart from rotations, a property is wrapped in a reading and a writing lambda that hold the raw
 * target pointer. StartOn turns away a missing target; Start records the target and registers the
 * tween. Recording it matters because Tween checks that the object is alive before each step,
 * ahead of any use of that pointer. The lookups at the end forward to an existing TweenSystem and
 * report nothing when there is none.
 */
#include "engine/tween/Tweens.h"

#include "engine/anim/IAlphaTarget.h"
#include "engine/anim/IColorTarget.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
enum class Space { World, Local };

glm::vec3 ReadPosition(const Transform* t, Space s) {
    return s == Space::World ? t->position() : t->localPosition();
}
void WritePosition(Transform* t, Space s, const glm::vec3& p) {
    if (s == Space::World) {
        t->SetPosition(p);
    } else {
        t->SetLocalPosition(p);
    }
}

// The lambdas capture by value because they run long after this call returns. Nothing here
// dereferences t, so the null check can wait for StartOn.
std::shared_ptr<Vector3Tween> MakeMove(Transform* t, Space s, const glm::vec3& to, float duration) {
    return std::make_shared<Vector3Tween>([t, s] { return ReadPosition(t, s); },
                                          [t, s](const glm::vec3& p) { WritePosition(t, s, p); }, to,
                                          duration);
}

// One axis of the position; the other axes keep whatever they are at each step.
std::shared_ptr<FloatTween> MakeMoveAxis(Transform* t, Space s, int axis, float to, float duration) {
    return std::make_shared<FloatTween>([t, s, axis] { return ReadPosition(t, s)[axis]; },
                                        [t, s, axis](const float& v) {
                                            // Read again at each step, so MoveX and MoveY can run
                                            // together on one transform. With the position at (1,
                                            // 2, 3), axis 0 and v = 4 it writes (4, 2, 3).
                                            glm::vec3 p = ReadPosition(t, s);
                                            p[axis] = v;
                                            WritePosition(t, s, p);
                                        },
                                        to, duration);
}

// Works like MakeMoveAxis but on a two-component vector, so axis must be 0 or 1.
std::shared_ptr<FloatTween> MakeAnchorAxis(RectTransform* t, int axis, float to, float duration) {
    return std::make_shared<FloatTween>([t, axis] { return t->anchoredPosition()[axis]; },
                                        [t, axis](const float& v) {
                                            glm::vec2 p = t->anchoredPosition();
                                            p[axis] = v;
                                            t->SetAnchoredPosition(p);
                                        },
                                        to, duration);
}

std::shared_ptr<FloatTween> MakeScaleAxis(Transform* t, int axis, float to, float duration) {
    return std::make_shared<FloatTween>([t, axis] { return t->localScale()[axis]; },
                                        [t, axis](const float& v) {
                                            glm::vec3 sc = t->localScale();
                                            sc[axis] = v;
                                            t->SetLocalScale(sc);
                                        },
                                        to, duration);
}
} // namespace

// Returns the tween so the caller can still set ease, delay or callbacks: Add only stores the
// pointer, and the first step waits for a Tick.
template <class T> std::shared_ptr<T> Tweens::Start(std::shared_ptr<T> tween, Object* target) {
    // Without a target, no object's death ends the tween and the lookups by target cannot find it.
    if (target != nullptr) tween->SetTarget(target);
    TweenSystem* system = TweenSystem::Current();
    if (system == nullptr) {
        Log::Error("Tweens: no player is running; the tween does not play");
        // Killed without completing, so the value does not jump to its end. Callbacks chained on
        // afterwards are stored but do not run.
        tween->Kill();
        return tween;
    }
    system->Add(tween);
    return tween;
}

// Insists on the target that Start treats as optional. The tween comes back even on failure, so
// callers can chain without a null test; what is the method name for the error message.
template <class T>
std::shared_ptr<T> Tweens::StartOn(std::shared_ptr<T> tween, Object* target, const char* what) {
    if (target == nullptr) {
        // Dead at once, so chained calls on it are harmless and nothing reads the missing target.
        Log::Error(std::string("Tweens: ") + what + " without a target");
        tween->Kill();
        return tween;
    }
    return Start(std::move(tween), target);
}

// Writes all three axes at each step, so it overrides a MoveX, MoveY or MoveZ that was added
// earlier and is still running on the same transform.
std::shared_ptr<Vector3Tween> Tweens::Move(Transform* t, const glm::vec3& to, float duration) {
    return StartOn(MakeMove(t, Space::World, to, duration), t, "Move");
}
std::shared_ptr<FloatTween> Tweens::MoveX(Transform* t, float to, float duration) {
    return StartOn(MakeMoveAxis(t, Space::World, 0, to, duration), t, "MoveX");
}
std::shared_ptr<FloatTween> Tweens::MoveY(Transform* t, float to, float duration) {
    return StartOn(MakeMoveAxis(t, Space::World, 1, to, duration), t, "MoveY");
}
std::shared_ptr<FloatTween> Tweens::MoveZ(Transform* t, float to, float duration) {
    return StartOn(MakeMoveAxis(t, Space::World, 2, to, duration), t, "MoveZ");
}
std::shared_ptr<Vector3Tween> Tweens::LocalMove(Transform* t, const glm::vec3& to, float duration) {
    return StartOn(MakeMove(t, Space::Local, to, duration), t, "LocalMove");
}
std::shared_ptr<FloatTween> Tweens::LocalMoveX(Transform* t, float to, float duration) {
    return StartOn(MakeMoveAxis(t, Space::Local, 0, to, duration), t, "LocalMoveX");
}
std::shared_ptr<FloatTween> Tweens::LocalMoveY(Transform* t, float to, float duration) {
    return StartOn(MakeMoveAxis(t, Space::Local, 1, to, duration), t, "LocalMoveY");
}
std::shared_ptr<FloatTween> Tweens::LocalMoveZ(Transform* t, float to, float duration) {
    return StartOn(MakeMoveAxis(t, Space::Local, 2, to, duration), t, "LocalMoveZ");
}

std::shared_ptr<Vector2Tween> Tweens::AnchorPos(RectTransform* t, const glm::vec2& to, float duration) {
    auto tween =
        std::make_shared<Vector2Tween>([t] { return t->anchoredPosition(); },
                                       [t](const glm::vec2& p) { t->SetAnchoredPosition(p); }, to, duration);
    return StartOn(std::move(tween), t, "AnchorPos");
}
std::shared_ptr<FloatTween> Tweens::AnchorPosX(RectTransform* t, float to, float duration) {
    return StartOn(MakeAnchorAxis(t, 0, to, duration), t, "AnchorPosX");
}
std::shared_ptr<FloatTween> Tweens::AnchorPosY(RectTransform* t, float to, float duration) {
    return StartOn(MakeAnchorAxis(t, 1, to, duration), t, "AnchorPosY");
}
std::shared_ptr<Vector2Tween> Tweens::SizeDelta(RectTransform* t, const glm::vec2& to, float duration) {
    auto tween = std::make_shared<Vector2Tween>(
        [t] { return t->sizeDelta(); }, [t](const glm::vec2& s) { t->SetSizeDelta(s); }, to, duration);
    return StartOn(std::move(tween), t, "SizeDelta");
}

std::shared_ptr<Vector3Tween> Tweens::Scale(Transform* t, const glm::vec3& to, float duration) {
    auto tween = std::make_shared<Vector3Tween>(
        [t] { return t->localScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, to, duration);
    return StartOn(std::move(tween), t, "Scale");
}
std::shared_ptr<Vector3Tween> Tweens::Scale(Transform* t, float to, float duration) {
    // The single value fills all three components, so 2 means (2, 2, 2), and the null check stays
    // in the vector version.
    return Scale(t, glm::vec3(to), duration);
}
std::shared_ptr<FloatTween> Tweens::ScaleX(Transform* t, float to, float duration) {
    return StartOn(MakeScaleAxis(t, 0, to, duration), t, "ScaleX");
}
std::shared_ptr<FloatTween> Tweens::ScaleY(Transform* t, float to, float duration) {
    return StartOn(MakeScaleAxis(t, 1, to, duration), t, "ScaleY");
}
std::shared_ptr<FloatTween> Tweens::ScaleZ(Transform* t, float to, float duration) {
    return StartOn(MakeScaleAxis(t, 2, to, duration), t, "ScaleZ");
}

std::shared_ptr<RotationTween> Tweens::Rotate(Transform* t, const glm::vec3& euler, float duration,
                                              RotateMode mode) {
    // RotationTween is given the transform itself instead of lambdas. The last argument is false
    // for world rotation and true in LocalRotate.
    return StartOn(std::make_shared<RotationTween>(t, euler, duration, mode, false), t, "Rotate");
}
std::shared_ptr<RotationTween> Tweens::LocalRotate(Transform* t, const glm::vec3& euler, float duration,
                                                   RotateMode mode) {
    return StartOn(std::make_shared<RotationTween>(t, euler, duration, mode, true), t, "LocalRotate");
}

std::shared_ptr<FloatTween> Tweens::Fade(IColorTarget* target, float to, float duration) {
    auto tween = std::make_shared<FloatTween>([target] { return target->AnimatedColor().a; },
                                              [target](const float& a) {
                                                  // The other channels are read afresh, so a colour
                                                  // change made elsewhere during the fade survives.
                                                  glm::vec4 c = target->AnimatedColor();
                                                  c.a = a;
                                                  target->SetAnimatedColor(c);
                                              },
                                              to, duration);
    // Casts across from the interface to the Object whose life the tween must follow. The result
    // is null for a null target and also for an implementer that is not an Object; both end as a
    // dead tween with an error logged.
    return StartOn(std::move(tween), dynamic_cast<Object*>(target), "Fade");
}
// There is no colour to preserve here, so the setter writes directly. For a class that implements
// both interfaces the call is ambiguous until the caller casts to one of them.
std::shared_ptr<FloatTween> Tweens::Fade(IAlphaTarget* target, float to, float duration) {
    auto tween =
        std::make_shared<FloatTween>([target] { return target->AnimatedAlpha(); },
                                     [target](const float& a) { target->SetAnimatedAlpha(a); }, to, duration);
    return StartOn(std::move(tween), dynamic_cast<Object*>(target), "Fade");
}
// Writes alpha along with the other channels, so it competes with a Fade on the same target:
// whichever was added later steps last and decides the alpha.
std::shared_ptr<Vector4Tween> Tweens::Color(IColorTarget* target, const glm::vec4& to, float duration) {
    auto tween = std::make_shared<Vector4Tween>([target] { return target->AnimatedColor(); },
                                                [target](const glm::vec4& c) { target->SetAnimatedColor(c); },
                                                to, duration);
    return StartOn(std::move(tween), dynamic_cast<Object*>(target), "Color");
}

// Uses Start, not StartOn, because the target is optional. Without one, whatever the getter and
// setter capture must stay valid until the tween ends or is killed.
std::shared_ptr<FloatTween> Tweens::To(std::function<float()> getter,
                                       std::function<void(const float&)> setter, float to, float duration,
                                       Object* target) {
    return Start(std::make_shared<FloatTween>(std::move(getter), std::move(setter), to, duration), target);
}
std::shared_ptr<Vector2Tween> Tweens::To(std::function<glm::vec2()> getter,
                                         std::function<void(const glm::vec2&)> setter, const glm::vec2& to,
                                         float duration, Object* target) {
    return Start(std::make_shared<Vector2Tween>(std::move(getter), std::move(setter), to, duration), target);
}
std::shared_ptr<Vector3Tween> Tweens::To(std::function<glm::vec3()> getter,
                                         std::function<void(const glm::vec3&)> setter, const glm::vec3& to,
                                         float duration, Object* target) {
    return Start(std::make_shared<Vector3Tween>(std::move(getter), std::move(setter), to, duration), target);
}
std::shared_ptr<Vector4Tween> Tweens::To(std::function<glm::vec4()> getter,
                                         std::function<void(const glm::vec4&)> setter, const glm::vec4& to,
                                         float duration, Object* target) {
    return Start(std::make_shared<Vector4Tween>(std::move(getter), std::move(setter), to, duration), target);
}

// Has no target at first, so Kill and Complete by target miss the sequence unless SetTarget is
// called on it; KillAll still reaches it.
SequencePtr Tweens::CreateSequence() {
    return Start(std::make_shared<Sequence>(), nullptr);
}

// Matching is by address. SetTarget and this call both convert from an Object pointer, so the
// addresses agree even when the target's class has several bases.
int32_t Tweens::Kill(const Object* target, bool complete) {
    TweenSystem* system = TweenSystem::Existing();
    return system != nullptr ? system->Kill(target, complete) : 0;
}
// The jump to the end and its callbacks happen inside this call, not at the next frame.
int32_t Tweens::Complete(const Object* target) {
    TweenSystem* system = TweenSystem::Existing();
    return system != nullptr ? system->Complete(target) : 0;
}
// A paused or still delayed tween counts too, since both remain active.
bool Tweens::IsTweening(const Object* target) {
    TweenSystem* system = TweenSystem::Existing();
    return system != nullptr && system->IsTweening(target);
}
// Also covers tweens without a target, which Kill cannot reach.
int32_t Tweens::KillAll(bool complete) {
    TweenSystem* system = TweenSystem::Existing();
    return system != nullptr ? system->KillAll(complete) : 0;
}
// A sequence counts as one, because tweens with a parent are left out.
int32_t Tweens::ActiveCount() {
    TweenSystem* system = TweenSystem::Existing();
    return system != nullptr ? system->ActiveCount() : 0;
}

} // namespace engine
