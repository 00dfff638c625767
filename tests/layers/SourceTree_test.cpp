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

// The game modules' libraries in their order.
const std::vector<std::string>& GameOrder() {
    static const std::vector<std::string> order = {"game_framework", "game_assetbundles", "game_shell",
                                                   "game_coreplay",  "game_meta",         "game_services"};
    return order;
}

// The position of a game module's library in the order; -1 for names that are not one. The
// framework's folder libraries (game_framework_core, ...) are of the framework's layer.
int GameLayer(const std::string& target) {
    const std::vector<std::string>& order = GameOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        if (target == order[i] || target.starts_with(order[i] + "_")) return static_cast<int>(i);
    }
    return -1;
}

// The layer of a library of the tree: the engine, the SDK stand-ins, each game module, the
// application; -1 for names of no layer (tools and outside libraries).
int Layer(const std::string& target) {
    if (target.starts_with("engine_")) return 0;
    if (target.starts_with("sdk_")) return 1;
    if (GameLayer(target) >= 0) return 2 + GameLayer(target);
    if (target.starts_with("app_")) return 2 + static_cast<int>(GameOrder().size());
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

// What is wrong with one DEPS entry of a module; empty when nothing is.
std::string DepFault(const std::string& name, const std::string& dep) {
    const bool testing = name.ends_with("_testing");
    const bool ours = Layer(dep) >= 0;
    const bool tool = dep.starts_with("tools_") || dep.starts_with("levelgen_");
    if (!testing && (dep.ends_with("_testing") || tool))
        return "a product module depends on test support or a tool";
    if (!ours) return {};
    if (Layer(dep) > Layer(name)) return "it is above in the layer order";
    if (testing || Layer(dep) < Layer(name) || GameLayer(name) < 0) return {};
    // The same game layer: only a framework folder on a folder before it.
    if (FrameworkFolder(name) < 0 || FrameworkFolder(dep) < 0 ||
        FrameworkFolder(dep) >= FrameworkFolder(name))
        return "it is neither a lower module nor a framework folder before it";
    return {};
}

TEST(SourceTree, ModulesDependOnlyOnLowerModules) {
    const std::regex module(R"(hexisle_module\(([^)]*)\))");
    const std::regex nameRe(R"(NAME\s+(\w+))");
    const std::regex target(R"(\b((?:engine|sdk|game|app|tools|levelgen)_\w+)\b)");
    size_t modules = 0;
    for (const fs::path& file : Files({"engine", "sdk", "game", "app"}, std::regex("CMakeLists\\.txt"))) {
        const std::string text = Read(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), module); it != std::sregex_iterator();
             ++it) {
            const std::string call = (*it)[1].str();
            std::smatch n;
            ASSERT_TRUE(std::regex_search(call, n, nameRe)) << Relative(file);
            const std::string name = n[1].str();
            ++modules;
            EXPECT_GE(Layer(name), 0) << Relative(file) << ": " << name << " is of no layer";
            // Product DEPS stop where TEST_DEPS begin; a testing library's DEPS are all test-time.
            const std::string deps = call.substr(0, call.find("TEST_DEPS"));
            std::vector<std::string> lowerGame;
            for (auto t = std::sregex_iterator(deps.begin(), deps.end(), target); t != std::sregex_iterator();
                 ++t) {
                const std::string dep = (*t)[1].str();
                if (dep == name) continue;
                const std::string fault = DepFault(name, dep);
                if (!fault.empty())
                    ADD_FAILURE() << Relative(file) << ": " << name << " depends on " << dep << ": " << fault;
                if (GameLayer(dep) >= 0 && GameLayer(dep) < GameLayer(name)) lowerGame.push_back(dep);
            }
            // A game module above the framework stands on exactly the module right below it; the
            // rest of the order comes through that one.
            const int own = GameLayer(name);
            if (own > 0 && !name.ends_with("_testing") && name == GameOrder()[static_cast<size_t>(own)]) {
                EXPECT_EQ(lowerGame, std::vector<std::string>{GameOrder()[static_cast<size_t>(own) - 1]})
                    << Relative(file) << ": the game modules " << name << " depends on";
            }
        }
    }
    EXPECT_GT(modules, 0u);
}

TEST(SourceTree, DependencyFaultsAreFound) {
    struct Case {
        const char* name;
        const char* dep;
        bool fault;
    };
    const Case cases[] = {
        {"game_shell", "game_assetbundles", false},
        {"game_shell", "engine_audio", false},
        {"game_framework_ui", "game_framework_core", false},
        {"game_framework_core", "game_framework_ui", true},
        {"game_framework_log", "game_framework_log", true},
        {"engine_ui", "game_framework", true},
        {"sdk_device", "game_framework_core", true},
        {"game_assetbundles", "game_shell", true},
        {"game_coreplay", "game_meta", true},
        {"game_assetbundles", "tools_bundler", true},
        {"game_meta", "game_assetbundles_testing", true},
        {"game_assetbundles_testing", "tools_bundler", false},
        {"game_meta_testing", "game_assetbundles_testing", false},
        {"game_shell_testing", "game_meta", true},
        {"app_core", "game_meta", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!DepFault(c.name, c.dep).empty(), c.fault) << c.name << " -> " << c.dep;
}

} // namespace
} // namespace game
