// The rewarded-video unit: the interstitial's status machine plus the reward, which is granted on
// close when the SDK reported it or the video was shown longer than the admission time, always
// before the close action.
#pragma once

#include <memory>

#include "game/services/ads/ADCallback.h"
#include "game/services/ads/FullscreenADUnit.h"

namespace game {

class BaseVAD;

class VADCallbackHandler final : public ADCallback::VADCallback {
public:
    explicit VADCallbackHandler(BaseVAD* InParent) : parent(InParent) {}
    void onAdLoaded(const std::string& network, const std::string& msg) override;
    void onAdFailedToLoad(const std::string& msg) override;
    void onAdShowed(const std::string& network, const std::string& msg) override;
    void onAdFailedToShow(const std::string& network, const std::string& msg) override;
    void onAdRewarded(const std::string& network, const std::string& msg) override;
    void onAdClosed(const std::string& network) override;
    void onAdClicked(const std::string& network, const std::string& msg) override;
    void onAdInfoChanged(const std::string& network) override;

    BaseVAD* parent;
};

class BaseVAD : public FullscreenADUnit {
public:
    ~BaseVAD() override;

    const std::shared_ptr<VADCallbackHandler> radCallback;
    TextAction rewardAction;
    bool rewarded = false;
    std::string rewardNetwork;
    std::string rewardMsg;

    void show(const engine::Action<std::string>& beforeAction, const TextAction& showedAction,
              const TextAction& rewardAction, const TextAction& clickAction, const engine::Action<>& closeAction);
    void checkFakeVAD();
    void OnRewarded(const std::string& network, const std::string& msg);

    // true when a video becomes loaded, false when one starts showing or expires.
    static engine::Event<bool>& OnADEvent();

protected:
    explicit BaseVAD(std::string unitId);
    void RaiseEvent(bool available) override;
    void BeforeCloseAction() override;
};

} // namespace game
