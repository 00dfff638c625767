// The popup after a win that reached a level theme: the new theme's picture, and the choice to put
// it in use ("change") or keep the background ("collect"). Either starts the next level and flies
// the picture away to the level screen's theme button.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/coreplay/view/FlyObject.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class ThemePop : public UIBase {
public:
    static constexpr const char* FadeOutAniName = "FadeOut";
    static constexpr float FLY_DELAY_F = 0.1f;

    engine::Ref<engine::Image> m_ThemeImg;
    engine::Ref<ButtonCustomized> m_ChangeBtn;
    engine::Ref<ButtonCustomized> m_CollectBtn;
    engine::Ref<FlyObject> m_FlyThemeObj;
    engine::Ref<engine::Animation> m_FadeAni;
    int32_t themeId = 0;

    void OnChangeClick();
    void OnCollectClick();

    // Between the start of an answer and the popup's close.
    bool Answering() const { return flyCor_.has_value() || choosing_; }
    const std::string& HeldThumbKey() const { return thumbKey_; }

    const char* TypeName() const override { return "ThemePop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIDisabled() override;
    engine::Routine UIOpenAnim() override;

private:
    // What "change" does once the background is on the device.
    void ChangeLogic();
    void StartFly();
    engine::Routine FlyRoutine();

    std::optional<engine::RoutineId> flyCor_;
    // An answer was given and waits for its background download.
    bool choosing_ = false;
    std::string thumbKey_;
};

} // namespace game
