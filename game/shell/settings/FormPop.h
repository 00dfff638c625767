// The base of the two text forms (feedback and user rights): the input emptied and the tip hidden
// at every showing, the placeholder in the player's language, and OK that sends the text, shows
// the confirmation and closes the form a second later. OK acts once per showing, and a form closed
// by hand drops its pending close, so a new showing is not closed by an old timer.
#pragma once

#include <string>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/framework/localization/LocalizationType.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class FormPop : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ButtonCustomized> m_OkBtn;
    engine::Ref<engine::InputField> m_InputFiled;
    engine::Ref<engine::GameObject> m_TipObj;
    engine::Ref<engine::Text> m_PlaceHolder;

    static constexpr float CLOSE_DELAY_SECONDS_F = 1.0f;
    static constexpr const char* PLACEHOLDER_KEY_S = "setting_placeholder";

    void CloseWindow();
    void OnOkClick();
    void UpdatePlaceHolder(LocalizationType type);
    // The pending close's timer, -1 when none.
    int32_t PendingCloseId() const { return closeTimerId_; }

    // The form's prefab fields, for its two screens' registrations (FormPopFields.h).
    template <class T> static void RegisterFormFields(engine::TypeRegistry::Builder<T>& b);

protected:
    // Sends a text that is not empty.
    virtual void Send(const std::string& text) = 0;
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIDisabled() override;

private:
    void CancelPendingClose();
    int32_t closeTimerId_ = -1;
    bool sent_ = false;
};

} // namespace game
