/*
 * Runs a one-field form: showing it resets the field, OK hands the text to the subclass's Send,
 * and a timer closes the form after the tip has been up for a while. The flag sent_ and the timer
 * id carry the state between these steps, and showing, closing and disabling the form each cancel
 * a timer that still waits.
 */
#include "game/shell/settings/FormPop.h"

#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/time/TimerManager.h"

namespace game {

void FormPop::UIAwake(const UIParam& /*InParam*/) {
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&FormPop::CloseWindow>(this));
    if (m_OkBtn) m_OkBtn->SetClickEvent(engine::Action<>::Bind<&FormPop::OnOkClick>(this));
}

void FormPop::UIWillShow(const UIParam& /*InParam*/) {
    // A timer left from an earlier showing would otherwise close the form just opened.
    CancelPendingClose();
    sent_ = false;
    if (m_InputFiled) m_InputFiled->SetText("");
    if (m_TipObj) m_TipObj->SetActive(false);
    UpdatePlaceHolder(LocalizationManager::Instance().Localization());
    AppEventHub::Instance().Register(AppEvent::OnLocalizationUpdated,
                                     engine::Action<LocalizationType>::Bind<&FormPop::UpdatePlaceHolder>(this), 0);
}

void FormPop::UIDisabled() {
    CancelPendingClose();
    // Must bind the same method and object as the registration in UIWillShow for the two to match.
    AppEventHub::Instance().UnRegister(AppEvent::OnLocalizationUpdated,
                                       engine::Action<LocalizationType>::Bind<&FormPop::UpdatePlaceHolder>(this));
}

void FormPop::UpdatePlaceHolder(LocalizationType /*type*/) {
    if (m_PlaceHolder) m_PlaceHolder->SetText(LocalizationManager::Instance().GetText(PLACEHOLDER_KEY_S));
}

void FormPop::CloseWindow() {
    CancelPendingClose();
    Close();
}

void FormPop::OnOkClick() {
    if (sent_) return;
    const std::string text = m_InputFiled ? m_InputFiled->text() : std::string();
    if (text.empty()) {
        // OK on an empty field acts as the close button, with no Send and no tip.
        CloseWindow();
        return;
    }
    // Further taps during the closing delay send nothing more; UIWillShow clears the flag.
    sent_ = true;
    Send(text);
    if (m_TipObj) m_TipObj->SetActive(true);
    // The form may be destroyed before the timer fires, so the callback holds a reference it can
    // test, not a bare pointer.
    engine::Ref<FormPop> self(this);
    closeTimerId_ = TimerManager::Instance()->StartTrigger(CLOSE_DELAY_SECONDS_F, engine::Action<>([self] {
        FormPop* form = self.Get();
        if (form == nullptr) return;
        // Cleared before Close, so that a cancel made while closing finds no timer to stop.
        form->closeTimerId_ = -1;
        form->Close();
    }));
}

void FormPop::CancelPendingClose() {
    // A negative id means that no timer waits.
    if (closeTimerId_ < 0) return;
    // Asks first whether the manager exists, as the form may be disabled when it is already gone.
    if (TimerManager::HasInstance()) TimerManager::Instance()->CancelTrigger(closeTimerId_);
    closeTimerId_ = -1;
}

} // namespace game
