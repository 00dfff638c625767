// The hub between the ad policy and the ad units, as it stands before the mediation SDK has
// started: the load switches of the three ad kinds and the banner's pending request are recorded
// (the units carry them out once the hub is initialised), no interstitial or video is ready, and
// show calls do nothing.
#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "game/framework/core/Singleton.h"

namespace game {

enum class BADLifeStatus : int32_t {
    None = 0,
    PrepareToShow = 1,
    Showing = 2,
    PrepareToHide = 3,
    Hiding = 4,
    PrepareToDestroy = 5,
    Destroy = 6
};

class MgrADPro : public Singleton<MgrADPro> {
public:
    // The banner height when the device is not recognised.
    static constexpr float BANNER_AREA_DEFAULT_IN_PIXEL = 150.0f;

    bool inited() const { return inited_; }

    void CheckLoadVAD() { vadBeginLoop_ = true; }
    void CheckLoadIAD() { iadBeginLoop_ = true; }
    void StopLoadIAD() { iadBeginLoop_ = false; }
    void CheckLoadBAD(const engine::Action<>& clickAction) {
        badBeginLoop_ = true;
        badClickAction_ = clickAction;
    }
    void StopLoadBAD() { badBeginLoop_ = false; }
    bool VADBeginLoop() const { return vadBeginLoop_; }
    bool IADBeginLoop() const { return iadBeginLoop_; }
    bool BADBeginLoop() const { return badBeginLoop_; }
    const engine::Action<>& BADClickAction() const { return badClickAction_; }

    bool HasVAD() const { return false; }
    bool HasIAD() const { return false; }
    // Without units there is nothing to show and none of the actions runs.
    void CheckShowVAD(const engine::Action<>& /*rewardAction*/, const engine::Action<>& /*closeAction*/,
                      const engine::Action<>& /*beforeAction*/, const engine::Action<>& /*showedAction*/,
                      const engine::Action<>& /*clickAction*/) {}
    void CheckShowIAD(const engine::Action<>& /*closeAction*/, const engine::Action<>& /*beforeAction*/,
                      const engine::Action<>& /*showedAction*/, const engine::Action<>& /*clickAction*/) {}

    // Without a banner unit a request waits as the banner's life status.
    bool IsBannerShowing() const { return badLifeStatus_ == BADLifeStatus::Showing; }
    void CheckShowBAD() { badLifeStatus_ = BADLifeStatus::PrepareToShow; }
    void CheckHideBAD() { badLifeStatus_ = BADLifeStatus::PrepareToHide; }
    void CheckDestroyBAD() { badLifeStatus_ = BADLifeStatus::PrepareToDestroy; }
    BADLifeStatus BannerLifeStatus() const { return badLifeStatus_; }
    float GetBannerAreaHeightInPixel(float marginPhonePixel) const {
        return BANNER_AREA_DEFAULT_IN_PIXEL + marginPhonePixel;
    }

    // Listeners of the rewarded units' availability (true: a video became ready).
    void RegisterRewardVideoEvent(const engine::Action<bool>& action) { rewardVideoEvent_ += action; }
    void UnRegisterRewardVideoEvent(const engine::Action<bool>& action) { rewardVideoEvent_ -= action; }
    // What a rewarded unit raises when a video becomes loaded, starts showing or expires.
    void RaiseRewardVideoEvent(bool hasVAD) const { rewardVideoEvent_.Invoke(hasVAD); }

private:
    friend class Singleton<MgrADPro>;
    MgrADPro() = default;

    bool inited_ = false;
    bool vadBeginLoop_ = false;
    bool iadBeginLoop_ = false;
    bool badBeginLoop_ = false;
    engine::Action<> badClickAction_;
    BADLifeStatus badLifeStatus_ = BADLifeStatus::None;
    engine::Event<bool> rewardVideoEvent_;
};

} // namespace game
