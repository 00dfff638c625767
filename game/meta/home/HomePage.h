// The home screen between levels. Its least form: the island area (empty until the island view
// fills it), the next level's number, the settings button and the play button, which changes to
// the level screen under the scene cover. Opened by the launcher it hides the launch cover;
// opened from the level screen or the win popup it hides the scene cover.
#pragma once

#include "engine/core/Object.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class HomePage : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_SettingBtn;
    engine::Ref<ButtonCustomized> m_PlayBtn;
    engine::Ref<LocalizationBind> m_LevelBind;

    void OnClickSetting();
    void OnClickPlay();
    void ChangePlayLevelValue();

    const char* TypeName() const override { return "HomePage"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;

private:
    void LoadSceneAndHideLoading();
    // Set between a play tap and the level screen's opening, so a second tap changes nothing.
    bool entering_ = false;
};

} // namespace game
