// Random operations on the engine's generator: ranges, floating values, weighted indices,
// distinct picks and shuffles.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace game {

class CommonMathUtil {
public:
    // min included, max excluded.
    static int32_t GetRandom(int32_t min, int32_t max) { return engine::Random::Shared().Range(min, max); }
    // Both ends included.
    static float GetRandom(float min, float max) { return engine::Random::Shared().Range(min, max); }
    static float GetFloatingValue(float baseValue, float floatingRate) {
        return baseValue * GetRandom(1.0f - floatingRate, 1.0f + floatingRate);
    }

    // A weighted index; -1 with an error line for a negative weight, a uniform index with an error
    // line for a zero total.
    static int32_t GetRandomIndexByWeights(std::span<const int32_t> weights);
    static int32_t GetRandomIndexByWeightsSimple(std::span<const int32_t> weights) {
        return GetRandomIndexByWeights(weights);
    }
    static int32_t GetRandomIndexByWeights(const std::vector<int32_t>& weightsList) {
        const std::vector<int32_t> copy(weightsList);
        return GetRandomIndexByWeights(std::span<const int32_t>(copy));
    }

    // selectCount distinct elements in the order drawn, positions drawn over the whole list; all
    // distinct elements there are when fewer exist; the whole list when selectCount reaches its count.
    template <class T>
    static std::vector<T> GetRandomList(const std::vector<T>& originList, int32_t selectCount) {
        if (selectCount <= 0) return {};
        const auto count = static_cast<int32_t>(originList.size());
        if (selectCount >= count) return originList;
        size_t distinct = 0;
        for (size_t i = 0; i < originList.size(); ++i) {
            if (std::find(originList.begin(), originList.begin() + static_cast<std::ptrdiff_t>(i),
                          originList[i]) == originList.begin() + static_cast<std::ptrdiff_t>(i))
                ++distinct;
        }
        const size_t target = std::min(static_cast<size_t>(selectCount), distinct);
        std::vector<T> result;
        while (result.size() < target) {
            const T& item = originList[static_cast<size_t>(GetRandom(0, count))];
            if (std::find(result.begin(), result.end(), item) == result.end()) result.push_back(item);
        }
        return result;
    }

    // A new list of the elements in random order; `array` is left empty.
    template <class T> static std::vector<T> RandomArray(std::vector<T>& array) {
        std::vector<T> result;
        result.reserve(array.size());
        while (!array.empty()) {
            const auto at = static_cast<std::ptrdiff_t>(GetRandom(0, static_cast<int32_t>(array.size())));
            result.push_back(std::move(array[static_cast<size_t>(at)]));
            array.erase(array.begin() + at);
        }
        return result;
    }

    // Forward Fisher-Yates in place: n - 1 draws, the first over the whole list.
    template <class T> static std::vector<T>& ShuffleArray(std::vector<T>& list) {
        const auto n = static_cast<int32_t>(list.size());
        if (n <= 1) return list;
        for (int32_t i = 1; i < n; ++i) {
            const int32_t a = GetRandom(i - 1, n);
            std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(i - 1)]);
        }
        return list;
    }
};

} // namespace game
