// Writes a zip archive in memory with every entry's time, attributes and compression fixed, so
// the same entries always give the same bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tools {

class ZipWriter {
public:
    using Entry = std::pair<std::string, std::vector<uint8_t>>;
    // The archive of the entries, in the order given; nothing with `error` set on failure.
    static std::optional<std::vector<uint8_t>> Write(const std::vector<Entry>& entries, std::string& error);
};

} // namespace tools
