// Delivering an event to the handlers of an object, or of the first object up its hierarchy that
// has one. Only enabled behaviours on active objects receive events.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class ExecuteEvents {
public:
    template <class Handler> static bool CanHandle(const GameObject* go) {
        if (go == nullptr || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components()) {
            if (c->IsDestroyed() || dynamic_cast<Handler*>(c.get()) == nullptr) continue;
            const auto* b = dynamic_cast<const Behaviour*>(c.get());
            if (b == nullptr || b->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // Calls fn(handler) on each handler of the object; true if there was one.
    template <class Handler, class F> static bool Execute(GameObject* go, F&& fn) {
        if (!CanHandle<Handler>(go)) return false;
        std::vector<Handler*> handlers;
        for (const auto& c : go->components()) {
            auto* h = dynamic_cast<Handler*>(c.get());
            if (h == nullptr || c->IsDestroyed()) continue;
            const auto* b = dynamic_cast<const Behaviour*>(c.get());
            if (b == nullptr || b->isActiveAndEnabled()) handlers.push_back(h);
        }
        const auto life = go->Life();
        for (Handler* h : handlers) {
            if (life->object == nullptr) break;
            fn(*h);
        }
        return true;
    }

    // The object itself or its nearest ancestor that handles the event.
    template <class Handler> static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent())
            if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Delivers to the nearest handling object up the hierarchy and returns it (or null).
    template <class Handler, class F> static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* target = GetEventHandler<Handler>(go);
        if (target != nullptr) Execute<Handler>(target, fn);
        return target;
    }
};

} // namespace engine
