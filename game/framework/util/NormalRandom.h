// A scheduler of weighted items that picks each at a steady rate: every item counts down a
// normally distributed waiting time around its mean (total weight / its weight), and the one
// whose countdown ends first is drawn. Instances come from a pool of 8.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/framework/util/ObjectPool.h"
#include "game/framework/util/ReadOnlyList.h"

namespace game {

class NormalRandom {
public:
    static NormalRandom* GetRandom(std::span<const int32_t> InWeight, float InVariance);
    static NormalRandom* GetRandom(const ReadOnlyList<int32_t>& InWeight, float InVariance);
    // The next item's index, or -1 when no item takes part.
    int32_t Draw();
    // Back to the pool; the caller no longer uses the instance.
    void Release();

    static float GetNumberInNormalDistribution(float InMean, float InStdDev);
    // The polar method on the engine's generator.
    static float Uniform2NormalDistribution();
    static NormalRandom* Create();

    std::vector<int32_t> zeroItems;
    std::vector<float> wtp;
    std::vector<float> p;
    float variance = 0.0f;

private:
    NormalRandom() = default;
    static ObjectPool<NormalRandom*>& pool();
};

} // namespace game
