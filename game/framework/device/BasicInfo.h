// The description of the device, the installation and the user that goes with every backend
// request, as one compact JSON object with the short keys w0 to w18. A reduced record leaves out
// the advertising id, the device name, the device identifier and the notification state.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class BasicInfo {
public:
    BasicInfo(bool IsPrivateInfo, int32_t TrackEnabled, std::string AdvertisingId, std::string Lang,
              std::string MCC, std::string InstallVer, std::string AppVer, std::string EngineVer,
              std::string PackageName, std::string OS, std::string OSV, std::string Model,
              std::string DeviceName, int32_t GMemory, int32_t Memory, std::string BundleId,
              std::string UserGuid, float DPI, std::string Screen, int32_t NotifOn);

    bool IsPrivateInfo;

    int32_t TrackEnabled() const { return trackEnabled_; }
    const std::string& AdvertisingId() const { return advertisingId_; }
    const std::string& UserGuid() const { return userGuid_; }
    const std::string& PackageName() const { return packageName_; }
    const std::string& BundleId() const { return bundleId_; }
    const std::string& Lang() const { return lang_; }
    const std::string& MCC() const { return mcc_; }
    const std::string& OS() const { return os_; }
    const std::string& OSV() const { return osv_; }
    const std::string& Model() const { return model_; }
    const std::string& DeviceName() const { return deviceName_; }
    int32_t GMemory() const { return gMemory_; }
    int32_t Memory() const { return memory_; }
    const std::string& InstallVer() const { return installVer_; }
    const std::string& AppVer() const { return appVer_; }
    const std::string& EngineVer() const { return engineVer_; }
    float DPI() const { return dpi_; }
    const std::string& Screen() const { return screen_; }
    int32_t NotifOn() const { return notifOn_; }
    const std::string& ConstantInfoStr() const { return constantInfoStr_; }

    void UpdateInfoStr();
    // Each stores a different value and rebuilds the JSON; the same value changes nothing.
    void SetAdvertisingTrackState(int32_t state);
    void UpdateNotifState(int32_t state);

private:
    int32_t trackEnabled_;
    std::string advertisingId_;
    std::string userGuid_;
    std::string packageName_;
    std::string bundleId_;
    std::string lang_;
    std::string mcc_;
    std::string os_;
    std::string osv_;
    std::string model_;
    std::string deviceName_;
    int32_t gMemory_;
    int32_t memory_;
    std::string installVer_;
    std::string appVer_;
    std::string engineVer_;
    float dpi_;
    std::string screen_;
    int32_t notifOn_;
    std::string constantInfoStr_;
};

} // namespace game
