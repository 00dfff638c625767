// For tests: the shipped level lists' files read straight from content/, in the shape of the
// level configuration's text loader.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace testsupport {

inline std::optional<std::string> ShippedLevelText(std::string_view key, std::string_view name) {
    std::ifstream f(std::filesystem::path(HEXISLE_SOURCE_DIR) / "content" / key / name, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace testsupport
