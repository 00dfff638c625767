// The demo screen shown as the first Bottom screen until the home page exists: its play button
// runs the scene cover in and out, its build button shows the global tip; both click with their
// sound.
#pragma once

#include "game/shell/ui/UIBase.h"

namespace game {

class DemoPage : public UIBase {
public:
    static constexpr float TIP_POS_Y_F = -300.0f;
    const char* TypeName() const override { return "DemoPage"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
};

} // namespace game
