// The desktop stand-in of the phone's "open this address in the system browser": http and https
// addresses go to the desktop's opener (xdg-open, started directly, never through a shell); any
// other address is refused with a warning. Every call is recorded; the settings asset
// "Sdk/Browser" (or a test) can switch the launching off for tests and headless runs.
#pragma once

#include <string>
#include <vector>

namespace sdk {

struct BrowserConfig {
    bool launch = true; // start the opener; off, an accepted address is only recorded
};

// One call: the address asked for and whether it was accepted as http(s).
struct BrowserCall {
    std::string url;
    bool accepted = false;
};

class Browser {
public:
    // True when the address is an http(s) address and was handed on (or would have been, with
    // launching off).
    static bool OpenURL(const std::string& url);
    // http:// or https:// (any case) followed by a host, with no control characters or spaces.
    static bool IsWebAddress(const std::string& url);

    static const BrowserConfig& Config();
    static void SetConfig(BrowserConfig config);
    static std::vector<BrowserCall> Calls();
    // Everything the class keeps between calls; a test starts it afresh with
    // engine::Seam<sdk::Browser::State>::Reset().
    struct State;
};

} // namespace sdk
