// A format test for e-mail addresses: letters and digits, an at sign, letters and digits, a dot and
// at least one letter or digit; only the start of the text is tested.
#pragma once

#include <string_view>

namespace game {

class EmailUtil {
public:
    // Letters are A-Z and a-z; digits any Unicode decimal digit.
    static bool VerifyEmailFormat(std::string_view InEmail);
};

} // namespace game
