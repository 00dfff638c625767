/*
 * Computes the data path and the project path once and keeps them in a State object reached
 * through the engine's seam. ProjectPath builds on DataPath, so asking for it first fills both
 * slots.
 */
#include "game/framework/util/PathUtil.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/SeamImpl.h"

namespace game {

struct PathUtil::State {
    std::optional<std::string> dataPath;
    std::optional<std::string> projectPath;
};

namespace {

std::optional<std::string>& DataSlot() {
    return engine::Seam<PathUtil::State>::Get().dataPath;
}

std::optional<std::string>& ProjectSlot() {
    return engine::Seam<PathUtil::State>::Get().projectPath;
}

} // namespace

const std::string& PathUtil::DataPath() {
    if (!DataSlot()) {
        std::string path = engine::Resources::root();
        std::replace(path.begin(), path.end(), '\\', '/');
        DataSlot() = std::move(path);
    }
    return *DataSlot();
}

const std::string& PathUtil::ProjectPath() {
    if (!ProjectSlot()) ProjectSlot() = ProjectPathOf(DataPath());
    return *ProjectSlot();
}

std::string PathUtil::ProjectPathOf(std::string_view dataPath) {
    // A path of 10 characters keeps its first 4; one shorter than 6 gives an empty string instead
    // of letting the unsigned subtraction wrap around.
    return std::string(dataPath.substr(0, dataPath.size() >= 6 ? dataPath.size() - 6 : 0));
}

} // namespace game

HEXISLE_SEAM(game::PathUtil::State);
