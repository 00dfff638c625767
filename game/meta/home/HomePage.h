// The home screen between levels: the island view with its two modes (its island half is run by
// IslandHomeManager), the coin labels, settings, the next level's number and the play button,
// which changes to the level screen under the scene cover. Opened by the launcher it hides the
// launch cover; opened from the level screen or the win popup it hides the scene cover, and comes
// back straight in build mode while there are building coins and steps left to build.
#pragma once

#include "engine/core/Object.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/meta/assets/AssetLabCtr.h"
#include "game/meta/home/IslandHomeManager.h"
#include "game/meta/home/IslandHomeView.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class HomePage : public UIBase {
public:
    // The island is lit by this and the scene's sun; a white ambient would wash its colours out.
    static constexpr float ISLAND_AMBIENT_F = 0.55f;

    engine::Ref<AssetLabCtr> m_GoldCoinLab;
    engine::Ref<AssetLabCtr> m_BuildingCoinLab;
    engine::Ref<ButtonCustomized> m_SettingBtn;
    engine::Ref<ButtonCustomized> m_NoAdBtn;
    engine::Ref<ButtonCustomized> m_PlayBtn;
    engine::Ref<LocalizationBind> m_LevelBind;
    engine::Ref<IslandHomeView> islandHomeView;

    void OnClickGoldCoinLab();
    void OnClickBuildingCoinLab();
    void OnClickSetting();
    void OnClickNoAd();
    void OnClickPlay();
    void OnEnterBuildStateChange(bool open);
    void CheckShowNoAdBtn();
    void UpdateUI();
    void ChangePlayLevelValue();

    IslandHomeManager& IslandHome() { return islandHomeManager; }

    const char* TypeName() const override { return "HomePage"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIDisabled() override;
    void UIDestroy() override;

private:
    void LoadSceneAndHideLoading();
    void OnSceneShown();
    static bool AdsRemoved();

    IslandHomeManager islandHomeManager;
    // Set between a play tap and the level screen's opening, so a second tap changes nothing.
    bool entering_ = false;
};

} // namespace game
