// Shuffling a list in place with the shared generator of RandomUtil: n draws with bounds n, n - 1,
// ..., 1, each picking the next element from what is left.
#pragma once

#include <vector>

#include "game/framework/util/ListPool.h"
#include "game/framework/util/RandomUtil.h"

namespace game {

class ListUtil {
public:
    template <class T> static void MessUp(std::vector<T>& InList) {
        auto scratch = ListPool<T>::Get();
        scratch->assign(InList.begin(), InList.end());
        const size_t n = scratch->size();
        for (size_t i = 0; i < n; ++i) {
            const auto j = static_cast<size_t>(RandomUtil::RandomDraw(static_cast<int32_t>(scratch->size())));
            InList[i] = (*scratch)[j];
            scratch->erase(scratch->begin() + static_cast<std::ptrdiff_t>(j));
        }
        ListPool<T>::Release(std::move(scratch));
    }
};

} // namespace game
