// Sliders: a value between a minimum and a maximum (whole numbers optionally), shown by a fill
// rect and a handle, set by pressing and dragging along the slider.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Builds on Selectable for the interactable state and the pressed look, and adds drag handling.
// The limits, the value and the direction decide where the fill and the handle are anchored.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    // Invoked with the new value, and only when the stored value really changes.
    UIEvent<float> onValueChanged;

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool v);
    float value() const { return value_; }
    void SetValue(float v);
    // For showing a value from code without running the listeners, for example when a listener
    // itself would write it back.
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* fillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Without the threshold even a small movement drags the handle.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    const char* TypeName() const override { return "Slider"; }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FromPointer(const PointerEventData& e);
    // The limits may be given in either order; a minimum above the maximum reverses the scale.
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    // Both rects are optional; one that isn't set is skipped when the visuals are updated.
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

} // namespace engine
