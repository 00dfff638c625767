/*
 * Runs the popup as a small state machine, ready, going, then succeeded or failed, with UpdateUI
 * drawing the current state. Each showing takes its parameter afresh and returns to ready, and the
 * bottom button starts, retries or confirms depending on the state. listening_ is raised just
 * before a download is requested and lowered by its completion, its failure or a cancel, so
 * reports after that are ignored. Closing cancels first and runs the follow-up only after a
 * success.
 */
#include "game/shell/ui/DownloadPop.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/framework/log/LogUtil.h"
#include "game/shell/ui/UIBaseFields.h"

namespace game {
namespace {

using Callback = ABDownloadMgr::Callback;
using Progress = ABDownloadMgr::Progress;

} // namespace

void DownloadPop::TakeParam(const UIParam& InParam) {
    // The pointer form of any_cast gives null for an empty or different parameter instead of
    // throwing. The old data is then cleared, so a reused popup cannot fetch its previous caller's
    // bundles.
    if (const auto* data = std::any_cast<DownloadUIData>(&InParam)) {
        downloadUIData = *data;
    } else {
        downloadUIData.reset();
    }
}

void DownloadPop::UIAwake(const UIParam& InParam) {
    TakeParam(InParam);
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&DownloadPop::CloseWindow>(this));
    if (m_BottomBtn) m_BottomBtn->SetClickEvent(engine::Action<>::Bind<&DownloadPop::OnBottomBtnClick>(this));
}

void DownloadPop::UIWillShow(const UIParam& InParam) {
    TakeParam(InParam);
    downloadState = DownloadState::DownloadReady;
    // Cleared per showing, or a reused popup would skip its new caller's follow-up.
    followUpDone_ = false;
    UpdateUI();
}

void DownloadPop::UpdateUI() {
    const bool going = downloadState == DownloadState::DownloadGoing;
    if (m_BottomBtn) m_BottomBtn->gameObject()->SetActive(!going);
    if (m_LoadProgress) m_LoadProgress->gameObject()->SetActive(going);
    const auto show = [](const engine::Ref<engine::GameObject>& icon, bool shown) {
        if (icon) icon->SetActive(shown);
    };
    show(m_DownloadIcon, downloadState == DownloadState::DownloadReady);
    show(m_OkIcon, downloadState == DownloadState::DownloadSuccessed);
    show(m_RetryIcon, downloadState == DownloadState::DownloadFailed);
    if (!m_TextBind) return;
    switch (downloadState) {
    case DownloadState::DownloadReady:
        m_TextBind->ChangeKey("common_download");
        break;
    case DownloadState::DownloadSuccessed:
        m_TextBind->ChangeKey("common_ok");
        break;
    case DownloadState::DownloadFailed:
        m_TextBind->ChangeKey("common_reload");
        break;
    // The button is hidden while fetching, so its text stays as it was.
    case DownloadState::DownloadGoing:
        break;
    }
}

void DownloadPop::OnBottomBtnClick() {
    switch (downloadState) {
    case DownloadState::DownloadReady:
    // A retry is a plain new start with the same address list.
    case DownloadState::DownloadFailed:
        StartDownload();
        break;
    case DownloadState::DownloadSuccessed:
        CloseWindow();
        break;
    case DownloadState::DownloadGoing:
        break;
    }
}

void DownloadPop::StartDownload() {
    // The state is not a success here, so CloseWindow runs no follow-up.
    if (!downloadUIData || downloadUIData->resAddressList.empty()) {
        LogUtil::LogError("Download Address List is Empty", LogModule::DownloadPop);
        CloseWindow();
        return;
    }
    downloadState = DownloadState::DownloadGoing;
    UpdateUI();
    if (m_LoadProgress) m_LoadProgress->UpdateProgress(0.0f);
    // Raised before the request, so a callback that arrives during the call itself is still heard.
    listening_ = true;
    ABDownloadMgr::DownloadRemoteAssetAsync(downloadUIData->resAddressList, {},
                                            Callback::Bind<&DownloadPop::OnCompleted>(this),
                                            Callback::Bind<&DownloadPop::OnDownloadFailed>(this),
                                            Progress::Bind<&DownloadPop::UpdateDownloadProgress>(this));
}

void DownloadPop::UpdateDownloadProgress(float progress) {
    if (!listening_) return;
    if (m_LoadProgress) m_LoadProgress->UpdateProgress(progress);
}

void DownloadPop::OnCompleted() {
    if (!listening_) return;
    listening_ = false;
    // Must be set before CloseWindow, which reads the state to decide on the follow-up.
    downloadState = DownloadState::DownloadSuccessed;
    if (downloadUIData && downloadUIData->NeedCloseWhenSuccess) {
        CloseWindow();
        // UpdateUI is skipped on this path, so the full bar stays up while the popup closes and
        // the confirm button does not flash in.
        return;
    }
    UpdateUI();
}

void DownloadPop::OnDownloadFailed() {
    if (!listening_) return;
    listening_ = false;
    downloadState = DownloadState::DownloadFailed;
    UpdateUI();
}

void DownloadPop::CloseWindow() {
    // The close animation runs for a while before the popup is hidden: a download still fetching
    // is cancelled now, so nothing it reports in between reaches a popup that is going away.
    CancelDownload();
    Close();
    if (downloadState != DownloadState::DownloadSuccessed || followUpDone_) return;
    // Set before the call, so a follow-up that closes the popup again does not run a second time.
    followUpDone_ = true;
    if (downloadUIData && downloadUIData->onCloseIfSuccessed) downloadUIData->onCloseIfSuccessed();
}

void DownloadPop::UIDisabled() {
    // Covers a popup hidden without CloseWindow. After CloseWindow, listening_ is already down and
    // the callbacks are not removed twice.
    CancelDownload();
}

void DownloadPop::CancelDownload() {
    // Remembered before the flag drops, because only a running download has callbacks to remove.
    const bool wasListening = listening_;
    listening_ = false;
    if (!downloadUIData || downloadUIData->resAddressList.empty()) return;
    // The first address stands for the whole list in both calls below.
    const std::string& first = downloadUIData->resAddressList.front();
    if (wasListening) {
        ABDownloadMgr::RemoveLoadingCallback(first, {}, Callback::Bind<&DownloadPop::OnCompleted>(this),
                                             Callback::Bind<&DownloadPop::OnDownloadFailed>(this),
                                             Progress::Bind<&DownloadPop::UpdateDownloadProgress>(this));
    }
    ABDownloadMgr::CancelDownloadByHandle(first);
}

void DownloadPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<DownloadPop>("DownloadPop");
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &DownloadPop::m_CloseBtn)
        .Reference("m_BottomBtn", &DownloadPop::m_BottomBtn)
        .Reference("m_LoadProgress", &DownloadPop::m_LoadProgress)
        .Reference("m_TextBind", &DownloadPop::m_TextBind)
        .Reference("m_DownloadIcon", &DownloadPop::m_DownloadIcon)
        .Reference("m_OkIcon", &DownloadPop::m_OkIcon)
        .Reference("m_RetryIcon", &DownloadPop::m_RetryIcon);
}

} // namespace game
