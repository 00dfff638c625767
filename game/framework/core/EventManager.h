// The generic event hub: handlers register for a key with a priority and run highest priority
// first, equal priorities in registration order. A trigger calls a copy of the key's handlers of
// its own signature, so handlers may register, unregister and raise events while it runs.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "game/framework/core/AnyDelegate.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/util/ListPool.h"

namespace game {

// A key type names its values through an EventKeyName(TKey) found next to it.
template <class TBridge, class TKey> class EventManager {
public:
    template <class... A>
    void Register(TKey InEventKey, const engine::Action<A...>& InAction, int32_t InPriority = 0) {
        if (!InAction) {
            LogUtil::LogError("Cannot add events whose callback method is null!", LogModule::EventManager);
            return;
        }
        const AnyDelegate handler(InAction);
        auto it = router.find(InEventKey);
        if (it != router.end()) {
            it->second.Add(InPriority, handler);
        } else {
            router.emplace(InEventKey, PriorityDelegateList(InPriority, handler));
        }
    }

    template <class... A> void UnRegister(TKey InEventKey, const engine::Action<A...>& InAction) {
        auto it = router.find(InEventKey);
        if (it == router.end()) {
            LogUtil::LogWarningFormat("EventManager does not contain event key: {0}.",
                                      LogModule::EventManager, std::string(EventKeyName(InEventKey)));
            return;
        }
        const bool removed = it->second.Remove(AnyDelegate(InAction));
        if (it->second.Empty()) router.erase(it);
        if (!removed) {
            LogUtil::LogWarningFormat("EventManager: {0} does not contain registered events.",
                                      LogModule::EventManager, std::string(EventKeyName(InEventKey)));
        }
    }

    // The handler signature is the arguments' types (give them explicitly to pick another form).
    template <class... A> void Trigger(TKey InEventKey, A... InParams) {
        auto it = router.find(InEventKey);
        if (it == router.end()) return;
        BorrowedList<A...> handlers;
        for (const PriorityDelegateNode* node = it->second.Head(); node != nullptr; node = node->Next) {
            if (const auto* action = node->MyDelegate().template As<A...>())
                handlers.list->push_back(*action);
        }
        // A failing handler is not caught: it reaches the caller, and the list still goes back.
        for (const auto& handler : *handlers.list)
            handler(InParams...);
    }

    // Keys that have at least one handler.
    size_t KeyCount() const { return router.size(); }
    bool HasKey(TKey key) const { return router.contains(key); }

protected:
    // The node pool is made first so that it outlives every hub held in a static.
    explicit EventManager(const TBridge& InBridge)
        : router((PriorityDelegateList::pool(), InBridge.GetRouter())) {}
    void ResetRouter(const TBridge& InBridge) { router = InBridge.GetRouter(); }

    typename TBridge::Router router;

private:
    template <class... A> struct BorrowedList {
        std::unique_ptr<std::vector<engine::Action<A...>>> list = ListPool<engine::Action<A...>>::Get();
        BorrowedList() = default;
        BorrowedList(const BorrowedList&) = delete;
        BorrowedList& operator=(const BorrowedList&) = delete;
        ~BorrowedList() { ListPool<engine::Action<A...>>::Release(std::move(list)); }
    };
};

} // namespace game
