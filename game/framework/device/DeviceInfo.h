// Facts about the device and the application that the backend device record carries: the system
// language code, the mobile country code and the OS (fixed at Init), and identifiers, versions,
// memory and screen read from the platform at each call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/localization/SystemLanguage.h"

namespace game {

class DeviceInfo {
public:
    // Sets SystemLang, MCC and OS; called once, from PrivacyPolicyMgr::Initialize.
    static void Init();

    static const std::string& SystemLang();
    static const std::string& MCC();
    static const std::string& OS();

    static std::string PackageName();
    static std::string DeviceIdentifier();
    static std::string OSVersion();
    static std::string DeviceModel();
    static std::string DeviceName();
    static int32_t GraphicsMemory();
    static int32_t Memory();
    static std::string ApplicationVersion();
    static std::string EngineVersion();
    static float DPI();
    static int32_t Resolution_W();
    static int32_t Resolution_H();

    // A 5-character version text's digits as a number ("1.2.3" gives 123); 100, with an error
    // line, for a text of another length.
    static int32_t VersionToVersionCode(std::string_view version);
    // The language code the backend knows the system language by.
    static std::string GetLanguage(SystemLanguage language);

    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::DeviceInfo::State>::Reset().
    struct State;
};

} // namespace game
