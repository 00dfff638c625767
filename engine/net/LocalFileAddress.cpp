#include "engine/net/LocalFileAddress.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path with its escapes decoded; nothing when an escape is broken or hides a separator or
// the end of a string, which would read differently to the check and to the file system.
std::optional<std::string> Decode(std::string_view raw, std::string& error) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            out += raw[i];
            continue;
        }
        // Both digits must lie inside the text: in a trailing "%2" the second is missing, so the
        // escape counts as broken.
        const int hi = i + 2 < raw.size() ? HexValue(raw[i + 1]) : -1;
        const int lo = i + 2 < raw.size() ? HexValue(raw[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
            error = "a broken escape";
            return std::nullopt;
        }
        // "%2E" gives 2 * 16 + 14 = 46, a dot, which the later segment test then sees.
        const char c = static_cast<char>(hi * 16 + lo);
        if (c == '/' || c == '\\' || c == '\0') {
            error = "an encoded separator";
            return std::nullopt;
        }
        out += c;
        // Decoded text is not scanned again: "%252E" becomes the literal "%2E".
        i += 2;
    }
    return out;
}

// Expects both paths resolved. The added slash keeps "/data/content-evil/x" from matching
// "/data/content", and the size test excludes the folder itself.
bool IsInside(const fs::path& file, const fs::path& folder) {
    const std::string f = file.string();
    std::string root = folder.string();
    if (root.empty() || root.back() != '/') root += '/';
    return f.size() > root.size() && f.compare(0, root.size(), root) == 0;
}

} // namespace

bool LocalFileAddress::IsLocal(std::string_view url) {
    constexpr std::string_view scheme = "file://";
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        // The cast matters because tolower is undefined for negative char values. Resolve is
        // stricter and takes the lowercase scheme alone.
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
}

std::string LocalFileAddress::FromPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = SCHEME_S;
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += c;
        } else {
            out += '%';
            // Byte 0xC3 splits into 12 and 3 and becomes "%C3".
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

std::optional<std::string> LocalFileAddress::Resolve(std::string_view url, const std::string& folder,
                                                     std::string& error, bool mustExist) {
    auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        error = "The local address is refused (" + why + "): " + std::string(url);
        return std::nullopt;
    };
    if (url.rfind(SCHEME_S, 0) != 0) return refuse("not a file:// address");
    if (folder.empty()) return refuse("no local content folder is set");
    const std::string_view raw = url.substr(std::string_view(SCHEME_S).size());
    // No host, query or fragment: only an absolute path on this machine.
    if (raw.empty() || raw.front() != '/') return refuse("a host or a relative path");
    // Tested before decoding, so a file name can still contain a question mark written as "%3F".
    if (raw.find_first_of("?#\\") != std::string_view::npos) return refuse("a query, fragment or backslash");
    std::string why;
    const std::optional<std::string> path = Decode(raw, why);
    if (!path) return refuse(why);
    // The <= catches a trailing slash: for "/a/" the last round starts at 3, the size, and finds
    // an empty segment.
    for (size_t start = 1; start <= path->size();) {
        const size_t end = std::min(path->find('/', start), path->size());
        const std::string_view segment = std::string_view(*path).substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return refuse("an empty or dot segment");
        start = end + 1;
    }
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec || !fs::is_directory(root, ec)) return refuse("the content folder " + folder + " does not exist");
    // Every symlink is followed before the test, so none can lead out of the folder; of a missing
    // file, the part of the path that exists.
    const fs::path file = fs::weakly_canonical(*path, ec);
    if (ec || !IsInside(file, root)) return refuse("outside the content folder " + root.string());
    // Existence is tested after containment, so a missing file outside the folder is refused as
    // outside even when mustExist is false.
    if (!fs::exists(file, ec)) {
        if (!mustExist) return file.string();
        error = "No such file: " + file.string();
        return std::nullopt;
    }
    if (!fs::is_regular_file(file, ec)) return refuse("not a file");
    return file.string();
}

} // namespace engine
