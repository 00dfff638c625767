// Signs the installation up with the backend ("/qel/signup") with the attribution data, and
// keeps the first user id an answer carries, for good, under "userId".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

enum class RegisterReason : int32_t { Reboot = 0, AppsFlyerConversion = 1, AppsFlyerAttribution = 2 };

class RegistHelper {
public:
    static constexpr const char* KEY_USER_ID = "userId";
    // The longest user id stored, in bytes.
    static constexpr size_t MAX_USER_ID_BYTES = 128;

    // Signs up once the privacy policy is agreed, on a start only while no user id is stored.
    static void CheckToRegister(RegisterReason registerType);
    static void DoRegist();
    static void CheckSaveRegistSuccessData(const std::string& server_data);
    // {"afcon", "apfuid"}, each only when not empty.
    static std::string BuildBody();
};

} // namespace game
