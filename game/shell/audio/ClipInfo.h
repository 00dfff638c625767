// One clip reference of the audio configuration: the id it is entered under, the bundle key, the
// asset name inside the bundle, and whether the bundle is a packed local one or a remote one.
#pragma once

#include <string>

namespace game {

class ClipInfo {
public:
    std::string id;
    std::string path;
    std::string name;
    bool isLocal = false;

    ClipInfo() = default;
    ClipInfo(std::string InId, std::string InPath, std::string InName, bool InIsLocal)
        : id(std::move(InId)), path(std::move(InPath)), name(std::move(InName)), isLocal(InIsLocal) {}
};

} // namespace game
