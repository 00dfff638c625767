/*
 * Turns pointer events into clip playback, a click sound and the down, up and click callbacks.
 * Clicks pass two gates, the interactable flag and a minimum interval measured in unscaled time,
 * before anything is played or called.
 */
#include "game/shell/ui/ButtonCustomized.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/shell/audio/AudioManager.h"

namespace game {

// One player is shared by all buttons and created at first use. It is returned by reference, so
// assigning to it changes the sound handling for every button.
engine::Action<int32_t>& ButtonCustomized::ClickSoundPlayer() {
    static engine::Action<int32_t> player([](int32_t id) {
        AudioManager::Instance()->PlaySound(static_cast<SoundId>(id));
    });
    return player;
}

void ButtonCustomized::Awake() {
    // A click right after the button appears is ignored too.
    time = engine::Time::unscaledTime();
}

void ButtonCustomized::SetClickEvent(const engine::Action<>& action) {
    // Earlier click handlers are dropped, so the given action is the only one left.
    m_OnClick.Clear();
    m_OnClick += action;
}

void ButtonCustomized::PlayClip(const std::string& clip) {
    engine::Animation* anim = m_BindAnim.Get();
    if (anim == nullptr) return;
    if (anim->isPlaying()) anim->Stop();
    anim->Play(clip);
}

void ButtonCustomized::OnPointerDown(engine::PointerEventData& /*e*/) {
    if (!interactable) return;
    PlayClip(m_DownAnimClipName);
    m_OnDown();
}

void ButtonCustomized::OnPointerUp(engine::PointerEventData& /*e*/) {
    if (interactable) PlayClip(m_UpAnimClipName);
    // Runs even when the button is not interactable, so a press that began before it was switched
    // off still gets its release.
    m_OnUp();
}

void ButtonCustomized::OnPointerClick(engine::PointerEventData& /*e*/) {
    if (!interactable) return;
    const double now = engine::Time::unscaledTime();
    // Compared in float like the interval itself, so a click exactly the interval later counts.
    if (static_cast<float>(now - time) < m_ClickIntervalTime) return;
    // Only an accepted click moves the mark. With an interval of 0.5, clicks at 0.3 and 0.6 after
    // an accepted one are ignored and accepted. It moves before the handlers run, so a click
    // raised inside one is measured from this click.
    time = now;
    if (m_PlaySound && ClickSoundPlayer()) ClickSoundPlayer()(onClickSound);
    m_OnClick();
}

void ButtonCustomized::OnDisable() {
    // Hiding the button in mid-clip could leave the animated object scaled, so its scale is put
    // back to 1.
    if (engine::Animation* anim = m_BindAnim.Get()) anim->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void ButtonCustomized::RegisterType() {
    engine::TypeRegistry::Register<ButtonCustomized>("ButtonCustomized")
        .Field("m_ClickIntervalTime", &ButtonCustomized::m_ClickIntervalTime)
        .Field("m_PlaySound", &ButtonCustomized::m_PlaySound)
        .Field("onClickSound", &ButtonCustomized::onClickSound)
        .Field("m_DownAnimClipName", &ButtonCustomized::m_DownAnimClipName)
        .Field("m_UpAnimClipName", &ButtonCustomized::m_UpAnimClipName)
        .Field("interactable", &ButtonCustomized::SetInteractable)
        .Reference("m_BindAnim", &ButtonCustomized::m_BindAnim);
}

} // namespace game
