#include "game/services/notify/NotificationPop.h"

#include "engine/assets/TypeRegistry.h"
#include "game/services/notify/InAppNotificationCtr.h"
#include "game/services/notify/NotificationSender.h"
#include "game/shell/launch/AppFocusCtrl.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void NotificationPop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&NotificationPop::OnCloseClick>(this));
    if (m_OkBtn) m_OkBtn->SetClickEvent(engine::Action<>::Bind<&NotificationPop::OnOkClick>(this));
}

void NotificationPop::OnCloseClick() {
    UIManager* ui = UIManager::Instance();
    ui->Close(this);
    ui->Open(UIView::WinPop, UIView::None, {}, true);
}

void NotificationPop::OnOkClick() {
    // The return from the system dialog is not a warm start.
    AppFocusCtrl::Instance().SetLoseFocusType(AppLeaveReason::Notif);
    UIManager::Instance()->AddTouchMask();
    const engine::Ref<NotificationPop> self(this);
    const engine::Action<> onSuccess([self] {
        const bool allowed = NotificationSender::CheckNotifyIsAllowed();
        UIManager::Instance()->RemoveTouchMask();
        // Declined in the dialog: the prompt stays, to be asked again or closed.
        NotificationPop* pop = self.Get();
        if (allowed && pop != nullptr) pop->OnCloseClick();
    });
    const engine::Action<> onFail([self] {
        const bool allowed = NotificationSender::CheckNotifyIsAllowed();
        UIManager::Instance()->RemoveTouchMask();
        // No dialog came: the system asks no more, so the app's settings page is where to allow it.
        if (!allowed) NotificationSender::JumpToAppNotifyPermissionRequest();
        if (NotificationPop* pop = self.Get()) pop->OnCloseClick();
    });
    InAppNotificationCtr::Instance()->InAppNotification(onSuccess, onFail);
}

void NotificationPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<NotificationPop>("NotificationPop");
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &NotificationPop::m_CloseBtn).Reference("m_OkBtn", &NotificationPop::m_OkBtn);
}

} // namespace game
