/*
 * Cuts the text at its first ")" and reads two hexadecimal codes, parted by exactly one dot, from
 * the rest. For example, "1.2.0(5)1f.a" gives "1.2.0(5)", 31 and 10. Both codes are parsed before
 * either is stored, so a failure leaves both at 1.
 */
#include "game/framework/device/AppVersionUtil.h"

#include <charconv>

namespace game {
namespace {

std::optional<int32_t> ParseHex(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must be used up: "1g" stops after the 1 and is refused, as is a "0x" prefix.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

bool AppVersionUtil::TrySplitAppVersion(std::string_view InAppVersion,
                                        std::optional<std::string>& InOutGameVersion,
                                        int32_t& InOutBundleVersionCode, int32_t& InOutConfigVersionCode) {
    InOutGameVersion.reset();
    InOutBundleVersionCode = 1;
    InOutConfigVersionCode = 1;
    const size_t close = InAppVersion.find(')');
    if (InAppVersion.empty() || close == std::string_view::npos) return false;
    // Stored before the codes are checked, so the game version stays set even when the call then
    // returns false.
    InOutGameVersion = std::string(InAppVersion.substr(0, close + 1));
    const std::string_view rest = InAppVersion.substr(close + 1);
    const size_t dot = rest.find('.');
    if (dot == std::string_view::npos || rest.find('.', dot + 1) != std::string_view::npos) return false;
    const auto bundle = ParseHex(rest.substr(0, dot));
    const auto config = ParseHex(rest.substr(dot + 1));
    if (!bundle || !config) return false;
    InOutBundleVersionCode = *bundle;
    InOutConfigVersionCode = *config;
    return true;
}

} // namespace game
