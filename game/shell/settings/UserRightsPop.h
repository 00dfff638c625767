// The user-rights form: the player asks for their data to be deleted. The request goes to the
// backend, the data-collection consent is withdrawn on the device and towards every SDK, and the
// consent dialog is shown again. Opening it closes the privacy screen behind it.
#pragma once

#include "game/shell/settings/FormPop.h"

namespace game {

class UserRightsPop : public FormPop {
public:
    void SendUserRights() { OnOkClick(); }
    const char* TypeName() const override { return "UserRightsPop"; }
    static void RegisterType();

protected:
    void UIEnable(const UIParam& InParam) override;
    void Send(const std::string& text) override;
};

} // namespace game
