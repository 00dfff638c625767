// The special-level offer after a win: play the special level or skip it. Opening it sends the win
// popup below away; either answer starts the next level at once on the level screen below.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class SpecialRecommondPop : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_PlayBtn;
    engine::Ref<ButtonCustomized> m_SkipBtn;

    void OnPlayBtnClicked();
    void OnSkipBtnClicked();

    const char* TypeName() const override { return "SpecialRecommondPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    engine::Routine UIOpenAnim() override;
};

} // namespace game
