// A weighted draw without replacement that refills itself: each cycle hands out every item once,
// each draw choosing among the items left in proportion to their weights.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/framework/util/RandomUtil.h"

namespace game {

template <class T> class WeightedRandom {
public:
    std::vector<T> pool;
    std::vector<int32_t> weight;
    // Drawn in the current cycle, in the order drawn; an item is held once (a repeated item
    // collapses to one copy with its first weight, which keeps items and weights aligned).
    std::vector<T> cache;
    std::vector<int32_t> weightCache;

    static std::unique_ptr<WeightedRandom> GetRandom(const std::vector<T>& InPool) {
        return GetRandom(InPool, std::vector<int32_t>(InPool.size(), 1));
    }
    // None when the two lists differ in length.
    static std::unique_ptr<WeightedRandom> GetRandom(const std::vector<T>& InPool,
                                                     const std::vector<int32_t>& InWeight) {
        if (InPool.size() != InWeight.size()) return nullptr;
        auto r = std::make_unique<WeightedRandom>();
        r->pool = InPool;
        r->weight = InWeight;
        return r;
    }

    // The next item, or T's default when there is none.
    T Next() {
        ResetPool();
        if (pool.empty()) return T{};
        const auto index = static_cast<size_t>(RandomUtil::WeightDraw(std::span<const int32_t>(weight)));
        T item = pool[index];
        const int32_t w = weight[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        weight.erase(weight.begin() + static_cast<std::ptrdiff_t>(index));
        if (std::find(cache.begin(), cache.end(), item) == cache.end()) {
            cache.push_back(item);
            weightCache.push_back(w);
        }
        return item;
    }

    // When the pool is empty, the drawn items come back for a new cycle.
    void ResetPool() {
        if (!pool.empty()) return;
        pool.insert(pool.end(), cache.begin(), cache.end());
        cache.clear();
        weight.insert(weight.end(), weightCache.begin(), weightCache.end());
        weightCache.clear();
    }
    void ResetPool(const std::vector<T>& InPool) {
        weight.clear();
        weightCache.clear();
        weight.assign(InPool.size(), 1);
        cache.clear();
        pool = InPool;
    }
    // The items drawn so far stay in the cache and come back at the next refill beside the new ones.
    void ResetPool(const std::vector<T>& InPool, const std::vector<int32_t>& InWeight) {
        pool = InPool;
        weight = InWeight;
    }
};

} // namespace game
