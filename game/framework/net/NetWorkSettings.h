// The network settings asset "Settings/NetworkSetting": the pinned public key of the backend's
// server certificate and the network-time address. Its values are configuration: never logged.
#pragma once

#include <memory>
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

    // What the class keeps between calls: the settings, read from the asset on first use. A test
    // puts its own in place through engine::Seam<game::NetWorkSettings::State>.
    struct State {
        std::unique_ptr<NetWorkSettings> settings;
    };
};

} // namespace game
