/*
 * Builds one looping tween sequence on the object's own transform at Start and kills it in
 * OnDestroy, so it does not outlive the transform it turns.
 */
#include "game/meta/island/IslandAutoRotation.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void IslandAutoRotation::Start() {
    if (!_rotationSequence) CreateRotationSequence();
}

void IslandAutoRotation::CreateRotationSequence() {
    engine::Transform* self = transform();
    const auto turn = [this, self](float angle) {
        // The angle is added to the current rotation, so turn(0.0f) holds still for
        // rotateDuration. With the defaults a loop turns -5 degrees in 3 s, holds 4 s, turns 5
        // degrees back and holds 3.5 s.
        auto tween = engine::Tweens::LocalRotate(self, {0.0f, angle, 0.0f}, rotateDuration, engine::RotateMode::LocalAxisAdd);
        tween->SetEase(easingType);
        return tween;
    };
    _rotationSequence = engine::Tweens::CreateSequence();
    _rotationSequence->Append(turn(-rotationAngle))
        .AppendInterval(pauseDuration)
        .Append(turn(0.0f))
        .AppendInterval(pauseDuration)
        .Append(turn(rotationAngle))
        .AppendInterval(pauseDuration)
        .Append(turn(0.0f));
    // The angles of one loop add up to zero, so a restart shows no jump.
    _rotationSequence->SetLoops(-1, engine::LoopType::Restart);
    _rotationSequence->SetTarget(self);
}

void IslandAutoRotation::OnDestroy() {
    if (_rotationSequence) _rotationSequence->Kill(false);
    _rotationSequence.reset();
}

void IslandAutoRotation::RegisterType() {
    engine::TypeRegistry::Register<IslandAutoRotation>("IslandAutoRotation")
        .Field("rotationAngle", &IslandAutoRotation::rotationAngle)
        .Field("rotateDuration", &IslandAutoRotation::rotateDuration)
        .Field("pauseDuration", &IslandAutoRotation::pauseDuration);
}

} // namespace game
