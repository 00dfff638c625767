// Stretches the island background's rect over the whole canvas once, when it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace game {

class IslandBgAdapt : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> bgRect;

    void Start() override { Adapt(); }
    // A rect without an area keeps its scale, with one error line.
    void Adapt();

    const char* TypeName() const override { return "IslandBgAdapt"; }
    static void RegisterType();
};

} // namespace game
