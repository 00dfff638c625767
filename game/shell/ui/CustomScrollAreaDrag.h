// Passes the drags its area receives to a scroll view, so a drag on the area scrolls that view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class CustomScrollAreaDrag : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    engine::Ref<engine::ScrollRect> m_Scrollrect;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    const char* TypeName() const override { return "CustomScrollAreaDrag"; }
};

// Scales its rectangle so its picture covers the whole canvas, when it starts.
class BgScaler : public engine::Behaviour {
public:
    void Start() override;
    const char* TypeName() const override { return "BgScaler"; }
};

} // namespace game
