// The UI manager's counted touch mask: every open request raises the count, and while it is above
// zero a full-screen raycaster catches every tap. The mask is lifted on the first frame after the
// count comes back to zero, so a drop and a new request in one frame never let a tap through.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/GraphicRaycaster.h"

namespace game {

class FrameHandler;

class UIMask : public engine::Behaviour {
public:
    void AddTouchMask();
    void RemoveTouchMask();
    // A request that ends by itself after `duration` seconds of game time.
    void AddTouchMaskByTime(float duration);
    bool IsShow() const { return timer > 0; }
    int32_t Count() const { return timer; }
    engine::GraphicRaycaster* raycaster() const { return raycaster_.Get(); }

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "UIMask"; }

private:
    void TryRemoveMask();

    int32_t timer = 0;
    engine::Ref<engine::GraphicRaycaster> raycaster_;
    FrameHandler* frameHandler = nullptr;
    bool watching_ = false;
};

} // namespace game
