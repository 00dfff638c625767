// The controllers of the three ad kinds under the hub: each frame they reload an idle unit after
// its back-off, expire a stale interstitial or video, ask the SDK again about a fill it did not
// confirm, and free a show stuck without its close; the banner controller makes the banner unit
// for the device and carries display requests to it.
#pragma once

#include <cstdint>
#include <memory>

#include "game/services/ads/ADDefine.h"
#include "game/services/ads/AdRunState.h"
#include "game/services/ads/BaseBAD.h"
#include "game/services/ads/BaseIAD.h"
#include "game/services/ads/BaseVAD.h"

namespace game {

// The wait before the next load: none for the run's first load of a kind, 1 s after a success,
// 5 s per consecutive failure up to 60 s.
float GetDelayInterval(bool firstLoad, int32_t continueFailedCount);

// What the interstitial and rewarded controllers share: the load loop and the watchdogs.
class FullscreenADCtr {
public:
    virtual ~FullscreenADCtr() = default;

    void DoUpdate();
    void CheckForceFix();
    // After a resume: the over-time check runs on the next tick.
    void CheckFixOverTime() { lastCheckOverTimer = 31.0f; }

    float deltaTime = 0.0f;
    float lastCheckLoadTimer = 0.0f;
    float lastCheckOverTimer = 0.0f;
    float lastCheckFakeTimer = 0.0f;

protected:
    virtual FullscreenADUnit* Unit() const = 0;
    virtual AdRunState::Loop& Loop() const = 0;
    virtual void CheckFake() = 0;

private:
    void CheckNextLoad(FullscreenADUnit& unit);
    void CheckOverTime(FullscreenADUnit& unit);
    void CheckFixFake(FullscreenADUnit& unit);
};

class IADCtr final : public FullscreenADCtr {
public:
    IADCtr();
    ~IADCtr() override;

    bool HasIAD() const { return curIAD && curIAD->isValid(); }
    void ShowIAD(const engine::Action<std::string>& beforeAction, const FullscreenADUnit::TextAction& showedAction,
                 const FullscreenADUnit::TextAction& clickAction, const engine::Action<>& closeAction);
    static AdRunState::Loop& Loops() { return AdRunState::Get().iad; }
    static void AddADEvent(const engine::Action<bool>& action) { BaseIAD::OnADEvent() += action; }
    static void RemoveADEvent(const engine::Action<bool>& action) { BaseIAD::OnADEvent() -= action; }

    std::unique_ptr<BaseIAD> curIAD;

protected:
    FullscreenADUnit* Unit() const override { return curIAD.get(); }
    AdRunState::Loop& Loop() const override { return Loops(); }
    void CheckFake() override { curIAD->checkFakeIAD(); }
};

class VADCtr final : public FullscreenADCtr {
public:
    VADCtr();
    ~VADCtr() override;

    bool HasVAD() const { return curVAD && curVAD->isValid(); }
    void ShowVAD(const engine::Action<std::string>& beforeAction, const FullscreenADUnit::TextAction& showedAction,
                 const FullscreenADUnit::TextAction& rewardAction, const FullscreenADUnit::TextAction& clickAction,
                 const engine::Action<>& closeAction);
    static AdRunState::Loop& Loops() { return AdRunState::Get().vad; }
    static void AddADEvent(const engine::Action<bool>& action) { BaseVAD::OnADEvent() += action; }
    static void RemoveADEvent(const engine::Action<bool>& action) { BaseVAD::OnADEvent() -= action; }

    std::unique_ptr<BaseVAD> curVAD;

protected:
    FullscreenADUnit* Unit() const override { return curVAD.get(); }
    AdRunState::Loop& Loop() const override { return Loops(); }
    void CheckFake() override { curVAD->checkFakeVAD(); }
};

class BADCtr final {
public:
    BADCtr();

    void DoUpdate();
    // With the banner unit its show, hide or destroy; without one the request waits as the life status.
    static void ShowBAD();
    static void HideBAD();
    static void DestroyBAD();
    static BaseBAD* curBAD() { return AdRunState::Get().curBAD.get(); }
    static AdRunState::Loop& Loops() { return AdRunState::Get().bad; }
    static void AddADEvent(const engine::Action<BADEvent>& action) { BaseBAD::OnADEvent() += action; }
    static void RemoveADEvent(const engine::Action<BADEvent>& action) { BaseBAD::OnADEvent() -= action; }

    float lastCheckLoadTimer = 0.0f;
};

} // namespace game
