// The backend's addresses: its base address (a setting) followed by each request's fixed path,
// and the privacy and terms pages, whose addresses are the settings asset "Settings/ServerLinks".
#pragma once

#include <memory>
#include <string>

namespace game {

class ServerLinks {
public:
    static constexpr const char* SETTINGS_PATH_S = "Settings/ServerLinks";

    static std::string LoginLink();
    static std::string LogEventLink();
    static std::string CrashLink();
    static std::string FeedbackLink();
    static std::string Remote_Config_Link();
    // Empty, with one error line, when the setting is missing.
    static const std::string& PrivacyLink();
    static const std::string& TermOfUseLink();

    struct Pages {
        std::string PrivacyLink;
        std::string TermOfUseLink;
    };
    // What the class keeps between calls: the pages, read from the asset on first use. A test
    // puts its own in place through engine::Seam<game::ServerLinks::State>.
    struct State {
        std::unique_ptr<Pages> pages;
    };
};

} // namespace game
