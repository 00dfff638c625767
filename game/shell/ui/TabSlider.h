// A slider whose tab snaps to whole values: while dragged the tab follows the finger and the whole
// value changes only once the slider is more than one away from it; on release it snaps to the
// nearest whole value (halves to the even one) and reports it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Slider.h"

namespace game {

class TabSlider : public engine::Slider {
public:
    engine::Ref<engine::RectTransform> m_TabArea;
    engine::Ref<engine::RectTransform> m_TabHandler;
    std::function<void(int32_t)> OnValueRealChanged;

    int32_t RealValue() const { return realValue_; }
    void SetValue(int32_t n);
    void CorrectUI(int32_t n);
    // Where the tab goes for a value: 0 to 1 over the slider's range, 0 when the range is empty.
    float TabPosition(float v) const;
    bool isMoving() const { return isMoving_; }

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    const char* TypeName() const override { return "TabSlider"; }
    static void RegisterType();

private:
    void OnValueChanged(float v);
    void MoveTab(float v);
    static int32_t NearestEven(float v);

    int32_t realValue_ = 0;
    bool isMoving_ = false;
    bool isDown = false;
};

} // namespace game
