// The free-coin offer the shop opens when it is left without a purchase while a rewarded video is
// ready: 100 gold coins for the video, or close.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class FreeCoinPop : public UIBase {
public:
    static constexpr int32_t FREE_GOLD_COINS = 100;

    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ButtonCustomized> m_ClaimBtn;

    void OnCloseClick();
    void OnClaimClick();

    const char* TypeName() const override { return "FreeCoinPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
};

} // namespace game
