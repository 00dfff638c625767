/*
 * Records a request and posts the configured id to the callback through the main-thread queue,
 * where the answer is given later.
 */
#include "sdk/android/AdvertisingIdFetcher.h"

#include "engine/core/MainThread.h"
#include "sdk/android/AndroidPluginUtil.h"

namespace sdk {

AdvertisingIdFetcher::AdvertisingIdFetcher() {
    AndroidPluginUtil::RecordCall("new AdvertisingIdFetcher()");
}

void AdvertisingIdFetcher::requestAdvertisingId(std::shared_ptr<AdvertisingIdCallback> callback) {
    AndroidPluginUtil::RecordCall("requestAdvertisingId()");
    const AndroidPluginConfig& config = AndroidPluginUtil::Config();
    if (!config.available || !config.answersAdvertisingId || !callback) return;
    // The lambda owns the callback and a copy of the id, so the answer does not depend on the
    // caller or on a later SetConfig.
    engine::MainThread::Post(
        [callback = std::move(callback), id = config.advertisingId] { callback->onResult(id); });
}

} // namespace sdk
