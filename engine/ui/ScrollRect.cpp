/*
 * Scrolls a content rect behind a viewport by drag, wheel, inertia and elastic edges. Bounds are
 * compared in the viewport's space, and CalculateOffset tells how far the content must move back
 * to cover the view. Drag, wheel and animation all write through SetContentAnchoredPosition, which
 * freezes disabled axes and raises onValueChanged. While a drag lasts, LateUpdate estimates a
 * velocity from the content's movement; once it ends, that velocity feeds the glide or the spring.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows ever more slowly and stays below viewSize: with a view of 100, a pull of 50
    // yields about 21.6 and a pull of 100 about 35.5. The sign follows the input.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target, as the elastic edges move.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Passing the target within one step lands exactly on it with zero velocity, so the edge does
    // not oscillate.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0.0f;
    }
    return out;
}

} // namespace

RectTransform* ScrollRect::viewport() const {
    // Without an assigned viewport, this object's own rect serves as one.
    if (RectTransform* v = viewport_.Get()) return v;
    Transform* t = transform();
    return t != nullptr ? t->AsRect() : nullptr;
}

ScrollRect::Box ScrollRect::ViewBounds() const {
    const RectTransform* v = viewport();
    const Rect r = v != nullptr ? v->rect() : Rect{};
    return {r.min(), r.max()};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
    const RectTransform* c = content_.Get();
    const RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) return {};
    // Starts inverted so the first corner sets both ends; taking all corners keeps the box right
    // when the content is scaled or rotated against the viewport.
    Box b{glm::vec2(1e30f), glm::vec2(-1e30f)};
    const glm::mat4 toView = v->worldToLocalMatrix();
    for (const glm::vec3& corner : c->GetWorldCorners()) {
        const glm::vec2 p(toView * glm::vec4(corner, 1.0f));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    // Content smaller than the view behaves as if it filled it, around its pivot.
    const Box view = ViewBounds();
    const glm::vec2 size = b.max - b.min, viewSize = view.max - view.min;
    for (int i = 0; i < 2; ++i) {
        if (size[i] < viewSize[i]) {
            const float grow = viewSize[i] - size[i];
            // The pivot decides which side gets the extra room: content 200 high in a view of 300
            // with pivot y 1 grows by 100 at the bottom only, so it rests against the top.
            b.min[i] -= grow * c->pivot()[i];
            b.max[i] += grow * (1.0f - c->pivot()[i]);
        }
    }
    return b;
}

glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Box view = ViewBounds();
    Box content = ContentBounds();
    // The delta is a move not yet made, which lets callers test a position before applying it.
    content.min += delta;
    content.max += delta;
    const bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        // A gap at the low side is closed first: a view of 0..100 and content of 10..210 give -10.
        // Content that covers the view gives 0.
        if (content.min[i] > view.min[i]) {
            offset[i] = view.min[i] - content.min[i];
        } else if (content.max[i] < view.max[i]) {
            offset[i] = view.max[i] - content.max[i];
        }
    }
    return offset;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const Box view = ViewBounds();
    const Box content = ContentBounds();
    glm::vec2 n(0.0f);
    for (int i = 0; i < 2; ++i) {
        const float range = (content.max[i] - content.min[i]) - (view.max[i] - view.min[i]);
        // 0 means the left or bottom edges meet, 1 the right or top. A view of 0..100 over content
        // of -50..250 has range 200 and gives 50 / 200 = 0.25; content that cannot scroll gives 0.
        n[i] = range > 0.0f ? (view.min[i] - content.min[i]) / range : 0.0f;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& p) {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    const Box view = ViewBounds();
    const Box content = ContentBounds();
    glm::vec2 pos = c->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
        const float range = (content.max[i] - content.min[i]) - (view.max[i] - view.min[i]);
        if (range <= 0.0f) continue;
        // Inverts normalizedPosition: find where the content's low edge should lie, then shift by
        // the difference. Axes without range keep their position.
        const float wantedMin = view.min[i] - std::clamp(p[i], 0.0f, 1.0f) * range;
        pos[i] += wantedMin - content.min[i];
    }
    SetContentAnchoredPosition(pos);
    velocity_ = {0, 0};
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    const glm::vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // No event is raised when nothing moved; otherwise listeners are called after the write, with
    // the new normalized position.
    if (position == current) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::LocalPointer(const PointerEventData& e, glm::vec2& out) const {
    const RectTransform* v = viewport();
    if (v == nullptr) return false;
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *v, e.position, canvas != nullptr ? canvas->eventCamera() : nullptr, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*e*/) {
    // A press stops a gliding list even if no drag follows.
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || content_.Get() == nullptr) return;
    // If the pointer cannot be mapped to the viewport's plane, dragging_ stays false and OnDrag
    // ignores the moves that follow.
    if (!LocalPointer(e, pointerStart_)) return;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || content_.Get() == nullptr) return;
    glm::vec2 local;
    if (!LocalPointer(e, local)) return;
    // Pointer movement in the viewport's space, into the content's parent's space.
    const glm::vec2 pointerDelta = local - pointerStart_;
    // Measured from the start of the drag instead of summed per event, so clamping or rubber
    // banding in one event does not build up in the next.
    glm::vec2 position = contentStart_ + pointerDelta;
    // CalculateOffset works from the content's present place, so it gets the move from there, not
    // from the drag's start.
    const glm::vec2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Box view = ViewBounds();
        // The position now sits on the edge; this lets it past again by the damped part of the
        // pull.
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0.0f) position[i] -= RubberDelta(offset[i], view.max[i] - view.min[i]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*e*/) {
    // velocity_ is kept on purpose: LateUpdate carries the movement on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content_.Get();
    if (!isActiveAndEnabled() || c == nullptr) return;
    glm::vec2 delta = e.scrollDelta;
    // Down the wheel means down the list; one axis only uses the larger movement.
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // A notch of the wheel moves the content a tenth of what the viewport shows, whatever the
    // canvas's units, times the sensitivity.
    const RectTransform* view = viewport();
    const glm::vec2 page = view != nullptr ? view->rect().size() : glm::vec2(0.0f);
    glm::vec2 position = c->anchoredPosition() + delta * page * (kWheelNotchFraction * scrollSensitivity);
    // Only Clamped is held at the edge here; Elastic may overshoot and is sprung back in
    // LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    // Cleared so that enabling the object again resumes neither an old drag nor an old glide.
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            // Out of bounds, the spring takes precedence over inertia and starts from the current
            // velocity, so a fast glide runs past the edge before returning.
            if (movementType == MovementType::Elastic && offset[i] != 0.0f) {
                float speed = velocity_[i];
                position[i] = SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[i] = speed;
            } else if (inertia) {
                // The rate is the share of velocity left after one second, whatever the frame
                // rate: 0.25 leaves half after 0.5 s. Speeds below 1 unit per second are cut to
                // rest, as the decay alone would not reach zero soon.
                velocity_[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[i]) < 1.0f) velocity_[i] = 0.0f;
                position[i] += velocity_[i] * dt;
            } else {
                velocity_[i] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f && havePrevious_) {
        const glm::vec2 now = (c->anchoredPosition() - previous_) / dt;
        // Blends towards the latest speed to smooth out jitter: a 0.02 s frame takes 20% of it,
        // and frames of 0.1 s or more take it whole.
        velocity_ = glm::mix(velocity_, now, std::min(1.0f, dt * 10.0f));
    }
    // Stored last, after any movement above, so the next frame's difference holds what drag events
    // did in between.
    previous_ = c->anchoredPosition();
    havePrevious_ = true;
}

} // namespace engine
