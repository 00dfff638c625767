// Receives the plugin's advertising-id answer and hands it to the callback it was made with.
#pragma once

#include <functional>
#include <string>

#include "sdk/android/AdvertisingIdFetcher.h"

namespace game {

class AdvertisingIdListener : public sdk::AdvertisingIdCallback {
public:
    explicit AdvertisingIdListener(std::function<void(const std::string&)> callback)
        : Callback(std::move(callback)) {}

    void onResult(const std::string& advertisingId) override {
        if (Callback) Callback(advertisingId);
    }

    std::function<void(const std::string&)> Callback;
};

} // namespace game
