/*
 * Runs the three ad controllers from the engine's frame, pause and destroy calls. Init creates
 * them, Update ticks them and then counts touches, and a return from the background triggers their
 * over-time checks. Show requests are passed through to the controllers, while the load switch and
 * banner click action go into class-wide state that needs no controller.
 */
#include "game/services/ads/MgrADPro.h"

#include <exception>

#include "engine/input/Input.h"
#include "game/services/ads/ADConfig.h"
#include "game/services/ads/AdConst.h"
#include "game/services/ads/AdSdkLog.h"

namespace game {

void MgrADPro::Init() {
    // A second call must not replace controllers that may have a show in progress. The flag is set
    // last, so the methods that test inited_ use the pointers without null checks.
    if (inited_) return;
    innerVAD = std::make_unique<VADCtr>();
    innerIAD = std::make_unique<IADCtr>();
    innerBAD = std::make_unique<BADCtr>();
    inited_ = true;
}

void MgrADPro::CheckLoadBAD(const TextAction& clickAction) {
    BADCtr::Loops().BeginLoop = true;
    BaseBAD::clickAction() = clickAction;
}

// Before Init the request is dropped and none of its actions runs. The actions are passed on in a
// different order, and three share one type, so a mix-up would still compile.
void MgrADPro::CheckShowVAD(const TextAction& rewardAction, const engine::Action<>& unreliable_closeAction,
                            const engine::Action<std::string>& beforeAction, const TextAction& showedAction,
                            const TextAction& clickAction) {
    if (innerVAD) innerVAD->ShowVAD(beforeAction, showedAction, rewardAction, clickAction, unreliable_closeAction);
}

void MgrADPro::CheckShowIAD(const engine::Action<>& unreliable_closeAction,
                            const engine::Action<std::string>& beforeAction, const TextAction& showedAction,
                            const TextAction& clickAction) {
    if (innerIAD) innerIAD->ShowIAD(beforeAction, showedAction, clickAction, unreliable_closeAction);
}

float MgrADPro::GetBannerAreaHeightInPixel(float marginPhonePixel) const {
    return ADConfig::BannerHeightInPixel() + marginPhonePixel;
}

void MgrADPro::Awake() {
    MonoSingleton<MgrADPro>::Awake();
    ownsRunState_ = IsStillAlive();
}

void MgrADPro::Update() {
    if (!inited_) return;
    innerVAD->DoUpdate();
    innerIAD->DoUpdate();
    innerBAD->DoUpdate();
    AutoCheckForceFix();
}

void MgrADPro::AutoCheckForceFix() {
    // The engine's touch count holds the held left mouse button too: on the desktop the mouse is
    // the finger, and a show stuck without its close must be freed by clicks as by taps.
    const int32_t c = engine::Input::touchCount();
    // Counts only the step from no touch to some touch. Touch counts of 0, 1, 2, 1, 0, 1 over six
    // frames make two touches; holding or adding a finger makes none.
    if (!crashed && c >= 1 && lastInputTouchCount == 0) {
        ++touchCount;
        if (touchCount % static_cast<int32_t>(AdConst::FORCEFIX_STEP_INTERVAL) == 0) {
            try {
                innerIAD->CheckForceFix();
                innerVAD->CheckForceFix();
            } catch (const std::exception& e) {
                // One exception ends this check for good, while the controllers' updates go on.
                crashed = true;
                AdSdkLog::LogError(std::string("Error in AutoCheckForceFix: ") + e.what());
            }
        }
    }
    lastInputTouchCount = c;
}

void MgrADPro::OnApplicationPause(bool paused) {
    // Only the return from the background matters, and before Init there are no controllers to
    // ask.
    if (paused || !inited_) return;
    innerIAD->CheckFixOverTime();
    innerVAD->CheckFixOverTime();
}

void MgrADPro::OnDestroy() {
    MonoSingleton<MgrADPro>::OnDestroy();
    if (!ownsRunState_) return;
    // The controllers go before the run's class-wide state they register with.
    innerBAD.reset();
    innerIAD.reset();
    innerVAD.reset();
    AdRunState::Reset();
}

} // namespace game
