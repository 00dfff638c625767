// The desktop stand-in of the plugin's advertising-id fetcher ("com.mine.android.AdvertisingIdFetcher")
// and its callback interface ("com.mine.android.AdvertisingIdCallback"): a request is answered
// later, on the main thread, with the configured id, or never when the phone is set not to answer.
#pragma once

#include <memory>
#include <string>

namespace sdk {

class AdvertisingIdCallback {
public:
    static constexpr const char* kInterfaceName = "com.mine.android.AdvertisingIdCallback";
    virtual ~AdvertisingIdCallback() = default;
    virtual void onResult(const std::string& advertisingId) = 0;
};

class AdvertisingIdFetcher {
public:
    static constexpr const char* kClassName = "com.mine.android.AdvertisingIdFetcher";
    AdvertisingIdFetcher();
    void requestAdvertisingId(std::shared_ptr<AdvertisingIdCallback> callback);
};

} // namespace sdk
