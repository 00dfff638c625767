// The screen of a level. Its least form, until the level view fills it: it takes over from the
// cover that brought it in (the launch cover when the launcher opens it, the scene cover when the
// home page does), holding a touch mask until that cover is gone.
#pragma once

#include "game/shell/ui/UIBase.h"

namespace game {

class GamePanel : public UIBase {
public:
    const char* TypeName() const override { return "GamePanel"; }
    static void RegisterType();

protected:
    void UIWillShow(const UIParam& InParam) override;
};

} // namespace game
