// Who the user is: a GUID made for the installation, the platform's advertising id and whether
// advertising tracking is allowed, kept under "KEY_USER_ADID_INFO" through PrefsUtil.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class UserIdInfo {
public:
    static constexpr const char* USER_ID_INFO = "KEY_USER_ADID_INFO";

    struct Record {
        std::string m_userGuid;
        std::string m_userAdvertisingId;
        int32_t m_userAdvertisingTrackState = 3; // 1 enabled, 2 disabled, 3 not yet known
    };

    // Reads or makes the record (a new one is stored at once) and asks for the advertising id.
    static void Init();

    static const std::string& UserGuid();
    static int32_t UserAdvertisingTrackState();
    // The stored advertising id while tracking is enabled, else the empty text.
    static std::string UserAdvertisingId();

    // The answer of the advertising-id request.
    static void OnAdvertisingIdReceived(const std::string& id);

    // A version 4 GUID as 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
    static std::string NewGuid();
    static const Record& Info();
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::Record::State>::Reset().
    struct State;
};

} // namespace game
