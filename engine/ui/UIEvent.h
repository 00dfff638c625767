// The listener lists UI controls expose (onClick, onValueChanged, ...): an Event with the listener
// calls the controls' users write (AddListener, RemoveListener, RemoveAllListeners, Invoke).
#pragma once

#include "engine/core/Action.h"

namespace engine {

template <class... Args> class UIEvent : public Event<Args...> {
public:
    void AddListener(const Action<Args...>& a) { this->Add(a); }
    void RemoveListener(const Action<Args...>& a) { this->Remove(a); }
    void RemoveAllListeners() { this->Clear(); }
};

} // namespace engine
