// A "+N" label and a burst of nine coins: the coins appear in pairs, then drop and fly one after
// the other to a coin counter; the first to arrive tells the counter how many came.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace game {

class LocalizationBind;

class FlyCoins : public engine::Behaviour {
public:
    static constexpr int32_t COIN_COUNT_I = 9;

    engine::Ref<engine::GameObject> m_CountObj;
    engine::Ref<engine::Text> m_CountText;
    engine::Ref<LocalizationBind> m_CountBind;
    std::vector<engine::Ref<engine::GameObject>> m_ManyCoins;
    std::vector<engine::Ref<engine::RectTransform>> m_StartPoints;
    engine::Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color textColorZero{1.0f, 1.0f, 1.0f, 0.0f};

    void SetCoinText(int32_t InNum);
    void FlyCoinPlay(const glm::vec3& InEndPos, int32_t InAddNum, int32_t InBeforeNum,
                     engine::Action<> InEndAction);

    static void RegisterType();
    const char* TypeName() const override { return "FlyCoins"; }

private:
    engine::Routine FlyManyCoinFreedomAni(glm::vec3 InEndPos, int32_t InAddNum, int32_t InBeforeNum,
                                          engine::Action<> InEndAction);
    void ManyCoinsFreedomMoveAction(int32_t InIndex, const glm::vec3& InEndPos, engine::Action<> InOnArrive);
    void ShowCoin(int32_t InIndex);
};

} // namespace game
