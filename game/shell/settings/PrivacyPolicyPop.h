// The privacy screen: the version, the privacy page in the system browser and the way to the
// user-rights form.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class PrivacyPolicyPop : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ButtonCustomized> m_PrivacyPolicyBtn;
    engine::Ref<ButtonCustomized> m_UserRightsBtn;
    engine::Ref<engine::Text> m_VersionText;

    void CloseWindow();
    void OpenPrivacyPolicy();
    void OpenUserRights();

    const char* TypeName() const override { return "PrivacyPolicyPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
};

} // namespace game
