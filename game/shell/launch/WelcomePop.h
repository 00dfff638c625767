// The first-start screen shown while privacy consent has not been given: its text carries the
// terms and privacy links, which open in the system browser; its Play button is the consent. Play
// records it, starts what waited for it and closes, after which the launcher opens the first
// screen. One instance, made under the launch canvas above the launch cover.
#pragma once

#include <functional>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ButtonCustomized.h"

namespace game {

class WelcomePop : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::RectTransform> m_RectTrans;
    engine::Ref<engine::Text> m_DescText;
    engine::Ref<ButtonCustomized> m_PlayBtn;
    engine::Ref<engine::Animation> m_Animation;
    std::function<void()> onPopCloseAction;

    static constexpr float CLOSE_WAIT_SECONDS_F = 0.15f;

    static void CreateInstance(engine::Transform* parent);
    static WelcomePop* Instance() { return instance.Get(); }
    // Shows the screen and keeps the close callback; with no instance the callback runs at once,
    // so the start goes on.
    static void Show(std::function<void()> onPopClose);

    void Init();
    void OnPointerClick(engine::PointerEventData& e) override;
    // The first accepted tap only: Play is then switched off until the screen is gone.
    void OnPlayBtnClick();

    void OnDestroy() override;
    const char* TypeName() const override { return "WelcomePop"; }
    static void RegisterType();

private:
    engine::Routine CloseRoutine();
    static inline engine::Ref<WelcomePop> instance;
    bool played_ = false;
};

} // namespace game
