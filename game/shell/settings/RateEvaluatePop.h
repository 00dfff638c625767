// The five-star rate popup after a won level. Fewer than five stars thank the player; five stars
// lead, by the prompt's show type, to the in-app review or to the store page; every way out ends
// on the win popup. Only the first choice counts.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/shell/settings/RateTypes.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class RateEvaluatePop : public UIBase {
public:
    static constexpr float THANKS_DELAY_F = 1.0f;
    static constexpr float WIN_POP_DELAY_F = 0.5f;

    engine::Ref<ButtonCustomized> m_CloseBtn;
    std::vector<engine::Ref<ButtonCustomized>> m_StarBtnList;
    std::vector<engine::Ref<engine::Image>> m_StarImgList;
    engine::Ref<engine::Animation> m_IdleAni;
    engine::Ref<engine::GameObject> m_FiveStarEff1;
    engine::Ref<engine::GameObject> m_FiveStarEff2;

    RateUIData rateUIData;
    bool hasClicked = false;

    void OnClickStar(int32_t InStars);
    void OnCloseAndShowWinPop();
    void DelayCloseAndShowWinPop();

    const char* TypeName() const override { return "RateEvaluatePop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIEnable(const UIParam& InParam) override;

private:
    void CloseAndOpen(UIView InNext);
};

class RateThanksPop : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ButtonCustomized> m_OkBtn;

    void OnCloseOrOkClick();

    const char* TypeName() const override { return "RateThanksPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
};

} // namespace game
