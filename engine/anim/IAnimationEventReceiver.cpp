/*
 * Delivers a clip event in two passes, first collecting references to the object's receivers and
 * then calling them.
 */
#include "engine/anim/IAnimationEventReceiver.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

void IAnimationEventReceiver::Deliver(GameObject& object, const AnimationEvent& event) {
    // Receivers may add or remove components while they take the event.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object.components()) {
        if (!c->IsDestroyed() && dynamic_cast<IAnimationEventReceiver*>(c.get()) != nullptr)
            receivers.emplace_back(c.get());
    }
    for (const Ref<Component>& r : receivers) {
        Component* c = r.Get();
        // An earlier receiver may have destroyed this one.
        if (c == nullptr) continue;
        // Checked at the call, so a behaviour disabled by an earlier receiver is skipped;
        // components that are not behaviours have no such switch.
        if (c->IsBehaviour() && !static_cast<Behaviour*>(c)->enabled()) continue;
        dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(event);
    }
}

} // namespace engine
