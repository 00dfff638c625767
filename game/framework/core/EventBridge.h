// The base of a hub's bridge: it makes the router, the map from an event key to its handlers.
#pragma once

#include <unordered_map>

#include "game/framework/core/EnumKeyComparer.h"
#include "game/framework/core/PriorityDelegateList.h"

namespace game {

template <class TKey> class EventBridge {
public:
    using Router =
        std::unordered_map<TKey, PriorityDelegateList, EnumKeyComparer<TKey>, EnumKeyComparer<TKey>>;
    virtual ~EventBridge() = default;
    virtual Router GetRouter() const = 0;

protected:
    EventBridge() = default;
};

} // namespace game
