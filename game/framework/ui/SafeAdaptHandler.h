// Sits on a UI rectangle of a screen template and, once when it starts, moves or resizes it so
// that it clears or covers the screen's top or bottom cut-out (or both).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace game {

enum class SafeAdaptType : int32_t { Move = 0, IncreaseArea = 1, ReduceArea = 2 };
enum class SafeAdaptLocation : int32_t { Top = 0, Center = 1, Bottom = 2 };

class SafeAdaptHandler : public engine::Behaviour {
public:
    SafeAdaptLocation m_Location = SafeAdaptLocation::Top;
    SafeAdaptType m_Type = SafeAdaptType::Move;
    engine::Ref<engine::RectTransform> rectTrans;

    void Start() override;

    static void RegisterType();
    const char* TypeName() const override { return "SafeAdaptHandler"; }
};

} // namespace game
