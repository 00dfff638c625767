/*
 * Provides uniform and weighted draws. Integer and double draws share one generator held in the
 * seam's State, while the float range draw uses the engine's own, so the two sequences do not
 * affect each other. Both weighted draws pick a point below the total and walk the running sum
 * until it passes that point.
 */
#include "game/framework/util/RandomUtil.h"

#include <memory>
#include <random>
#include <stdexcept>

#include "engine/core/SeamImpl.h"
#include "engine/random/Random.h"

namespace game {

namespace {

std::unique_ptr<engine::SystemRandom>& Slot() {
    return engine::Seam<RandomUtil::State>::Get().generator;
}

} // namespace

engine::SystemRandom& RandomUtil::handler() {
    auto& slot = Slot();
    // The mask clears the sign bit, so the seed is never negative.
    if (!slot)
        slot =
            std::make_unique<engine::SystemRandom>(static_cast<int32_t>(std::random_device{}() & 0x7FFFFFFF));
    return *slot;
}

int32_t RandomUtil::RandomDraw(int32_t InMaxValue) {
    if (InMaxValue < 0) throw std::out_of_range("'maxValue' must be greater than or equal to zero.");
    return handler().Next(InMaxValue);
}

int32_t RandomUtil::RandomDraw(int32_t InMinValue, int32_t InMaxValue) {
    // For -3 and 3 the width is 6, giving -3 to 2; a maximum below the minimum makes the width
    // negative and throws.
    return InMinValue + RandomDraw(InMaxValue - InMinValue);
}

float RandomUtil::RandomDraw(float InMinValue, float InMaxValue) {
    return engine::Random::Shared().Range(InMinValue, InMaxValue);
}

double RandomUtil::NextDouble() {
    return handler().NextDouble();
}

int32_t RandomUtil::WeightDraw(std::span<const float> InWeight) {
    float sum = 0.0f;
    for (const float w : InWeight)
        sum += w;
    const float threshold = sum * static_cast<float>(NextDouble());
    float running = 0.0f;
    for (size_t i = 0; i < InWeight.size(); ++i) {
        running += InWeight[i];
        // The strict comparison keeps zero weights out: for {0.5, 0, 0.5} and threshold 0.5,
        // indexes 0 and 1 fail and index 2 is taken.
        if (threshold < running) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(InWeight.size()) - 1;
}

int32_t RandomUtil::WeightDraw(std::span<const int32_t> InWeight) {
    // Summing in 64 bits lets the limit be checked before the total is narrowed.
    int64_t total = 0;
    for (const int32_t w : InWeight)
        total += w;
    if (total > INT32_MAX) throw std::out_of_range("The sum of the weights does not fit a 32-bit integer.");
    // With weights {3, 0, 1}, draws 0 to 2 give index 0 and draw 3 gives index 2.
    const int32_t r = RandomDraw(static_cast<int32_t>(total));
    int64_t running = 0;
    for (size_t i = 0; i < InWeight.size(); ++i) {
        running += InWeight[i];
        if (r < running) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(InWeight.size()) - 1;
}

int32_t RandomUtil::WeightDraw(const ReadOnlyList<int32_t>& InWeight) {
    const int32_t count = InWeight.Count(); // an unbound view fails here
    return WeightDraw(
        std::span<const int32_t>(count > 0 ? &InWeight[0] : nullptr, static_cast<size_t>(count)));
}

} // namespace game

HEXISLE_SEAM(game::RandomUtil::State);
