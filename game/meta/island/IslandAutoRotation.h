// A decoration's endless sway about its vertical axis: a turn one way, a rest, a turn back and a
// rest, looping for as long as the object lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace game {

class IslandAutoRotation : public engine::Behaviour {
public:
    float rotationAngle = 5.0f;
    float rotateDuration = 3.0f;
    float pauseDuration = 0.5f;
    engine::Ease easingType = engine::Ease::InOutSine;

    void Start() override;
    void OnDestroy() override;
    const engine::SequencePtr& Sequence() const { return _rotationSequence; }

    const char* TypeName() const override { return "IslandAutoRotation"; }
    static void RegisterType();

private:
    void CreateRotationSequence();
    engine::SequencePtr _rotationSequence;
};

} // namespace game
