// The callback interfaces through which the concrete ad units report the SDK's events to the
// game's units: network is the ad network that served the ad, msg the SDK's text of the ad or error.
#pragma once

#include <string>

namespace game {

struct ADCallback {
    class IADCallback {
    public:
        virtual ~IADCallback() = default;
        virtual void onAdLoaded(const std::string& network, const std::string& msg) = 0;
        virtual void onAdFailedToLoad(const std::string& msg) = 0;
        virtual void onAdShowed(const std::string& network, const std::string& msg) = 0;
        virtual void onAdFailedToShow(const std::string& network, const std::string& msg) = 0;
        virtual void onAdClosed(const std::string& network) = 0;
        virtual void onAdClicked(const std::string& network, const std::string& msg) = 0;
        virtual void onAdInfoChanged(const std::string& network) = 0;
    };
    class VADCallback : public IADCallback {
    public:
        virtual void onAdRewarded(const std::string& network, const std::string& msg) = 0;
    };
    class BADCallback {
    public:
        virtual ~BADCallback() = default;
        virtual void onAdLoaded(const std::string& network, const std::string& msg) = 0;
        virtual void onAdFailedToLoad(const std::string& msg) = 0;
        virtual void onAdClicked(const std::string& network, const std::string& msg) = 0;
    };
};

} // namespace game
