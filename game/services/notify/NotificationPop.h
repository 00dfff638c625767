// The prompt after a won main level that asks for the permission to post notifications. OK runs
// the system request under the touch mask; a shown dialog that was allowed, a missing dialog, or
// the close button ends on the win popup (a missing dialog still without the permission first
// opens the app's notification settings); a dialog that was declined leaves the prompt open.
#pragma once

#include "engine/core/Object.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class NotificationPop : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ButtonCustomized> m_OkBtn;

    void OnCloseClick();
    void OnOkClick();

    const char* TypeName() const override { return "NotificationPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
};

} // namespace game
