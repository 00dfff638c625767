// The secrets of the store and the cipher helpers (scrambling key, AES-CBC key and vector), read
// once from the "SecuritySettings" settings asset. Never logged.
#pragma once

#include <string>

namespace game {

class SecuritySettings {
public:
    // Each is empty, with one error line for the whole asset, when the asset lacks it.
    static const std::string& PrefsScrambleKey();
    static const std::string& AesCbcKey();
    static const std::string& AesCbcIV();
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::SecuritySettings::State>::Reset().
    struct State;
};

} // namespace game
