// The game's own button: a shortest time between accepted clicks, a click sound, press and release
// clips, and click, down and up events. Screens of every module bind their buttons with
// SetClickEvent.
#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class ButtonCustomized : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
public:
    float m_ClickIntervalTime = 0.1f;
    bool m_PlaySound = true;
    // The SoundId of the click; 0 is ui_click.
    int32_t onClickSound = 0;
    engine::Ref<engine::Animation> m_BindAnim;
    std::string m_DownAnimClipName;
    std::string m_UpAnimClipName;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    engine::Event<>& OnClick() { return m_OnClick; }
    engine::Event<>& OnDown() { return m_OnDown; }
    engine::Event<>& OnUp() { return m_OnUp; }
    // Drops every click listener and adds this one.
    void SetClickEvent(const engine::Action<>& action);

    // Where a click's sound goes; the audio layer sets it, and nothing plays without it.
    static engine::Action<int32_t>& ClickSoundPlayer();

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    const char* TypeName() const override { return "ButtonCustomized"; }
    static void RegisterType();

private:
    void PlayClip(const std::string& clip);

    bool interactable = true;
    engine::Event<> m_OnClick;
    engine::Event<> m_OnDown;
    engine::Event<> m_OnUp;
    double time = 0.0;
};

} // namespace game
