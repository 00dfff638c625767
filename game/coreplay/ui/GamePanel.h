// The level screen: the board on the background of the theme in use, the nut counter, the restart,
// undo, add-container, settings and theme buttons, the banner strip and the newcomer guide of the
// first two levels (NewcomerGuide, DeadLockHints and LevelBanner do those parts on its layout's
// objects). It asks the board after every pour whether it is dead-locked, runs the level clock
// while it is shown, and hands a won level on to the rate prompt and the win popup. It keeps no
// game state: that is the level controller's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/coreplay/model/ContainerData.h"
#include "game/coreplay/ui/DeadLockHints.h"
#include "game/coreplay/ui/LevelBanner.h"
#include "game/coreplay/ui/NewcomerGuide.h"
#include "game/framework/util/ReadOnlyList.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class AddContainerBtnCtrl;
class BannerLayerCtrl;
class CoreplaySetting;
class GameView;
class UndoBtnCtrl;

class GamePanel : public UIBase {
public:
    // The scene's ambient light while a level is shown.
    static constexpr float AMBIENT_F = 0.6784314f;
    // The wait before the board drops in after a cover or a restart.
    static constexpr float FADE_IN_DELAY_F = 0.125f;
    // The nut counter's wait and count-up time.
    static constexpr float COUNT_DELAY_F = 0.1f;
    static constexpr float COUNT_TIME_F = 0.1f;
    static constexpr float HAND_FADE_TIME_F = NewcomerGuide::HAND_FADE_TIME_F;
    // The two layers of a theme's background bundle, back to front.
    static constexpr const char* GAME_BG_1_S = "game_bg_1.png";
    static constexpr const char* GAME_BG_2_S = "game_bg_2.png";

    engine::Ref<GameView> m_GameView;
    engine::Ref<ButtonCustomized> m_RestartBtn;
    engine::Ref<ButtonCustomized> m_UndoBtn;
    engine::Ref<ButtonCustomized> m_AddContainerBtn;
    engine::Ref<ButtonCustomized> m_SettingBtn;
    engine::Ref<ButtonCustomized> m_ThemeBtn;
    engine::Ref<UndoBtnCtrl> m_UndoBtnCtrl;
    engine::Ref<AddContainerBtnCtrl> m_AddConstainerBtnCtrl;
    engine::Ref<CoreplaySetting> m_SettingPanel;
    engine::Ref<BannerLayerCtrl> m_BannerLayerCtrl;
    engine::Ref<engine::Text> m_BuildingCoinText;
    engine::Ref<engine::Image> m_GameBg1;
    engine::Ref<engine::Image> m_GameBg2;
    engine::Ref<engine::Animation> m_ThemeHitAni;
    engine::Ref<engine::Animation> m_NutHitAni;
    engine::Ref<engine::GameObject> m_TopBtnsObj;
    engine::Ref<engine::GameObject> m_BottomObj;
    engine::Ref<engine::GameObject> m_LevelTipObj1;
    engine::Ref<engine::GameObject> m_LevelTipObj2;
    engine::Ref<engine::GameObject> m_LevelTwoTipObj;
    engine::Ref<engine::RectTransform> m_HandRectTransform;
    engine::Ref<engine::CanvasGroup> m_HandGanvasGroup;
    engine::Ref<engine::Animation> m_BtnsFadeAni;
    engine::Ref<engine::Animation> m_ContainerFadeAni;

    int32_t currentNutNum = 0;
    std::string curThemeBgKey;
    bool hasAddTouchMask = false;

    void UpdateUI();
    void RefreshUI();
    void RefreshUIComponent();
    void RefreshBuildingCoinText();
    void UpdateCurrentNutNum();
    int32_t GetCompleteNum() const;
    void UpdateGameBg();
    void CheckShowNewcomer();
    void StartGuideAction();
    void EndGuideAction();
    void MoveHand();
    void CheckShowHand(bool InShow);
    void StartGame();
    void RestartGame();
    void TryShowBanner();
    void OnClickRestart();
    void OnClickUndo();
    void OnClickAddContainer();
    void OnExtraContainerADRewarded(int32_t InLevelIndex);
    void OnClickSetting();
    void OnClickTheme();
    void OnGamePanelResume();
    void OnGamePanelPause();
    void CheckShowDeadTip();
    void StopDeadTip();
    // The board's own test (the level controller answers it).
    bool IsDeadLock();
    static int32_t GetTopSameColorNutNum(int32_t InNutId, const ReadOnlyList<int32_t>& InRoFillers);
    void FlyNutEndLogic();
    void StartRefreshItemCountAnimation(int32_t InStart, int32_t InTarget);
    // The count-up is running.
    bool IsCounting() const { return countUp_.has_value(); }
    void ThemeHitPlay();
    void OnGameWin();
    void ShowWinPop();
    void CancelFlyEffect();
    engine::Routine DelayCor(float InSeconds, engine::Action<> InEndAction);

    const char* TypeName() const override { return "GamePanel"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void OnUICoveredByOtherUI(UIBase* InCoveredUIBase) override;
    void OnCoveredUIWasRemoved(UIBase* InRemovedUIBase) override;
    void UIDisabled() override;
    void UIDestroy() override;

private:
    void RegisterHandlers();
    void UnRegisterHandlers();
    void StopCountUp();
    engine::Routine CountUpRoutine(int32_t InStart, int32_t InTarget);
    // The board drops in; the end lifts the touch mask and shows level 1's hand.
    void PlayBoardFadeIn(bool InHoldsRestartMask);
    void OnBoardFadeInEnd(bool InHoldsRestartMask);
    void StopRoutines();
    void PlayClip(engine::Animation* InAni, const char* InClip);

    // The guide, the dead-lock hints and the banner, bound to this screen's parts as they stand.
    NewcomerGuide& Guide();
    DeadLockHints& Hints();
    LevelBanner& Banner();
    void OnAppResume();
    void OnAppPause();

    NewcomerGuide guide_;
    DeadLockHints deadLockHints_;
    LevelBanner banner_;
    std::optional<engine::RoutineId> countUp_;
    std::vector<engine::RoutineId> delays_;
    int32_t rewardLevelIndex_ = 0;
    bool clockRunning_ = false;
    bool handlersRegistered_ = false;
};

} // namespace game
