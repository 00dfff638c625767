/*
 * Keeps the finished JSON text beside the fields, so that reading it costs nothing, and rebuilds
 * it whole when the tracking or notification state changes. The constructor builds the first text
 * once the fields are set. IsPrivateInfo can be changed from outside, but the text follows only at
 * the next UpdateInfoStr.
 */
#include "game/framework/device/BasicInfo.h"

#include <nlohmann/json.hpp>

namespace game {

BasicInfo::BasicInfo(bool IsPrivateInfo, int32_t TrackEnabled, std::string AdvertisingId, std::string Lang,
                     std::string MCC, std::string InstallVer, std::string AppVer, std::string EngineVer,
                     std::string PackageName, std::string OS, std::string OSV, std::string Model,
                     std::string DeviceName, int32_t GMemory, int32_t Memory, std::string BundleId,
                     std::string UserGuid, float DPI, std::string Screen, int32_t NotifOn)
    : IsPrivateInfo(IsPrivateInfo), trackEnabled_(TrackEnabled), advertisingId_(std::move(AdvertisingId)),
      userGuid_(std::move(UserGuid)), packageName_(std::move(PackageName)), bundleId_(std::move(BundleId)),
      lang_(std::move(Lang)), mcc_(std::move(MCC)), os_(std::move(OS)), osv_(std::move(OSV)),
      model_(std::move(Model)), deviceName_(std::move(DeviceName)), gMemory_(GMemory), memory_(Memory),
      installVer_(std::move(InstallVer)), appVer_(std::move(AppVer)), engineVer_(std::move(EngineVer)),
      dpi_(DPI), screen_(std::move(Screen)), notifOn_(NotifOn) {
    UpdateInfoStr();
}

void BasicInfo::UpdateInfoStr() {
    // The ordered type writes keys in the order they are added; the library's default type would
    // sort them as text and put w10 before w2.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["w0"] = trackEnabled_;
    // In a reduced record the key is absent altogether, not null or empty, and the other keys keep
    // their numbers.
    if (!IsPrivateInfo) j["w1"] = advertisingId_;
    j["w2"] = lang_;
    j["w3"] = mcc_;
    j["w4"] = installVer_;
    j["w5"] = appVer_;
    j["w6"] = engineVer_;
    j["w7"] = packageName_;
    j["w8"] = os_;
    j["w9"] = osv_;
    j["w10"] = model_;
    if (!IsPrivateInfo) j["w11"] = deviceName_;
    j["w12"] = gMemory_;
    j["w13"] = memory_;
    if (!IsPrivateInfo) j["w14"] = bundleId_;
    // Widening keeps the rounding of the single-precision value, so 2.6f is written as
    // 2.5999999046325684.
    j["w15"] = userGuid_;
    j["w16"] = static_cast<double>(dpi_); // the writer keeps ".0" on whole numbers
    j["w17"] = screen_;
    if (!IsPrivateInfo) j["w18"] = notifOn_;
    // Invalid UTF-8 from the platform is replaced rather than failing the whole record.
    constantInfoStr_ = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void BasicInfo::SetAdvertisingTrackState(int32_t state) {
    if (state == trackEnabled_) return;
    trackEnabled_ = state;
    UpdateInfoStr();
}

// A reduced record stores the new state too, but its text stays the same because w18 is left out.
void BasicInfo::UpdateNotifState(int32_t state) {
    if (state == notifOn_) return;
    notifOn_ = state;
    UpdateInfoStr();
}

} // namespace game
