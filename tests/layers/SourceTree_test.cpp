// Every source of the tree against the layer order: its quoted includes, and the game modules'
// CMake DEPS.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/layers/LayerRules.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = HEXISLE_SOURCE_DIR;

std::string Relative(const fs::path& p) {
    return fs::relative(p, kRoot).generic_string();
}

std::vector<fs::path> Files(const std::vector<std::string>& folders, const std::regex& name) {
    std::vector<fs::path> out;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            if (entry.is_regular_file() && std::regex_match(entry.path().filename().string(), name))
                out.push_back(entry.path());
        }
    }
    return out;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SourceTree, EveryIncludeFollowsTheLayerOrder) {
    const LayerRules rules(LayerRules::Order());
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> violations;
    size_t checked = 0;
    for (const fs::path& file :
         Files({"engine", "sdk", "game", "app", "tools"}, std::regex(R"(.*\.(h|hpp|cpp))"))) {
        std::istringstream lines(Read(file));
        const std::string source = Relative(file);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            ++checked;
            if (auto v = rules.Violation(source, m[1].str())) violations.push_back(*v);
        }
    }
    EXPECT_GT(checked, 0u);
    for (const std::string& v : violations)
        ADD_FAILURE() << v;
}

// The position of a game module's library in the order; -1 for names that are not one. The
// framework's folder libraries (game_framework_core, ...) are of the framework's layer.
int GameLayer(const std::string& target) {
    static const std::vector<std::string> order = {"game_framework", "game_assetbundles", "game_shell",
                                                   "game_coreplay",  "game_meta",         "game_services"};
    for (size_t i = 0; i < order.size(); ++i) {
        if (target == order[i] || target.starts_with(order[i] + "_")) return static_cast<int>(i);
    }
    return -1;
}

// The position of a framework folder's library in the framework's own order; -1 for others.
int FrameworkFolder(const std::string& target) {
    static const std::vector<std::string> order = {"log",          "util",   "core", "save", "time",
                                                   "localization", "device", "net",  "ui"};
    for (size_t i = 0; i < order.size(); ++i) {
        if (target == "game_framework_" + order[i]) return static_cast<int>(i);
    }
    return -1;
}

TEST(SourceTree, GameModulesDependOnlyOnLowerModules) {
    const std::regex module(R"(hexisle_module\(([^)]*)\))");
    const std::regex nameRe(R"(NAME\s+(\w+))");
    const std::regex target(R"(\b(game_\w+|tools_\w+|levelgen_\w+)\b)");
    for (const fs::path& file : Files({"game"}, std::regex("CMakeLists\\.txt"))) {
        const std::string text = Read(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), module); it != std::sregex_iterator();
             ++it) {
            const std::string call = (*it)[1].str();
            std::smatch n;
            ASSERT_TRUE(std::regex_search(call, n, nameRe)) << Relative(file);
            const std::string name = n[1].str();
            const bool testing = name.ends_with("_testing");
            const int own = GameLayer(name);
            // Product DEPS stop where TEST_DEPS begin; a testing library's DEPS are all test-time.
            const std::string deps = call.substr(0, call.find("TEST_DEPS"));
            for (auto t = std::sregex_iterator(deps.begin(), deps.end(), target); t != std::sregex_iterator();
                 ++t) {
                const std::string dep = (*t)[1].str();
                if (dep == name) continue;
                if (!testing && (dep.ends_with("_testing") || !dep.starts_with("game_")))
                    ADD_FAILURE() << Relative(file) << ": product module " << name << " depends on " << dep;
                else if (dep.starts_with("game_") && (GameLayer(dep) < 0 || GameLayer(dep) > own))
                    ADD_FAILURE() << Relative(file) << ": " << name << " depends on " << dep
                                  << ", which is not below it in the layer order";
                else if (!testing && GameLayer(dep) == own &&
                         (FrameworkFolder(name) < 0 || FrameworkFolder(dep) < 0 ||
                          FrameworkFolder(dep) >= FrameworkFolder(name)))
                    ADD_FAILURE() << Relative(file) << ": " << name << " depends on " << dep
                                  << ", which is not a module or framework folder below it";
            }
        }
    }
}

} // namespace
} // namespace game
