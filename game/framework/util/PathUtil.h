// The application's data path with forward slashes, and the project path above it, each made on
// first use and kept for the run.
#pragma once

#include <string>
#include <string_view>

namespace game {

class PathUtil {
public:
    // The folder the program's data is installed in (its resources folder), "\" made "/".
    static const std::string& DataPath();
    // DataPath without its last 6 characters.
    static const std::string& ProjectPath();
    // The project path of a data path.
    static std::string ProjectPathOf(std::string_view dataPath);
    // Everything the class keeps between calls, in one object; a test starts it afresh with
    // engine::Seam<game::PathUtil::State>::Reset().
    struct State;
};

} // namespace game
