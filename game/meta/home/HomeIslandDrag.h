// The press area over the island on the home page: a press held past a moment and moved sideways
// past a few pixels is a swipe (a finger moving right pages back, left pages on); anything else
// is a tap.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class HomeIslandDrag : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float DRAG_TIME = 0.1f;
    static constexpr float DRAG_X = 10.0f;

    void Init(const engine::Action<>& onLeftDrag, const engine::Action<>& onRightDrag, const engine::Action<>& onClick);
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // The press ended: what it was, by its length and sideways travel.
    void Release(float heldSeconds, float dx) const;

    const char* TypeName() const override { return "HomeIslandDrag"; }
    static void RegisterType();

private:
    engine::Action<> onLeftDrag_;
    engine::Action<> onRightDrag_;
    engine::Action<> onClick_;
    glm::vec2 startPos_{0.0f};
    glm::vec2 endPos_{0.0f};
    double pointerDownTime_ = 0.0;
};

} // namespace game
