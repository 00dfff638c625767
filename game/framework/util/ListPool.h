// Scratch lists, one pool per element type. A list from Get is empty and has room for 128
// elements; a released list is emptied (so it keeps nothing alive) and keeps its capacity.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/framework/util/ObjectPool.h"

namespace game {

template <class T> class ListPool {
public:
    using List = std::vector<T>;
    static constexpr int32_t POOL_CAPACITY_I = 128;
    static constexpr int32_t LIST_COUNT_I = 128;

    static std::unique_ptr<List> Get() { return Pool().Get(); }
    static void Release(std::unique_ptr<List> InList) { Pool().Release(std::move(InList)); }
    static int32_t CountAll() { return Pool().CountAll(); }
    static int32_t CountActive() { return Pool().CountActive(); }
    static int32_t CountInactive() { return Pool().CountInactive(); }

private:
    static std::unique_ptr<List> Create() {
        auto list = std::make_unique<List>();
        list->reserve(LIST_COUNT_I);
        return list;
    }
    static void OnRelease(std::unique_ptr<List>& list) { list->clear(); }
    static ObjectPool<std::unique_ptr<List>>& Pool() {
        static ObjectPool<std::unique_ptr<List>> pool(POOL_CAPACITY_I, &Create, {}, &OnRelease);
        return pool;
    }
};

} // namespace game
