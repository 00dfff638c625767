// What the event system tells handlers about the pointer: position and movement, what it pressed,
// drags and enters, the raycast under it, clicks and scrolling.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Camera;

// A default-constructed result counts as a miss, since validity rests on gameObject alone;
// distance and the positions stay at zero and carry no meaning then.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    float distance = 0.0f;
    glm::vec3 worldPosition{0.0f};
    glm::vec2 screenPosition{0.0f};
    int32_t sortingOrder = 0;
    bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int32_t pointerId = -1;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    InputButton button = InputButton::Left;
    int32_t clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // These go through Ref, whereas the raycast results and the cameras are raw pointers that
    // nothing here keeps alive.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Camera* enterEventCamera() const { return eventCamera; }
    Camera* pressEventCamera() const { return pressCamera; }
    Camera* eventCamera = nullptr;
    Camera* pressCamera = nullptr;

    // The mark set by Use() stays until Reset(), so an object carried over to another event still
    // reads as used unless Reset() comes first.
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    // Compares exactly with zero, without a tolerance: a delta of (0.001, 0) already counts as
    // moving.
    bool IsPointerMoving() const { return delta != glm::vec2(0.0f); }

private:
    bool used_ = false;
};

} // namespace engine
