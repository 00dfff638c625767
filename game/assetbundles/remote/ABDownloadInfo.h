// One file of a bundle download: its key, where it is fetched from, the versions and checksum the
// list gives it, the cache file it is fetched to and the file the bundle managers read.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct ABDownloadInfo {
    std::string Key;
    std::string HttpUrl;
    int32_t Ver = 0;
    int32_t Sver = 0;
    int32_t Size = 0;
    std::string Crc; // MD5, 32 upper-case hexadecimal digits; empty for an asset list
    std::string CachePath;
    std::string SavePath;
};

} // namespace game
