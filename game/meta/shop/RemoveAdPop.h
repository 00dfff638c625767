// The offer to remove optional adverts for a price; it closes by itself once they are removed.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class RemoveAdPop : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ButtonCustomized> m_YesBtn;
    engine::Ref<engine::Text> m_Text;

    void OnYesClick();
    void CloseWindow();

    const char* TypeName() const override { return "RemoveAdPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIDisabled() override;
};

} // namespace game
