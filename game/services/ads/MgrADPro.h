// The hub between the ad policy and the ad units: it owns the interstitial, rewarded and banner
// controllers once the mediation SDK has started, ticks their load loops and watchdogs every frame
// from then on, frees a show stuck without its close on every tenth touch, and keeps the load
// switches and the banner's pending request that the policy sets before the SDK starts. The run's
// class-wide ad state lives and ends with it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Action.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/services/ads/ADCtrs.h"

namespace game {

class MgrADPro : public MonoSingleton<MgrADPro> {
public:
    static constexpr BindGameObjAttribute BindGameObj{"MgrADPro"};
    using BindGameObjClass = MgrADPro;
    using TextAction = FullscreenADUnit::TextAction;

    void Init();
    bool inited() const { return inited_; }

    void CheckLoadVAD() { VADCtr::Loops().BeginLoop = true; }
    void CheckLoadIAD() { IADCtr::Loops().BeginLoop = true; }
    void StopLoadIAD() { IADCtr::Loops().BeginLoop = false; }
    void CheckLoadBAD(const TextAction& clickAction);
    void StopLoadBAD() { BADCtr::Loops().BeginLoop = false; }

    bool HasVAD() const { return innerVAD && innerVAD->HasVAD(); }
    bool HasIAD() const { return innerIAD && innerIAD->HasIAD(); }
    void CheckShowVAD(const TextAction& rewardAction, const engine::Action<>& unreliable_closeAction,
                      const engine::Action<std::string>& beforeAction, const TextAction& showedAction,
                      const TextAction& clickAction);
    void CheckShowIAD(const engine::Action<>& unreliable_closeAction, const engine::Action<std::string>& beforeAction,
                      const TextAction& showedAction, const TextAction& clickAction);

    bool IsBannerShowing() const { return BaseBAD::lifeStatus() == BADLifeStatus::Showing; }
    // Without a banner unit (before Init, or none for this device) a request waits as the life status.
    void CheckShowBAD() { BADCtr::ShowBAD(); }
    void CheckHideBAD() { BADCtr::HideBAD(); }
    void CheckDestroyBAD() { BADCtr::DestroyBAD(); }
    float GetBannerAreaHeightInPixel(float marginPhonePixel) const;

    void RegisterRewardVideoEvent(const engine::Action<bool>& action) { VADCtr::AddADEvent(action); }
    void UnRegisterRewardVideoEvent(const engine::Action<bool>& action) { VADCtr::RemoveADEvent(action); }
    void RegisterInterstitialEvent(const engine::Action<bool>& action) { IADCtr::AddADEvent(action); }
    void UnRegisterInterstitialEvent(const engine::Action<bool>& action) { IADCtr::RemoveADEvent(action); }
    void RegisterBannerEvent(const engine::Action<BADEvent>& action) { BADCtr::AddADEvent(action); }
    void UnRegisterBannerEvent(const engine::Action<BADEvent>& action) { BADCtr::RemoveADEvent(action); }

    IADCtr* iadCtr() const { return innerIAD.get(); }
    VADCtr* vadCtr() const { return innerVAD.get(); }
    int32_t TouchCount() const { return touchCount; }
    bool Crashed() const { return crashed; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    const char* TypeName() const override { return "MgrADPro"; }

private:
    void AutoCheckForceFix();

    bool inited_ = false;
    std::unique_ptr<VADCtr> innerVAD;
    std::unique_ptr<IADCtr> innerIAD;
    std::unique_ptr<BADCtr> innerBAD;
    int32_t touchCount = 0;
    int32_t lastInputTouchCount = 0;
    bool crashed = false;
    // Only the live hub ends the run's ad state, not a second copy removing itself.
    bool ownsRunState_ = false;
};

} // namespace game
