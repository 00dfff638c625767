// Components that take the clip events of the Animator or Animation on their own object, as clips
// authored in content call functions by name: the receiver chooses by the event's functionName.
#pragma once

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

    // Hands the event to every enabled receiver on the object, in component order.
    static void Deliver(GameObject& object, const AnimationEvent& event);
};

} // namespace engine
