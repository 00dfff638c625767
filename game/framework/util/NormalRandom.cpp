/*
 * Picks indexes at a steady rate by simulating waiting times. GetRandom takes a pooled instance
 * and fills its parallel arrays, then each Draw takes the shortest remaining wait, moves the other
 * items forward by it and gives the drawn one a new wait. Instances keep their arrays between
 * uses, so GetRandom overwrites them all, and Release must be the caller's last use. The waits
 * come from RandomUtil's float draw.
 */
#include "game/framework/util/NormalRandom.h"

#include <cmath>
#include <limits>
#include <memory>

#include "game/framework/util/RandomUtil.h"

namespace game {

namespace {

// Every instance ever made, owned here for the run; the pool hands out and takes back pointers.
std::vector<std::unique_ptr<NormalRandom>>& Made() {
    static std::vector<std::unique_ptr<NormalRandom>> made;
    return made;
}

} // namespace

ObjectPool<NormalRandom*>& NormalRandom::pool() {
    static ObjectPool<NormalRandom*> instances(8, &NormalRandom::Create);
    return instances;
}

NormalRandom* NormalRandom::Create() {
    Made().push_back(std::unique_ptr<NormalRandom>(new NormalRandom()));
    return Made().back().get();
}

NormalRandom* NormalRandom::GetRandom(std::span<const int32_t> InWeight, float InVariance) {
    NormalRandom* r = pool().Get();
    // A reused instance still holds its previous weights, so every array is resized and refilled
    // here.
    r->zeroItems.assign(InWeight.size(), 0);
    r->wtp.assign(InWeight.size(), 0.0f);
    r->p.assign(InWeight.size(), 0.0f);
    r->variance = InVariance;
    float sum = 0.0f;
    for (size_t i = 0; i < InWeight.size(); ++i) {
        r->zeroItems[i] = InWeight[i] != 0 ? 1 : 0;
        sum += static_cast<float>(InWeight[i]);
    }
    for (size_t i = 0; i < InWeight.size(); ++i) {
        if (r->zeroItems[i] == 0) continue;
        // With weights {1, 0, 3} the sum is 4, so the mean waits are 4 and 4/3. The deviation is
        // the mean divided by variance, so a larger variance gives a steadier rhythm.
        r->wtp[i] = sum / static_cast<float>(InWeight[i]);
        r->p[i] = GetNumberInNormalDistribution(r->wtp[i], r->wtp[i] / r->variance);
    }
    return r;
}

NormalRandom* NormalRandom::GetRandom(const ReadOnlyList<int32_t>& InWeight, float InVariance) {
    const int32_t count = InWeight.Count();
    // Indexing an empty view would throw, so an empty list becomes a null span of length 0.
    return GetRandom(std::span<const int32_t>(count > 0 ? &InWeight[0] : nullptr, static_cast<size_t>(count)),
                     InVariance);
}

int32_t NormalRandom::Draw() {
    float smallest = std::numeric_limits<float>::max();
    int32_t chosen = -1;
    for (size_t i = 0; i < p.size(); ++i) {
        if (zeroItems[i] != 0 && p[i] < smallest) {
            smallest = p[i];
            chosen = static_cast<int32_t>(i);
        }
    }
    // With waits {2, 5} index 0 is drawn, the other wait drops to 3, and index 0 starts afresh.
    for (size_t i = 0; i < p.size(); ++i) {
        if (zeroItems[i] == 0) continue;
        if (static_cast<int32_t>(i) == chosen) {
            p[i] = GetNumberInNormalDistribution(wtp[i], wtp[i] / variance);
        } else {
            p[i] -= smallest;
        }
    }
    return chosen;
}

void NormalRandom::Release() {
    pool().Release(this);
}

float NormalRandom::GetNumberInNormalDistribution(float InMean, float InStdDev) {
    return Uniform2NormalDistribution() * InStdDev + InMean;
}

float NormalRandom::Uniform2NormalDistribution() {
    float u = 0.0f, v = 0.0f, s = 0.0f;
    // Points outside the unit circle are redrawn, and so is the exact centre, where the logarithm
    // and the division below would break down.
    do {
        u = 2.0f * RandomUtil::RandomDraw(0.0f, 1.0f) - 1.0f;
        v = 2.0f * RandomUtil::RandomDraw(0.0f, 1.0f) - 1.0f;
        s = u * u + v * v;
    } while (s >= 1.0f || s == 0.0f);
    return u * std::sqrt(-2.0f * std::log(s) / s);
}

} // namespace game
