// Pooled read-only list views, one pool per element type. A view from Get is bound to no list
// until the caller binds it; a released view is unbound.
#pragma once

#include <cstdint>
#include <memory>

#include "game/framework/util/ObjectPool.h"
#include "game/framework/util/ReadOnlyList.h"

namespace game {

template <class T> class ReadOnlyListPool {
public:
    using View = std::unique_ptr<ReadOnlyList<T>>;
    static constexpr int32_t POOL_CAPACITY_I = 128;

    static View Get() { return Pool().Get(); }
    static void Release(View InList) { Pool().Release(std::move(InList)); }

private:
    static ObjectPool<View>& Pool() {
        static ObjectPool<View> pool(
            POOL_CAPACITY_I, [] { return std::make_unique<ReadOnlyList<T>>(); }, {},
            [](View& view) { view->SetList(nullptr); });
        return pool;
    }
};

} // namespace game
