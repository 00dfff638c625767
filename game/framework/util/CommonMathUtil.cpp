#include "game/framework/util/CommonMathUtil.h"

#include "game/framework/log/LogUtil.h"

namespace game {

int32_t CommonMathUtil::GetRandomIndexByWeights(std::span<const int32_t> weights) {
    int64_t total = 0;
    for (const int32_t w : weights) {
        if (w < 0) {
            LogUtil::LogError("Error in GetRandomIndexByWeights weight must be > 0", LogModule::MathUtil);
            return -1;
        }
        total += w;
    }
    if (total == 0) {
        LogUtil::LogError("Error in GetRandomIndexByWeights totalSum can not be 0", LogModule::MathUtil);
        return GetRandom(0, static_cast<int32_t>(weights.size()));
    }
    const int32_t r = GetRandom(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > r) return static_cast<int32_t>(i);
    }
    LogUtil::LogError("Error in GetRandomIndexByWeights", LogModule::MathUtil);
    return -1;
}

} // namespace game
