/*
 * Answers component queries through the owning game object and passes behaviour switches and
 * routines on to the current World. Without a world the enabled flag is still kept, but no
 * callback runs and no routine starts.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ != nullptr ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string untagged = "Untagged";
    return gameObject_ != nullptr ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const { return gameObject_ != nullptr && gameObject_->CompareTag(tag); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the callbacks, so they read the new value and a nested call with the same
    // value returns early.
    enabled_ = enabled;
    World* world = World::Current();
    // On an inactive object only the flag changes; no callback is due yet.
    if (world == nullptr || gameObject() == nullptr || !gameObject()->activeInHierarchy() || IsDestroyed()) return;
    if (enabled) {
        world->CallEnable(this);
    } else {
        world->CallDisable(this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    World* world = World::Current();
    // An id of 0 means that nothing was started.
    if (world == nullptr || !routine.Valid()) return 0;
    if (!isActiveAndEnabled()) {
        Log::Error("Routine couldn't be started because the host '" + gameObject()->name() + "' is inactive");
        return 0;
    }
    return world->StartRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) {
    if (World* world = World::Current()) world->StopRoutine(id);
}

void Behaviour::StopAllCoroutines() {
    if (World* world = World::Current()) world->StopRoutines(this);
}

} // namespace engine
