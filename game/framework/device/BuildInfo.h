// Version and build data the build writes into the settings asset "BuildInfo".
#pragma once

#include <cstdint>
#include <string>

namespace game {

class BuildInfo {
public:
    static constexpr const char* InfoReadPath = "BuildInfo";

    int32_t AppVersionCode = 0;
    std::string AppVersionStr;
    std::string BuildAppTime;
    std::string ResServerHostName;
    std::string BuildAssetBundleTime;
    int32_t SvnRevision = 0;

    // The loaded asset, loaded on first use; a new, empty record each time when there is none.
    static BuildInfo Instance();
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::BuildInfo::State>::Reset().
    struct State;
};

} // namespace game
