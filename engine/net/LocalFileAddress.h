// file:// addresses of files inside one configured folder: the only local addresses a transfer may
// read. Anything that could lead out of the folder (dot segments, encoded separators, symlinks) is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class LocalFileAddress {
public:
    static constexpr const char* SCHEME_S = "file://";

    // True when the address uses the file scheme (in any letter case).
    static bool IsLocal(std::string_view url);
    // The address of an absolute path: "file://" and the path, every byte but letters, digits,
    // "-._~/" percent-encoded.
    static std::string FromPath(std::string_view path);
    // The file the address names, resolved through every symlink, when it is a regular file inside
    // the folder (itself resolved); otherwise nothing, with the reason. With mustExist false, an
    // address inside the folder whose file is missing passes too (it may be written later).
    static std::optional<std::string> Resolve(std::string_view url, const std::string& folder, std::string& error,
                                              bool mustExist = true);
};

} // namespace engine
