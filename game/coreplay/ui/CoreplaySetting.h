// The settings panel of a level: sound and vibration switches, the way home, and closing by its own
// button or a tap on its shadow. The level clock stands still while it is open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/shell/ui/ButtonCustomized.h"

namespace game {

class GamePanel;

class CoreplaySetting : public engine::Behaviour {
public:
    engine::Ref<ButtonCustomized> m_SettingBtn;
    engine::Ref<ButtonCustomized> m_SoundBtn;
    engine::Ref<ButtonCustomized> m_VibrateBtn;
    engine::Ref<ButtonCustomized> m_HomeBtn;
    engine::Ref<ButtonCustomized> m_ShadowBtn;
    engine::Ref<engine::GameObject> m_SoundSlash;
    engine::Ref<engine::GameObject> m_VibrateSlash;

    void Init(GamePanel* InGamePanel);
    void ToShow();
    void ToHide();
    void OnHide();
    void OnWillShow();
    void UpdateSoundBtn();
    void UpdateVibrateBtn();
    void OnSoundClicked();
    void OnVibrateClicked();
    void OnHomeClicked();
    bool IsShown() const;

    const char* TypeName() const override { return "CoreplaySetting"; }
    static void RegisterType();

private:
    engine::Ref<GamePanel> gamePanel;
};

} // namespace game
