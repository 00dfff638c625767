// Small geometry, colour and list helpers the modules share (float comparison, integer floor and
// ceiling, rotation about an axis, colours from hexadecimal texts, Bezier flights and paths, a
// point-in-polygon test, a list used as a stack) and random operations on the engine's generator.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/random/Random.h"
#include "engine/render/Color.h"

namespace game {

// The shape of a flight made by GetBezierVector3.
enum class BezierCurveType : int32_t { DailyPuzzleGoal = 0, ScoreRight = 1, ScoreCenter = 2, Bonus = 3 };

class CommonMathUtil {
public:
    static constexpr float MIN_VALUE = 1e-05f;

    static bool FloatEquals(float pA, float pB);
    // Saturated at the ends of the 32-bit range; NaN gives 0.
    static int32_t GetIntToFloor(float value);
    static int32_t GetIntToCeiling(float value);
    // `source` rotated by `angle` degrees about `axis`; a zero axis leaves it as it is.
    static glm::vec3 V3RotateAround(const glm::vec3& source, const glm::vec3& axis, float angle);
    static engine::Color GetTransparentColorByPercent(float percentage) { return {1.0f, 1.0f, 1.0f, percentage}; }
    // "#RRGGBB"; anything else is white with an error line.
    static engine::Color GetColorByHtmlString(std::string_view strColor);
    // "RRGGBB", "RRGGBBAA", with "#" or "0x" before them; empty or "None" is white without a line,
    // other unreadable texts white (or the channels read before a bad pair) with an error line.
    static engine::Color GetColorByColorString(std::string_view strColor);
    // The same, false when the text could not be read whole (empty and "None" included).
    static bool TryGetColorByColorString(std::string_view strColor, engine::Color& out);

    // Three or four control points of a flight from start to target.
    static std::vector<glm::vec3> GetBezierVector3(const glm::vec3& startPos, const glm::vec3& targetPos,
                                                   float offsetLen, BezierCurveType curveType);
    // The cubic point for t clamped to 0..1.
    static glm::vec3 EvaluateBezierCurve(const glm::vec3& a1, const glm::vec3& c1, const glm::vec3& c2,
                                         const glm::vec3& a2, float t);
    // count + 1 points in the target's plane, from the start to the target; a count of 0 gives the
    // start point alone, a negative count nothing and an error line.
    static std::vector<glm::vec3> GetBezierPath(const glm::vec3& startPos, const glm::vec3& targetPos,
                                                const glm::vec3& startCtrlPos, int32_t count);
    static std::vector<glm::vec3> GetBezierPath(const glm::vec3& startPos, const glm::vec3& targetPos,
                                                const glm::vec3& startCtrlPos, const glm::vec3& endCtrlPos,
                                                int32_t count);
    // The even-odd crossing test; an empty polygon holds no point.
    static bool CheckPositionInPolygon(std::span<const glm::vec2> Overlaps, const glm::vec2& p);

    // The last element, removed; an absent or empty list gives the default value.
    template <class T> static T ListPop(std::vector<T>* items) {
        if (items == nullptr || items->empty()) return T{};
        T last = std::move(items->back());
        items->pop_back();
        return last;
    }
    template <class T> static bool ListPush(std::vector<T>* items, T item) {
        if (items == nullptr) return false;
        items->push_back(std::move(item));
        return true;
    }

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
