// Scroll views: dragging moves the content inside the viewport; released, it keeps moving with
// inertia (its velocity decays by the deceleration rate per second) and springs back past the edges
// (elastic), stops at them (clamped), or runs free (unrestricted). The wheel scrolls too.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    // The viewport; this object's rect when not set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    static constexpr float kWheelNotchFraction = 0.1f;
    UIEvent<glm::vec2> onValueChanged;

    void SetHorizontal(bool v) { horizontal = v; }
    void SetVertical(bool v) { vertical = v; }
    void SetMovementType(MovementType m) { movementType = m; }
    void SetElasticity(float e) { elasticity = e; }
    void SetInertia(bool v) { inertia = v; }
    void SetDecelerationRate(float r) { decelerationRate = r; }
    void SetScrollSensitivity(float s) { scrollSensitivity = s; }

    const glm::vec2& velocity() const { return velocity_; }
    void SetVelocity(const glm::vec2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }
    // 0 at the left / bottom, 1 at the right / top.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(const glm::vec2& p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalizedPosition().y}); }
    // Moves the content (as dragging does), within the enabled axes.
    void SetContentAnchoredPosition(glm::vec2 position);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;
    const char* TypeName() const override { return "ScrollRect"; }

    // The content's and the viewport's boxes in the viewport's space (min, max).
    struct Box {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };
    Box ContentBounds() const;
    Box ViewBounds() const;

private:
    // How far the content must move to be back inside its limits after moving by delta.
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    bool LocalPointer(const PointerEventData& e, glm::vec2& out) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previous_{0.0f};
    bool havePrevious_ = false;
};

} // namespace engine
