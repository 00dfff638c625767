// The popup through which the player fetches the remote bundles a feature needs: one button that
// starts the download, a progress bar while it runs, then the confirmation or the retry. It takes
// its parameter at every showing, so a reused popup fetches its new caller's bundles; hiding it
// cancels the download, drops its callbacks and ignores any that still arrive, and the follow-up
// runs at most once per successful download.
#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/CustomProgress.h"
#include "game/shell/ui/DownloadUIData.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class DownloadPop : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ButtonCustomized> m_BottomBtn;
    engine::Ref<CustomProgress> m_LoadProgress;
    engine::Ref<LocalizationBind> m_TextBind;
    // The button's mark, one for each of its words.
    engine::Ref<engine::GameObject> m_DownloadIcon;
    engine::Ref<engine::GameObject> m_OkIcon;
    engine::Ref<engine::GameObject> m_RetryIcon;

    std::optional<DownloadUIData> downloadUIData;
    DownloadState downloadState = DownloadState::DownloadReady;

    void CloseWindow();
    void OnBottomBtnClick();
    void OnCompleted();
    void OnDownloadFailed();
    void UpdateDownloadProgress(float progress);

    const char* TypeName() const override { return "DownloadPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIDisabled() override;

private:
    void TakeParam(const UIParam& InParam);
    void UpdateUI();
    void StartDownload();
    void CancelDownload();
    // A download of this showing is running: its callbacks are still wanted.
    bool listening_ = false;
    bool followUpDone_ = false;
};

} // namespace game
