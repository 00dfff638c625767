/*
 * Turns the frame's touch or mouse state into pointer, drag, scroll and selection events on game
 * objects. Update reads one pointer into data_, raycasts when something may have changed, and
 * hands the front hit to the press, enter/exit, drag and release steps in that order. Those steps
 * share data_: a press records what was pressed and what may be dragged, a drag cancels the click,
 * and a release reads the outcome and clears it. OnEnable and OnDisable register the object with
 * UISystem, through which current() finds it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {
EventSystem* EventSystem::current() {
    const UISystem* ui = UISystem::Find();
    return ui != nullptr ? ui->currentEventSystem() : nullptr;
}

void EventSystem::Awake() {
    if (Player* p = Player::Current()) p->System<InputSystem>();
}

void EventSystem::OnEnable() {
    if (UISystem* ui = UISystem::Current()) ui->RegisterEventSystem(this);
}

void EventSystem::OnDisable() {
    if (UISystem* ui = UISystem::Find()) ui->UnregisterEventSystem(this);
}

// The old object hears OnDeselect while selected_ still names it; the new one hears OnSelect once
// it is recorded. Selecting the same object again sends nothing, and null just clears.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    if (old != nullptr)
        ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    selected_ = go;
    if (go != nullptr) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPoint) const {
    std::vector<RaycastResult> overlay, world;
    if (const UISystem* ui = UISystem::Find()) {
        for (const UISystem::Hit& h : ui->RaycastAll(screenPoint)) {
            RaycastResult r{h.graphic->gameObject(), h.distance, h.graphic->transform()->position(),
                            screenPoint, h.sortingOrder};
            (h.overlay ? overlay : world).push_back(r);
        }
    }
    if (physicsRaycasts_) {
        for (Camera* cam : Camera::allCameras()) {
            const glm::ivec4 px = cam->pixelRect();
            // A camera that draws to a texture isn't on the screen, so a screen point means
            // nothing to it. pixelRect holds x, y, width and height.
            if (cam->targetTexture() || screenPoint.x < px.x || screenPoint.y < px.y ||
                screenPoint.x > px.x + px.z || screenPoint.y > px.y + px.w)
                continue;
            for (const RaycastHit& hit : Physics::RaycastAll(cam->ScreenPointToRay(screenPoint),
                                                             cam->farClipPlane(), cam->cullingMask())) {
                world.push_back({hit.collider->gameObject(), hit.distance, hit.point, screenPoint, 0});
            }
        }
    }
    // Camera canvases and colliders compete here: a higher sorting order wins before distance
    // counts, and colliders have order 0. A graphic of order 1 at distance 20 beats a collider at
    // 5. The stable sort keeps UISystem's order for equal hits, with graphics before colliders.
    std::stable_sort(world.begin(), world.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.distance < b.distance;
    });
    // Overlay hits skip the sort and go in front, whatever their distance.
    overlay.insert(overlay.end(), world.begin(), world.end());
    return overlay;
}

bool EventSystem::IsPointerOverGameObject() const {
    return overUI_;
}

// Moving from C in A/B/C to D in A/D finds A as the nearest shared ancestor: C and B hear exit, D
// hears enter, A hears nothing. With hit null nothing is shared, and the whole chain up to the
// root exits.
void EventSystem::HandleEnterExit(GameObject* hit) {
    GameObject* old = data_.pointerEnter.Get();
    if (old == hit) return;
    // Exit up to the common ancestor, enter down from it.
    Transform* common = nullptr;
    if (old != nullptr && hit != nullptr) {
        for (Transform* a = old->transform(); a != nullptr && common == nullptr; a = a->parent())
            for (Transform* b = hit->transform(); b != nullptr; b = b->parent())
                if (a == b) {
                    common = a;
                    break;
                }
    }
    for (Transform* t = old != nullptr ? old->transform() : nullptr; t != nullptr && t != common;
         t = t->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(),
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    // Set between the two passes, so exit handlers still see the old object and enter handlers the
    // new one.
    data_.pointerEnter = hit;
    std::vector<GameObject*> entering;
    for (Transform* t = hit != nullptr ? hit->transform() : nullptr; t != nullptr && t != common;
         t = t->parent())
        entering.push_back(t->gameObject());
    // Collected from the bottom up and run backwards, so parents are entered before their
    // children.
    for (auto it = entering.rbegin(); it != entering.rend(); ++it)
        ExecuteEvents::Execute<IPointerEnterHandler>(
            *it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::ProcessPress(GameObject* hit) {
    data_.eligibleForClick = true;
    data_.delta = {0, 0};
    data_.dragging = false;
    data_.useDragThreshold = true;
    data_.pressPosition = data_.position;
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    data_.Reset();
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    // An object that handles clicks but not pointer-down still becomes the press target; otherwise
    // ProcessRelease would have nothing to click.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const float now = static_cast<float>(Time::unscaledTime());
    if (pressed != nullptr && pressed == data_.pointerPress.Get() && now - data_.clickTime < 0.3f) {
        ++data_.clickCount;
    } else {
        data_.clickCount = 1;
    }
    data_.clickTime = now;
    data_.pointerPress = pressed;
    data_.rawPointerPress = hit;
    data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = data_.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
    // Selection moves to what was pressed (or clears when nothing selectable was).
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    SetSelectedGameObject(selectable);
}

// The click goes out when the click handler under the release point is the object recorded at the
// press and no drag began in between. Otherwise a drag in progress offers a drop to what lies
// under the pointer, before the dragged object hears OnEndDrag.
void EventSystem::ProcessRelease(GameObject* hit) {
    if (GameObject* press = data_.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    GameObject* press = data_.pointerPress.Get();
    if (press != nullptr && press == clickHandler && data_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    } else if (data_.dragging && hit != nullptr) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(data_); });
    }
    if (data_.dragging) {
        if (GameObject* drag = data_.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.dragging = false;
    data_.pointerDrag = nullptr;
}

// OnBeginDrag waits until the pointer is dragThreshold_ pixels from the press position: with the
// default of 10, a move of 6 does nothing and one of exactly 10 begins the drag. With
// useDragThreshold off it begins at once.
void EventSystem::ProcessDrag() {
    GameObject* drag = data_.pointerDrag.Get();
    if (drag == nullptr) return;
    if (!data_.dragging) {
        const float moved = glm::length(data_.position - data_.pressPosition);
        if (data_.useDragThreshold && moved < static_cast<float>(dragThreshold_)) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
        // A drag is no click: the pressed object lets go.
        if (GameObject* press = data_.pointerPress.Get(); press != nullptr && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            // Without this, ProcessRelease would send a second OnPointerUp.
            data_.pointerPress = nullptr;
        }
        // Cleared even when the pressed object is the dragged one, which keeps its press and hears
        // OnPointerUp on release, but no click.
        data_.eligibleForClick = false;
    }
    if (data_.dragging && data_.IsPointerMoving()) {
        if (GameObject* d = data_.pointerDrag.Get())
            ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data_); });
    }
}

void EventSystem::Update() {
    glm::vec2 pos;
    bool pressed = false, released = false, held = false;
    int32_t id = -1;
    // A touch takes over from the mouse, whose id is -1. For a touch, held is already true in the
    // frame it begins.
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        pos = t.position;
        id = t.fingerId;
        pressed = t.phase == TouchPhase::Began;
        released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        held = !released;
    } else {
        pos = glm::vec2(Input::mousePosition());
        pressed = Input::GetMouseButtonDown(0);
        released = Input::GetMouseButtonUp(0);
        held = Input::GetMouseButton(0);
    }
    // Movement counts while the pointer is held or was held last frame, so the release frame still
    // gets its last step. ProcessPress zeroes the delta again, as a new touch may land far from
    // the previous position.
    data_.delta = pointerHeld_ || held ? pos - data_.position : glm::vec2(0.0f);
    data_.position = pos;
    data_.pointerId = id;
    data_.scrollDelta = Input::mouseScrollDelta();

    // A resting mouse with no button and no wheel has nothing to resolve: what it is over stays.
    const bool resolve = id >= 0 || pressed || held || released || data_.scrollDelta != glm::vec2(0.0f) ||
                         !resolvedOnce_ || pos != resolvedAt_;
    if (resolve) {
        resolvedOnce_ = true;
        resolvedAt_ = pos;
        const std::vector<RaycastResult> hits = RaycastAll(pos);
        data_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        GameObject* hit = data_.pointerCurrentRaycast.gameObject;
        // A collider hit without a Graphic leaves this false, so IsPointerOverGameObject answers
        // for UI alone.
        overUI_ = hit != nullptr && hit->GetComponent<Graphic>() != nullptr;

        // Press comes before release, so both flags set in one frame can still form a click; the
        // press frame itself is not taken as a drag.
        if (pressed) ProcessPress(hit);
        HandleEnterExit(hit);
        if (held && !pressed) ProcessDrag();
        if (released) {
            ProcessRelease(hit);
            // A lifted finger leaves whatever it was over.
            if (id >= 0) HandleEnterExit(nullptr);
        }
        if (data_.scrollDelta != glm::vec2(0.0f) && hit != nullptr)
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data_); });
    }
    pointerHeld_ = held && !released;
    // Outside the resolve block, so the selected object is updated each frame, even under a
    // resting mouse.
    if (GameObject* sel = selected_.Get())
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            sel, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

} // namespace engine
