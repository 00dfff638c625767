// The device facts a phone's system reports, read on the desktop from the real system where it
// has them (host model and name, operating system, memory, a machine identifier) and from the
// settings asset "Sdk/SystemInfo" otherwise (graphics memory, the engine's version text).
#pragma once

#include <cstdint>
#include <string>

namespace sdk {

class SystemInfo {
public:
    static std::string deviceModel();
    static std::string deviceName();
    // A stable identifier of this machine (a digest of its machine id), never the id itself.
    static std::string deviceUniqueIdentifier();
    static std::string operatingSystem();
    static int32_t systemMemorySize();   // MiB
    static int32_t graphicsMemorySize(); // MiB
    static std::string engineVersion();
};

} // namespace sdk
