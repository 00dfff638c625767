// The interstitial unit: the game's status of one interstitial slot over the SDK, with the actions
// a show was given, and the callback object through which the concrete unit reports the SDK's events.
#pragma once

#include <memory>

#include "game/services/ads/ADCallback.h"
#include "game/services/ads/FullscreenADUnit.h"

namespace game {

class BaseIAD;

class BaseIADCallback final : public ADCallback::IADCallback {
public:
    explicit BaseIADCallback(BaseIAD* InParent) : parent(InParent) {}
    void onAdLoaded(const std::string& network, const std::string& msg) override;
    void onAdFailedToLoad(const std::string& msg) override;
    void onAdShowed(const std::string& network, const std::string& msg) override;
    void onAdFailedToShow(const std::string& network, const std::string& msg) override;
    void onAdClosed(const std::string& network) override;
    void onAdClicked(const std::string& network, const std::string& msg) override;
    void onAdInfoChanged(const std::string& network) override;

    BaseIAD* parent;
};

class BaseIAD : public FullscreenADUnit {
public:
    ~BaseIAD() override;

    // The callback object outlives the unit in the SDK's hands; it then only logs.
    const std::shared_ptr<BaseIADCallback> iadCallback;

    void show(const engine::Action<std::string>& beforeAction, const TextAction& showedAction,
              const TextAction& clickAction, const engine::Action<>& closeAction);
    void checkFakeIAD();

    // true when an interstitial becomes loaded, false when one starts showing or expires.
    static engine::Event<bool>& OnADEvent();

protected:
    explicit BaseIAD(std::string unitId);
    void RaiseEvent(bool available) override;
};

} // namespace game
