// Where the backend is: its base address and the body key shared with it, from the settings asset
// "Settings/BackendSetting" (never logged), and the fixed paths of its requests.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

class BackendEndpoints {
public:
    static constexpr const char* SETTINGS_PATH_S = "Settings/BackendSetting";
    static constexpr const char* PATH_APP_CONFIG = "/qel/appconfig";
    static constexpr const char* PATH_DOTS = "/qel/dots";
    static constexpr const char* PATH_CRASH = "/qel/crash";
    static constexpr const char* PATH_SIGNUP = "/qel/signup";
    static constexpr const char* PATH_FEEDBACK = "/qel/feedback";

    struct Values {
        std::string BaseAddress;                  // scheme and host, no trailing "/"
        std::string AnalyseTransactionEncryptKey; // 20 ASCII letters and digits
    };

    static const std::string& BaseAddress();
    // The base address followed by the path.
    static std::string Url(std::string_view path);
    // Empty, with one error line, when the setting is missing or not 20 ASCII letters and digits.
    static const std::string& BodyKey();
    // Whether the text has the form of a body key: 20 ASCII letters and digits.
    static bool IsBodyKey(std::string_view key);

    // What the class keeps between calls: the values, read from the asset on first use. A test
    // puts its own in place through engine::Seam<game::BackendEndpoints::State>.
    struct State {
        std::unique_ptr<Values> values;
    };
};

} // namespace game
