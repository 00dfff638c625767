/*
 * Reads the host's facts afresh on each call from Linux files and POSIX calls. Where the host
 * gives nothing, a query takes its settings field and then a literal default; the operating system
 * text has only a literal to fall back on.
 */
#include "sdk/device/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableSettings.h"
#include "engine/system/Md5.h"

namespace sdk {
namespace {

// A file that cannot be opened leaves the line empty, so callers take an empty result as "not
// known here".
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    return line;
}

const nlohmann::json& Settings() {
    static const nlohmann::json empty = nlohmann::json::object();
    const auto* settings = engine::Resources::Load<engine::ScriptableSettings>("Sdk/SystemInfo");
    return settings != nullptr && settings->data().is_object() ? settings->data() : empty;
}

} // namespace

std::string SystemInfo::deviceModel() {
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // The product name decides: a vendor without a product still falls through to the settings.
    if (!product.empty()) return vendor.empty() ? product : vendor + " " + product;
    return Settings().value("deviceModel", std::string("Desktop"));
}

std::string SystemInfo::deviceName() {
    // The zeroed array and the length of one less keep the name terminated even when it is cut
    // short.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) == 0 && name[0] != '\0') return name;
    return Settings().value("deviceName", std::string("Desktop"));
}

std::string SystemInfo::deviceUniqueIdentifier() {
    std::string id = FirstLine("/etc/machine-id");
    if (id.empty()) id = FirstLine("/var/lib/dbus/machine-id");
    if (id.empty()) return Settings().value("deviceUniqueIdentifier", std::string());
    return engine::Md5::ToHex(engine::Md5::Of(id));
}

std::string SystemInfo::operatingSystem() {
    utsname u{};
    std::string text = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : std::string("Linux");
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of PRETTY_NAME=, so PRETTY_NAME="Debian" first gives "Debian" in
            // quotes, which are then stripped.
            std::string name = line.substr(12);
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
                name = name.substr(1, name.size() - 2);
            text += " " + name;
        }
    }
    return text + (sizeof(void*) == 8 ? " 64bit" : " 32bit");
}

int32_t SystemInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return Settings().value("systemMemorySize", 0);
    // Widened before multiplying: 4194304 pages of 4096 bytes make 17179869184 bytes, too many for
    // 32 bits, and come out as 16384.
    return static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

int32_t SystemInfo::graphicsMemorySize() {
    return Settings().value("graphicsMemorySize", 0);
}

std::string SystemInfo::engineVersion() {
    return Settings().value("engineVersion", std::string());
}

} // namespace sdk
