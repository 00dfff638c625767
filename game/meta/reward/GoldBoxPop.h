// The full gold box over the win popup. Its 100 coins were added when the win was recorded: the
// player collects them as they are, or watches a rewarded video for 200 more; the coins then fly
// into the coin bar, which counts up from what was held before, and the popup closes.
#pragma once

#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "game/coreplay/view/FlyCoinBar.h"
#include "game/coreplay/view/FlyCoins.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class GoldBoxPop : public UIBase {
public:
    static constexpr const char* WithThemeAniName = "PopWithTheme";
    static constexpr const char* NoThemeAniName = "PopNoTheme";
    static constexpr float PLAY_OPEN_SOUND_DELAY_MILLS = 0.2f;

    engine::Ref<ButtonCustomized> m_CollectWithAdBtn;
    engine::Ref<ButtonCustomized> m_CollectNoAdBtn;
    engine::Ref<engine::RectTransform> m_CollectNoAdBtnRect;
    engine::Ref<engine::RectTransform> m_CollectNoAdTextRect;
    engine::Ref<LocalizationBind> m_GoldNumText;
    engine::Ref<FlyCoinBar> m_FlyCoinBar;
    engine::Ref<FlyCoins> m_FlyCoins;
    engine::Ref<engine::RectTransform> m_EndPos;
    engine::Ref<engine::GameObject> m_CoinArawdObj;
    engine::Ref<engine::Animation> m_PopAni;

    bool noTheme = false;
    bool hasDoUILogic = false;

    // Any parameter but a bool counts as false.
    void CheckNoTheme(const UIParam& InParam);
    void AdjustCollectNoAdBtnWidth();
    void UpdateCoinNumText();
    void CheckHideFly(bool hideFly);
    void PlayOpenSound();
    void CollectCoinsDirectly();
    void CollectCoinsAfterAD();
    void DoRewardedUILogic();
    void DoCommonUILogic(bool InRewardAD);

    const char* TypeName() const override { return "GoldBoxPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIDisabled() override;
    engine::Routine UIOpenAnim() override;

private:
    void OnFlyEnd();
};

} // namespace game
