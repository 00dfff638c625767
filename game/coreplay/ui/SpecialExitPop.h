// Asks before a special level is left from the settings panel: Yes gives the level up and goes to
// the home page, No or Close goes back to the level with the settings panel still open.
#pragma once

#include "engine/core/Object.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class SpecialExitPop : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ButtonCustomized> m_YesBtn;
    engine::Ref<ButtonCustomized> m_NoBtn;

    void CloseWindow();
    void OnYesClick();

    const char* TypeName() const override { return "SpecialExitPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
};

} // namespace game
