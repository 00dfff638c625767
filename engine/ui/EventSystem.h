// The event system: one pointer (the first touch, else the mouse), raycast each frame through the
// canvases (top sorting order first, overlay above cameras) and through 3D colliders by camera;
// sends pointer enter/exit/down/up/click, drag and scroll events to the handlers up the hit
// object's hierarchy, and keeps the current selection.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    // The enabled event system of the running player, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);
    int32_t pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int32_t px) { dragThreshold_ = px; }
    bool sendNavigationEvents() const { return true; }
    // Whether 3D colliders take part in raycasts (on by default).
    bool physicsRaycasts() const { return physicsRaycasts_; }
    void SetPhysicsRaycasts(bool on) { physicsRaycasts_ = on; }

    // Everything under the screen point, the one that takes the event first.
    std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint) const;
    // True while the pointer is over a UI element that takes raycasts.
    bool IsPointerOverGameObject() const;
    const PointerEventData& pointer() const { return data_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeName() const override { return "EventSystem"; }

private:
    void ProcessPress(GameObject* hit);
    void ProcessRelease(GameObject* hit);
    void ProcessDrag();
    void HandleEnterExit(GameObject* hit);

    Ref<GameObject> selected_;
    int32_t dragThreshold_ = 10;
    bool physicsRaycasts_ = true;
    PointerEventData data_;
    bool pointerHeld_ = false;
    bool overUI_ = false;
    bool resolvedOnce_ = false;
    glm::vec2 resolvedAt_{0.0f};
};

} // namespace engine
