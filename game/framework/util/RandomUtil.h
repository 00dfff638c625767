// The framework's uniform and weighted draws on one shared generator (the subtractive one, seeded
// from the clock on first use), and the float range draw on the engine's generator.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/random/SystemRandom.h"
#include "game/framework/util/ReadOnlyList.h"

namespace game {

class RandomUtil {
public:
    static engine::SystemRandom& handler();

    // 0 to InMaxValue - 1 (0 for 0); a negative bound throws std::out_of_range. Always draws.
    static int32_t RandomDraw(int32_t InMaxValue);
    static int32_t RandomDraw(int32_t InMinValue, int32_t InMaxValue);
    // Both ends included, on the engine's generator.
    static float RandomDraw(float InMinValue, float InMaxValue);
    static double NextDouble();

    // An index with probability proportional to its weight; count - 1 when none qualifies (-1 for
    // an empty list). One draw in every case.
    static int32_t WeightDraw(std::span<const float> InWeight);
    // A negative total throws std::out_of_range.
    static int32_t WeightDraw(std::span<const int32_t> InWeight);
    static int32_t WeightDraw(const ReadOnlyList<int32_t>& InWeight);

    // What the class keeps between calls: the shared generator, made on first use. A test seeds it
    // by putting its own in place through engine::Seam<game::RandomUtil::State>.
    struct State {
        std::unique_ptr<engine::SystemRandom> generator;
    };
};

} // namespace game
