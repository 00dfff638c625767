// Every source of the tree against the layer order: its quoted includes, every module's CMake DEPS,
// product includes only of modules its DEPS reach, and no loop among the modules.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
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

// A folder left out of its module's order would stand on any folder of the module unchecked.
TEST(SourceTree, EveryFolderOfAnOrderedModuleHasItsPlace) {
    const std::vector<std::pair<std::string, const std::vector<std::string>*>> modules = {
        {"game/framework", &LayerRules::FrameworkFolders()},
        {"game/assetbundles", &LayerRules::BundleFolders()},
        {"game/shell", &LayerRules::ShellFolders()},
        {"game/coreplay", &LayerRules::CoreplayFolders()},
        {"game/meta", &LayerRules::MetaFolders()},
        {"game/services", &LayerRules::ServicesFolders()}};
    for (const auto& [module, order] : modules) {
        for (const auto& entry : fs::directory_iterator(kRoot / module)) {
            const std::string folder = entry.path().filename().string();
            if (!entry.is_directory() || folder == "testing" || folder == "testdata") continue;
            EXPECT_NE(std::find(order->begin(), order->end(), folder), order->end())
                << module << "/" << folder << " has no place in the order of " << module
                << "'s folders (tests/layers/LayerRules.cpp)";
        }
    }
}

// Tests reach the state of a static facade through its seam (engine/core/Seam.h) or a helper in
// their module's testing/ folder, never through hooks the product carries for them.
TEST(SourceTree, ProductCodeCarriesNoTestHooks) {
    const std::regex hook(R"(\b\w+For(?:Tests?|Testing)\b)");
    size_t checked = 0;
    for (const fs::path& file : Files({"engine", "sdk", "game", "app"}, std::regex(R"(.*\.(h|hpp|cpp))"))) {
        const std::string source = Relative(file);
        if (LayerRules::IsTestCode(source)) continue;
        ++checked;
        const std::string text = Read(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), hook); it != std::sregex_iterator();
             ++it)
            ADD_FAILURE() << source << " carries the test hook " << (*it)[0].str();
    }
    EXPECT_GT(checked, 0u);
}

// A lower module calls upward only through a port of its own layer, and the game binds every port
// in one place: the start-up's wiring diagram.
TEST(SourceTree, OnlyTheWiringBindsAPort) {
    const std::string wiring = "app/core/GameWiring.cpp";
    const std::regex bind(R"(Seam<\s*(?:game::)?\w+Port\s*>::Replace)");
    size_t binds = 0;
    for (const fs::path& file : Files({"engine", "sdk", "game", "app"}, std::regex(R"(.*\.(h|hpp|cpp))"))) {
        const std::string source = Relative(file);
        if (LayerRules::IsTestCode(source)) continue;
        const std::string text = Read(file);
        const auto found = std::distance(std::sregex_iterator(text.begin(), text.end(), bind), std::sregex_iterator());
        if (source == wiring) {
            binds = static_cast<size_t>(found);
        } else if (found != 0) {
            ADD_FAILURE() << source << " binds a port; ports are bound only in " << wiring;
        }
    }
    EXPECT_GT(binds, 0u) << wiring << " binds no port";
}

// The JSON library is the build's heaviest header: product headers carry only its declarations
// (<nlohmann/json_fwd.hpp>), except the few made for the sources that read fields and records.
TEST(SourceTree, HeadersCarryOnlyTheJsonDeclarations) {
    const std::set<std::string> readers = {"engine/assets/TypeRegistration.h", "engine/assets/SerializedValue.h",
                                           "engine/assets/FieldSetters.h", "engine/anim/JsonField.h",
                                           "game/framework/util/JsonRecord.h"};
    const std::regex whole(R"re(^\s*#\s*include\s*<nlohmann/json\.hpp>)re");
    size_t checked = 0;
    for (const fs::path& file : Files({"engine", "sdk", "game", "app"}, std::regex(R"(.*\.(h|hpp))"))) {
        const std::string source = Relative(file);
        if (LayerRules::IsTestCode(source) || readers.count(source) != 0) continue;
        ++checked;
        std::istringstream lines(Read(file));
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, whole))
                ADD_FAILURE() << source
                              << " includes <nlohmann/json.hpp>; a header takes <nlohmann/json_fwd.hpp> "
                              << "and leaves the whole library to its source file";
        }
    }
    EXPECT_GT(checked, 0u);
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

// The position of a framework folder's library in the framework's own order, with the type
// registration at the framework's root after every folder; -1 for others.
int FrameworkFolder(const std::string& target) {
    const std::vector<std::string>& order = LayerRules::FrameworkFolders();
    for (size_t i = 0; i < order.size(); ++i) {
        if (target == "game_framework_" + order[i]) return static_cast<int>(i);
    }
    if (target == "game_framework_types") return static_cast<int>(order.size());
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
        {"game_services", "game_meta", false},
        {"game_meta", "game_services", true},
        {"game_services", "app_core", true},
        {"app_core", "game_services", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!DepFault(c.name, c.dep).empty(), c.fault) << c.name << " -> " << c.dep;
}

// The libraries of the tree from their CMake files: each module's folder and the libraries it
// names for its product code (DEPS before TEST_DEPS, and PUBLIC or INTERFACE links added later).
struct ModuleTable {
    std::map<std::string, std::string> folderOf;         // library -> folder of its CMakeLists.txt
    std::map<std::string, std::set<std::string>> depsOf; // library -> libraries it names

    static ModuleTable Read() {
        ModuleTable table;
        const std::regex module(R"(hexisle_module\(([^)]*)\))");
        const std::regex nameRe(R"(NAME\s+(\w+))");
        const std::regex link(R"(target_link_libraries\((\w+)\s+(?:PUBLIC|INTERFACE)([^)]*)\))");
        const std::regex target(R"(\b((?:engine|sdk|game|app|tools|levelgen)_\w+)\b)");
        const auto names = [&](const std::string& text) {
            std::set<std::string> out;
            for (auto t = std::sregex_iterator(text.begin(), text.end(), target); t != std::sregex_iterator();
                 ++t)
                out.insert((*t)[1].str());
            return out;
        };
        for (const fs::path& file : Files({"engine", "sdk", "game", "app"}, std::regex("CMakeLists\\.txt"))) {
            const std::string text = game::Read(file);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), module);
                 it != std::sregex_iterator(); ++it) {
                const std::string call = (*it)[1].str();
                std::smatch n;
                if (!std::regex_search(call, n, nameRe)) continue;
                table.folderOf[n[1].str()] = Relative(file.parent_path());
                table.depsOf[n[1].str()].merge(names(call.substr(0, call.find("TEST_DEPS"))));
            }
            for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator();
                 ++it)
                table.depsOf[(*it)[1].str()].merge(names((*it)[2].str()));
        }
        return table;
    }

    // The library whose folder holds the path (the deepest one); empty for none.
    std::string Owner(const std::string& path) const {
        std::string best;
        size_t length = 0;
        for (const auto& [name, folder] : folderOf) {
            if (path.starts_with(folder + "/") && folder.size() >= length) {
                best = name;
                length = folder.size();
            }
        }
        return best;
    }

    // The library and every library it reaches through its DEPS.
    std::set<std::string> Reach(const std::string& name) const {
        std::set<std::string> seen{name};
        std::vector<std::string> open{name};
        while (!open.empty()) {
            const std::string next = open.back();
            open.pop_back();
            auto it = depsOf.find(next);
            if (it == depsOf.end()) continue;
            for (const std::string& dep : it->second)
                if (seen.insert(dep).second) open.push_back(dep);
        }
        return seen;
    }
};

TEST(SourceTree, ProductCodeIncludesOnlyWhatItsModuleDependsOn) {
    const ModuleTable table = ModuleTable::Read();
    const std::regex include(R"re(^\s*#\s*include\s*"((?:engine|sdk|game|app)/[^"]+)")re");
    size_t checked = 0;
    for (const fs::path& file : Files({"engine", "sdk", "game", "app"}, std::regex(R"(.*\.(h|hpp|cpp))"))) {
        const std::string source = Relative(file);
        if (LayerRules::IsTestCode(source)) continue;
        const std::string owner = table.Owner(source);
        if (owner.empty()) continue;
        const std::set<std::string> reach = table.Reach(owner);
        std::istringstream lines(game::Read(file));
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string of = table.Owner(m[1].str());
            ++checked;
            if (!of.empty() && reach.count(of) == 0)
                ADD_FAILURE() << source << " (" << owner << ") includes " << m[1].str() << " of " << of
                              << ", which its DEPS do not reach";
        }
    }
    EXPECT_GT(checked, 0u);
}

TEST(SourceTree, ModuleDependenciesFormNoLoop) {
    const ModuleTable table = ModuleTable::Read();
    for (const auto& [name, deps] : table.depsOf) {
        for (const std::string& dep : deps) {
            if (dep != name && table.Reach(dep).count(name) != 0)
                ADD_FAILURE() << name << " depends on " << dep << ", which depends back on " << name;
        }
    }
}

} // namespace
} // namespace game
