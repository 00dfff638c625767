/*
 * Keeps two values apart: the slider's float, which may sit between tabs during a drag, and
 * realValue_, the whole tab last settled on. Listener calls arrive in OnValueChanged, where isDown
 * tells a drag from a change made by code. Pointer events open and close the drag, and MoveTab
 * tweens the handle in both cases. A press is ignored while isMoving_ is set.
 */
#include "game/shell/ui/TabSlider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

// With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
int32_t TabSlider::NearestEven(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

void TabSlider::Awake() {
    Slider::Awake();
    onValueChanged.AddListener([this](float v) { OnValueChanged(v); });
}

// OnValueRealChanged is not called here, so callers learn of a change made by code only through
// RealValue().
void TabSlider::SetValue(int32_t n) {
    realValue_ = n;
    MoveTab(static_cast<float>(n));
    Slider::SetValue(static_cast<float>(n));
}

// Moves the display only: realValue_ keeps its former number.
void TabSlider::CorrectUI(int32_t n) {
    MoveTab(static_cast<float>(n));
    Slider::SetValue(static_cast<float>(n));
}

void TabSlider::OnPointerDown(engine::PointerEventData& e) {
    if (isMoving_) return;
    isDown = true;
    Slider::OnPointerDown(e);
}

void TabSlider::OnPointerUp(engine::PointerEventData& e) {
    if (!isDown) return;
    // Cleared before Slider::SetValue below, so a notification from it takes the non-drag branch
    // of OnValueChanged.
    isDown = false;
    Selectable::OnPointerUp(e);
    const int32_t n = NearestEven(value());
    if (n != realValue_) {
        realValue_ = n;
        if (OnValueRealChanged) OnValueRealChanged(n);
    }
    MoveTab(static_cast<float>(realValue_));
    Slider::SetValue(static_cast<float>(realValue_));
}

void TabSlider::OnValueChanged(float v) {
    if (!isDown) {
        Slider::SetValueWithoutNotify(v);
        return;
    }
    MoveTab(v);
    // Strictly more than one: from 2, a drag to 3.0 changes nothing, while 3.2 gives 3.
    if (std::fabs(v - static_cast<float>(realValue_)) > 1.0f) {
        realValue_ = NearestEven(v);
        if (OnValueRealChanged) OnValueRealChanged(realValue_);
    }
}

float TabSlider::TabPosition(float v) const {
    const float range = maxValue() - minValue();
    // Written as a negation so that a NaN range also ends here, before the division.
    if (!(range > 0.0f)) return 0.0f;
    return std::clamp((v - minValue()) / range, 0.0f, 1.0f);
}

void TabSlider::MoveTab(float v) {
    engine::RectTransform* tab = m_TabHandler.Get();
    engine::RectTransform* area = m_TabArea.Get();
    if (tab == nullptr || area == nullptr) return;
    engine::Tweens::Kill(tab);
    isMoving_ = true;
    const float w = area->rect().width;
    const float t = TabPosition(v);
    // The handle's x runs from -w at the minimum to 0 at the maximum: with w 400 and t 0.25 it
    // goes to -300.
    engine::Tweens::AnchorPos(tab, {-w + w * t, 0.0f}, 0.2f)
        ->SetEase(engine::Ease::OutCubic)
        .OnComplete(engine::Action<>([this] { isMoving_ = false; }));
}

void TabSlider::RegisterType() {
    engine::TypeRegistry::Register<TabSlider>("TabSlider")
        .Reference("m_TabArea", &TabSlider::m_TabArea)
        .Reference("m_TabHandler", &TabSlider::m_TabHandler)
        .Custom("minValue", [](TabSlider& t, const nlohmann::json& j, const engine::PrefabContext&) {
            if (!j.is_number()) return false;
            t.SetMinValue(j.get<float>());
            return true;
        })
        .Custom("maxValue", [](TabSlider& t, const nlohmann::json& j, const engine::PrefabContext&) {
            if (!j.is_number()) return false;
            t.SetMaxValue(j.get<float>());
            return true;
        });
}

} // namespace game
