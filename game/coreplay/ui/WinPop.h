// The popup of a won level: the heading, the nuts the win paid as building coins, the gold box bar
// and, on main levels with a theme still ahead, the bar towards that theme with its thumbnail. It
// shows the values from before the win and moves them on: the nut flies into the building-coin
// label, which counts up; the bars fill; a full gold box opens its popup. Next leads to the theme
// popup, the special-level offer or the next level; Home to the home page. What the meta game
// holds (the counts, the gold box, the next theme) it reads through the puzzle's meta port.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/coreplay/ui/AssetCountLabel.h"
#include "game/coreplay/ui/CountUp.h"
#include "game/coreplay/view/FlyObject.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/CustomProgress.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class WinPop : public UIBase {
public:
    static constexpr float NEXT_BTN_POS_X_HAS_HOME = 127.0f;
    static constexpr float NEXT_BTN_POS_X_NO_HOME = -3.0f;
    static constexpr float WELL_DONE_POS_Y_NO_THEME = 495.0f;
    static constexpr float WELL_DONE_POS_Y_HAS_THEME = 588.0f;
    static constexpr float NUT_POS_Y_NO_THEME = 169.0f;
    static constexpr float NUT_POS_Y_HAS_THEME = 295.0f;
    static constexpr float GOLD_PROGRESS_POS_Y_NO_THEME = -18.0f;
    static constexpr float GOLD_PROGRESS_POS_Y_HAS_THEME = 84.0f;
    static constexpr float BTN_AREA_POS_Y_NO_THEME = -461.0f;
    static constexpr float BTN_AREA_POS_Y_HAS_THEME = -512.0f;
    // The nut effect sits this far above the nut line.
    static constexpr float NUT_EFFECT_OFFSET_Y = 5.0f;
    // When the bars start to move after the popup shows, and for how long they move.
    static constexpr float BAR_DELAY_F = 0.67f;
    static constexpr float BAR_TIME_F = 0.4f;
    static constexpr float GUIDE_DELAY_F = 1.33f;
    static constexpr float COUNT_TIME_F = 0.3f;
    static constexpr float FLY_END_WAIT_F = 0.7f;
    static constexpr const char* ThumbSmallName = "game_bg_thumb_small.png";

    engine::Ref<AssetCountLabel> m_GoldCoinLab;
    engine::Ref<AssetCountLabel> m_BuildingCoinLab;
    engine::Ref<LocalizationBind> m_NutText;
    engine::Ref<CustomProgress> m_GoldProgress;
    engine::Ref<CustomProgress> m_ThemeProgress;
    engine::Ref<ButtonCustomized> m_HomeBtn;
    engine::Ref<ButtonCustomized> m_NextBtn;
    engine::Ref<ButtonCustomized> m_GuideHomeBtn;
    engine::Ref<engine::RectTransform> m_HomeBtnRect;
    engine::Ref<engine::RectTransform> m_NextBtnRect;
    engine::Ref<engine::RectTransform> m_WellDoneRect;
    engine::Ref<engine::RectTransform> m_NutRect;
    engine::Ref<engine::RectTransform> m_GoldProgressRect;
    engine::Ref<engine::RectTransform> m_BtnArea;
    engine::Ref<engine::RectTransform> m_NutEffectRect;
    engine::Ref<engine::RectTransform> m_StartPointRect;
    engine::Ref<engine::Image> m_ThemeImage;
    engine::Ref<FlyObject> m_FlyNut;
    engine::Ref<engine::Animation> m_FlyHitAni;
    engine::Ref<engine::Animation> m_FlyEffectAni;
    engine::Ref<engine::GameObject> m_GuidePanel;
    engine::Ref<engine::Animation> m_GuideOpenAni;
    engine::Ref<engine::GameObject> m_Panel;
    engine::Ref<engine::GameObject> m_Shadow;

    bool obtainedTheme = false;
    int32_t obtainedThemeId = 0;
    bool noThemeProgressBar = true;
    std::string themeThumbKey;

    void CheckHideHomeBtn();
    void CheckHideAndUpdateTheme();
    void UpdateAssetUI();
    void UpdateNutNumText();
    void UpdateGoldProgress();
    void ResetFlyObject();
    engine::Routine CheckShowGuide();
    void OnClickContinue();
    void OnClickGoHome();
    void OnClickGuideHome();
    engine::Routine ContinueLogic();
    engine::Routine GoHomeLogic();
    engine::Routine FlyNutLogic();
    void PlayIncreaseCountAni();
    void StartRefreshBuildingtCountAnimation(int32_t InAddedCount, int32_t InStartCount);
    void HideContent();
    static void SetObjectPosition(engine::RectTransform* InRect, float InX, float InY);
    engine::Routine DelayCor(float InSeconds, engine::Action<> InEndAction);

    // Between its show step and its hide step.
    bool Showing() const { return shown_; }
    const std::string& HeldThumbKey() const { return heldThumbKey_; }
    // A bar animation is pending or running.
    bool GoldBarBusy() const { return goldProgressCor_.has_value(); }
    bool ThemeBarBusy() const { return themeProgressCor_.has_value(); }
    bool IsCounting() const { return buildingCount_.Counting(); }

    const char* TypeName() const override { return "WinPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIEnable(const UIParam& InParam) override;
    void UIDisabled() override;

private:
    engine::Routine BarRoutine(CustomProgress* InBar, float InTarget, bool InGold, int32_t InShow);
    void StopBar(std::optional<engine::RoutineId>& InCor, CustomProgress* InBar);
    // False when the picture came for a showing that has ended.
    bool OnThumbLoaded(const std::shared_ptr<engine::Sprite>& InSprite, int32_t InShow, const std::string& InKey);
    void StopRoutine(std::optional<engine::RoutineId>& InCor);

    std::optional<engine::RoutineId> goldProgressCor_;
    std::optional<engine::RoutineId> themeProgressCor_;
    std::optional<engine::RoutineId> guideCor_;
    std::optional<engine::RoutineId> flowCor_;
    // The building coins counting up as the nut lands.
    CountUp buildingCount_{COUNT_TIME_F};
    // Each showing has its number; what arrives for an earlier one is not this showing's.
    int32_t showSerial_ = 0;
    bool shown_ = false;
    // The thumbnail bundle whose hold this showing gives back when it hides.
    std::string heldThumbKey_;
};

} // namespace game
