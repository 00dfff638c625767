#include "game/framework/util/PathUtil.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Resources.h"

namespace game {

namespace {

std::optional<std::string>& DataSlot() {
    static std::optional<std::string> path;
    return path;
}

std::optional<std::string>& ProjectSlot() {
    static std::optional<std::string> path;
    return path;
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
    return std::string(dataPath.substr(0, dataPath.size() >= 6 ? dataPath.size() - 6 : 0));
}

void PathUtil::ResetForTests() {
    DataSlot().reset();
    ProjectSlot().reset();
}

} // namespace game
