// Splits a composite version text "game version)bundle.config" (the codes in hexadecimal).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class AppVersionUtil {
public:
    // The game version is the text up to and including the first ")"; it stays empty when there
    // is none. Both codes are 1 unless the split succeeds.
    static bool TrySplitAppVersion(std::string_view InAppVersion,
                                   std::optional<std::string>& InOutGameVersion,
                                   int32_t& InOutBundleVersionCode, int32_t& InOutConfigVersionCode);
};

} // namespace game
