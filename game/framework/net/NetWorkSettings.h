// The network settings asset "Settings/NetworkSetting": the pinned public key of the backend's
// server certificate and the network-time address. Its values are configuration: never logged.
#pragma once

#include <optional>
#include <string>

namespace game {

class NetWorkSettings {
public:
    static constexpr const char* SETTINGS_SAVE_PATH_S = "Settings";
    static constexpr const char* SETTINGS_INSTANCE_NAME_S = "NetworkSetting";

    // The DER of the server certificate's RSA public key, as upper-case hexadecimal digits.
    std::string X509_PRIVATE_KEY;
    std::string UNIT_TIME_SYNC_LINK;

    // The loaded asset; null, with the line "Can't find network setting instance.", while there is none.
    static const NetWorkSettings* Settings();
    static void Create();

    // A test's own settings in place of the asset; empty goes back to the asset.
    static void SetForTests(std::optional<NetWorkSettings> settings);
    static void ResetForTests();
};

} // namespace game
